// The archaeology screens: the condition view's star places, the mission panel's rows in their
// states with claim-all, the video addition and auto-dispatch, the send screen's slots and
// conditions with the agent list's choices, sorts and rows per frame.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../EconomyFixture.h"
#include "BuildPaths.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/ItemCard.h"
#include "core/TimeUtils.h"
#include "data/PlayerData.h"
#include "economy/AlogyMission.h"
#include "economy/AlogyMissionManager.h"
#include "economy/EquipmentManager.h"
#include "economy/MiracleSaveData.h"
#include "economy/UI_AlogyAgentList.h"
#include "economy/UI_AlogyCondItem.h"
#include "economy/UI_AlogyDispatch.h"
#include "economy/UI_AlogyMission.h"
#include "economy/UI_AlogyMissionItem.h"
#include "economy/UI_Miracle.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "hub/DailyManager.h"
#include "net/GlobalMgr.h"
#include "net/Http.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "platform/SdkMgr.h"
#include "shop/Purchaser.h"
#include "shop/ShopCard.h"
#include "shop/UI_VIP_Pop.h"
#include "support/DevServerFixture.h"
#include "support/Screenshot.h"
#include "support/ShopRecord.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace alogy_screens_test {

// Tests hand this to Seconds after a click, so that the delayed action has run before its result
// is checked. The margin over the bounce is 0.05 s; a shorter wait would check the screen too
// early.
constexpr double kBounce = 0.35;  // the press bounce is 0.3 s

// Reads the object's own active flag, not that of its parents. A null reference counts as not
// shown, so a failed EXPECT_TRUE may mean a missing reference as well as a hidden object.
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}
// The same test for components, made on the object that carries them. For a GameObject reference
// the plain overload above wins over this template, so gameObject() is called on components alone.
template <class T>
bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeSelf();
}

// Copies the messages so that a whole list can be compared at once. Tests reset TipManager first,
// or tips from earlier steps would be in the list too.
std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const auto& tip : TipManager::Shown()) texts.push_back(tip.message);
    return texts;
}

class AlogyScreens : public economytest::EconomyTest {
protected:
    // The base set-up comes first because root and record() belong to it. The managers are reset
    // before the new save and card data are put in place, so nothing from an earlier test is
    // carried into this one.
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Screen::SetResolution(750, 1334);
        ui = engine::UiRoot::Create();
        ::EquipmentManager::ResetForTests();
        ::AlogyMissionManager::ResetForTests();
        CardUtils::ResetForTests();
        root->MiracleSaveData = std::make_shared<::MiracleSaveData>();
        root->CardData = std::make_shared<::CardData>();
        // A fixed seed makes the mission draws the same in each run.
        engine::Random::InitState(5);
        // Miracle 1002 at level 2 opens archaeology and draws its three missions 2003–2005.
        record().equipmentDic = {1002};
        root->MiracleSaveData->MiracleEntities = {MiracleEntity{1002, 2, {}, {}}};
    }
    void TearDown() override {
        ::EquipmentManager::ResetForTests();
        ::AlogyMissionManager::ResetForTests();
        CardUtils::ResetForTests();
        EconomyTest::TearDown();
        // After the runtime, whose kept-alive connections would hold the server's stop.
        ledger_.reset();
        // Goes after the process that was started on this directory. In a test that never called
        // UseLedger both pointers are null and the two resets do nothing.
        ledgerData_.reset();
        ::Http::ResetForTests();
        ::MonoExtension::ResetForTests();
        ::GlobalMgr::ResetForTests();
    }
    // A devserver of the test's own as the ledger, the client signed in to it as a login leaves
    // it: a claim is marked only once its relics and other server-kept rewards arrived there.
    void UseLedger() {
#ifdef TINDELS_DEVSERVER_BIN
        ledgerData_ = std::make_unique<testsupport::TempDir>();
        ledger_ = std::make_unique<testsupport::DevServerProcess>(
            testsupport::DevServerProcess::Options{TINDELS_DEVSERVER_BIN,
                                                   ledgerData_->str(),
                                                   std::string(TINDELS_SOURCE_ASSETS) + "/cdn",
                                                   {"--test-routes"},
                                                   true});
        // A failed ASSERT leaves just this helper, not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_GT(ledger_->port(), 0) << ledger_->error();
        const nlohmann::ordered_json reply = ToLedger("player/playerLogin",
                                                      {{ "fbUserId",
                                                         "open-alogy-screens" }});
        ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
        ::Http::token = reply["data"].value("token", "");
        ::Http::AccountServer = ledger_->baseUrl() + "/";
#else
        GTEST_SKIP() << "built without the devserver";
#endif
    }
    // A POST of the test's own to the ledger, run until it ends.
    nlohmann::ordered_json ToLedger(const std::string& path, const nlohmann::ordered_json& body) {
        // Goes out as a bare web request instead of through Http, so the test can reach the ledger
        // before a token is set, as the login does.
        auto req = engine::WebRequest::Post(ledger_->baseUrl() + "/api/" + path, body.dump());
        req->SetRequestHeader("Content-Type", "application/json");
        req->SendWebRequest();
        EXPECT_TRUE(testsupport::PumpUntil([&] { return req->isDone(); })) << path;
        // With exceptions turned off, a body that is not JSON gives a discarded value instead of
        // throwing here.
        return nlohmann::ordered_json::parse(req->text(), nullptr, false);
    }
    // Owned giants of the design table at these stars.
    void Own(const std::vector<std::pair<std::string, int>>& giants) {
        // A giant that is already owned gets the new star count; a plain insert would leave its
        // old one.
        for (const auto& [id, star] : giants) root->CardData->giantStar.insert_or_assign(id, star);
    }
    ::UI_Miracle* OpenArchaeology() {
        // The screen opens asynchronously, so frames must pass before it can be found. If it is
        // still not there the result is null, which callers check before they use it.
        UIMgr::TryAsyncOpen<::UI_Miracle>();
        Frames(2);
        ::UI_Miracle* screen = UIMgr::Instance()->FindUI<::UI_Miracle>();
        if (!screen) return nullptr;
        screen->btnAlogy->onClick().Invoke();
        Frames(1);
        return screen;
    }
    ::UI_AlogyMission& Panel(::UI_Miracle& screen) {
        return *screen.ui_AlogyMission;
    }
    ::UI_AlogyMissionItem* RowOf(::UI_AlogyMission& panel, int missionId) {
        // Looks through the rows in use only, not through mission_item_pool. A claimed mission
        // whose row went back to the pool therefore gives null, as does one that was never drawn.
        for (auto& [index, row] : panel.ui_missions)
            if (row && row->missionData && row->missionData->id == missionId) return row.get();
        return nullptr;
    }
    // Sends the mission and lets `elapsed` seconds of its time pass on the server clock.
    void Sent(::AlogyMission& mission, double elapsed) {
        // The clock is set back for the dispatch and then returned to kNow, so the mission looks
        // as if it had started earlier. With 60 the dispatch happens at 07:07:09 and the test goes
        // on at 07:08:09, one minute into the mission.
        NetTime::SetNowForTests(gametest::kNow.AddSeconds(-elapsed));
        ::AlogyMissionManager::Instance()->DispatchMission(mission);
        NetTime::SetNowForTests(gametest::kNow);
    }
    ::UI_AlogyDispatch* OpenSend(::UI_AlogyMission& panel, int missionId) {
        ::UI_AlogyMissionItem* row = RowOf(panel, missionId);
        if (!row) return nullptr;
        row->send_btn->onClick().Invoke();
        // The wait lets the bounce end and the send screen open. The three frames after it let the
        // agent list fill at ten rows a frame, enough for the 25 giants of the largest test: 10,
        // 10 and 5.
        Seconds(kBounce);
        Frames(3);
        return UIMgr::Instance()->FindUI<::UI_AlogyDispatch>();
    }
    // Rows that are switched off are passed over even if they still carry the wanted id. Look a
    // row up again after each rebuild of the list, since a pointer from before may by then show
    // another giant.
    static ItemCard* CardRow(::UI_AlogyAgentList& list, const std::string& id) {
        for (auto& row : list.ownCardList)
            if (row && row->gameObject()->activeSelf() && row->CurGiantId() == id) return row.get();
        return nullptr;
    }
    static int ShownRows(::UI_AlogyAgentList& list) {
        int n = 0;
        // Adds one for a row that exists and is active, and zero otherwise, because && binds
        // tighter than += and its bool converts to an int.
        for (auto& row : list.ownCardList) n += row && row->gameObject()->activeSelf();
        return n;
    }

    engine::UiRoot ui;

private:
    // Declared before the process so that, even without TearDown, the process is destroyed first
    // and its directory last: members are destroyed in reverse order.
    std::unique_ptr<testsupport::TempDir> ledgerData_;
    std::unique_ptr<testsupport::DevServerProcess> ledger_;
};

// These empty fixtures give each screen a test suite of its own name. Inside this namespace they
// hide the global classes of the same name, so tests must write ::UI_AlogyCondItem and the like to
// reach the class under test.
class UI_AlogyCondItem : public AlogyScreens {};
class UI_AlogyMission : public AlogyScreens {};
class UI_AlogyDispatch : public AlogyScreens {};
class UI_AlogyAgentList : public AlogyScreens {};
class DailyManager : public AlogyScreens {};

TEST_F(UI_AlogyCondItem, StarPlacesTierAndFilledStarsFollowRarityAndStar) {
    UIMgr::Instance();  // registers the screen components
    auto original = engine::Resources::Load<engine::GameObject>("Prefabs/UI/UI_AlogyCondItem");
    ASSERT_NE(original, nullptr);
    auto* view =
        engine::Instantiate(original.get(), ui.canvas->transform())->GetComponent<::UI_AlogyCondItem>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->StarsGos.size(), 6u);
    // The places are rarity plus 3, and stars fill them round by round, each round raising the
    // tier. Six stars on 4 places fill one round and 2 of the next: tier 2, 2 lit. Eight end the
    // second round exactly, which lights all 4 and not none. Twenty on 3 places leave 2 after six
    // rounds, yet the tier expected is 4, not 7.
    const struct {
        int rarity, star, places, tier, filled;
    } cases[] = {{1, 8, 4, 2, 4},  {1, 6, 4, 2, 2}, {0, 2, 3, 1, 2},
                 {0, 20, 3, 4, 2}, {3, 6, 6, 1, 6}, {2, 11, 5, 3, 1}};
    for (const auto& c : cases) {
        AlogyMission::Cond cond;
        // condType keeps its default here, and that default must select the rarity and star view,
        // Cond1.
        cond.c_param1 = c.rarity;
        cond.c_param2 = c.star;
        view->SetCond(cond);
        const std::string at = "rarity " + std::to_string(c.rarity) + " star " + std::to_string(c.star);
        EXPECT_TRUE(Shown(view->Cond1)) << at;
        EXPECT_FALSE(Shown(view->Cond2)) << at;
        EXPECT_EQ(::UI_AlogyCondItem::StarTier(c.star, c.places), c.tier) << at;
        // The condition's rarity counts from 0 while the border is asked for with one more, so
        // rarity 1 takes border 2.
        EXPECT_EQ(view->RareFrame->sprite()->name(), CardUtils::GetProtaitBorder(0, c.rarity + 1)->name())
            << at;
        // Star sprites are indexed from 0, so tier 2 uses sprite 1. Index -1 gives the locked star
        // used for unfilled places.
        const std::string lit = CardUtils::GetStarSprite(c.tier - 1)->name();
        const std::string locked = CardUtils::GetStarSprite(-1)->name();
        for (int i = 0; i < 6; ++i) {
            engine::Image* star = view->StarsGos[static_cast<size_t>(i)].get();
            ASSERT_EQ(star->gameObject()->activeSelf(), i < c.places) << at << " place " << i;
            if (i < c.places) {
                EXPECT_EQ(star->sprite()->name(), i < c.filled ? lit : locked) << at << " place " << i;
            }
        }
    }
    // The same view is used again, so switching to a picture condition must also hide the star
    // view left from the loop. For this type c_param1 is an impact type, not a rarity.
    AlogyMission::Cond picture;
    picture.condType = CondType::Picture;
    picture.c_param1 = 3;
    view->SetCond(picture);
    EXPECT_TRUE(Shown(view->Cond2));
    EXPECT_FALSE(Shown(view->Cond1));
    EXPECT_EQ(view->PictureIcon->sprite()->name(), CardUtils::GetImpactIcon(3)->name());
    view->SetFit(true);
    EXPECT_TRUE(Shown(view->ach_mark));
}

TEST_F(UI_AlogyMission, RowsShowTheirStatesAndClaimAllFollowsFinishedRowsEachSecond) {
    // The claim further down completes only when a ledger has answered, so the server must be
    // running and the client signed in before the screen opens.
    ASSERT_NO_FATAL_FAILURE(UseLedger());
    ::UI_Miracle* screen = OpenArchaeology();
    ASSERT_NE(screen, nullptr);
    ::UI_AlogyMission& panel = Panel(*screen);
    ASSERT_TRUE(Shown(screen->ui_AlogyMission));
    ASSERT_EQ(panel.ui_missions.size(), 3u);
    ::UI_AlogyMissionItem* waiting = RowOf(panel, 2003);
    ::UI_AlogyMissionItem* running = RowOf(panel, 2004);
    ::UI_AlogyMissionItem* done = RowOf(panel, 2005);
    ASSERT_TRUE(waiting && running && done);
    EXPECT_EQ(panel.extraCountText->text(), "今日剩余次数: 2");
    EXPECT_TRUE(Shown(panel.addBtnRed));
    EXPECT_FALSE(panel.gainAllBtn->interactable());
    EXPECT_TRUE(Shown(waiting->send_btn));
    EXPECT_FALSE(Shown(waiting->gain_btn));
    // rfind with position 0 is a starts-with check. The label is pinned and the duration after it
    // is left open.
    EXPECT_EQ(waiting->fin_time_text->text().rfind("任务时长: ", 0), 0u) << waiting->fin_time_text->text();
    EXPECT_EQ(waiting->gameObject()->name(), "mission_idx=>" + std::to_string(waiting->ui_idx));
    // Stars are indexed from 0, so difficulty 4 lights indices 0 to 3 and index 4 is the first one
    // off.
    EXPECT_TRUE(Shown(done->difficulty_stars[3]));
    EXPECT_FALSE(Shown(done->difficulty_stars[4])) << "difficulty 4";
    EXPECT_EQ(waiting->exp_reward->amount_txt->text(), "exp+40");

    // Sent by hand: one a minute in, one past its whole time.
    Sent(*running->missionData, 60);
    Sent(*done->missionData, 3000);
    // The missions were sent through the manager and not by the rows' buttons, so the panel has to
    // be told to redraw.
    panel.RefreshAllMissionState();
    EXPECT_FALSE(Shown(running->send_btn));
    EXPECT_TRUE(Shown(running->pgs_go));
    EXPECT_FALSE(running->gain_btn->interactable());
    EXPECT_EQ(running->gain_txt->text(), "考古中");
    EXPECT_EQ(running->time_counter->text().rfind("剩余: ", 0), 0u);
    // The mission lasts 1800 s, so one minute fills 60 / 1800, about 0.033. The tolerance of 0.001
    // stands for 1.8 s of that time.
    EXPECT_NEAR(running->pgs_fill->fillAmount(), 60.f / 1800.f, 1e-3);
    EXPECT_TRUE(done->gain_btn->interactable());
    EXPECT_EQ(done->gain_txt->text(), "领取");
    EXPECT_EQ(done->time_counter->text(), "已完成");
    EXPECT_TRUE(Shown(done->gain_red_point));
    EXPECT_FALSE(panel.gainAllBtn->interactable()) << "checked once a second";
    // Just over a second, so that the panel's once-a-second check has run at least once and found
    // the finished row.
    Seconds(1.1);
    EXPECT_TRUE(panel.gainAllBtn->interactable());
    EXPECT_TRUE(Shown(panel.gainAllRed));
    EXPECT_EQ(panel.refreshCountText->text(),
              "刷新倒计时:" + TimeUtils::GetTimeStr(::DailyManager::GetDailyRefresh5ResetTime()));
    testsupport::Shot(*runtime, "UI_AlogyMission");

    // The ledger's answer comes late enough for the screen to be seen waiting.
    ASSERT_EQ(ToLedger("test/script", {{"path", "user/updateUserInfoCountry"},
                                       {"answers", nlohmann::ordered_json::array({{{"stallMs", 1500}}})}})
                  .value("code", 0),
              1);
    panel.gainAllBtn->onClick().Invoke();
    Seconds(kBounce);
    // The claim waits for the ledger: its row and claim-all are off meanwhile, each second too.
    EXPECT_TRUE(::AlogyMissionManager::Instance()->IsClaiming(2005));
    EXPECT_EQ(done->missionData->state, MissionState::Tasking);
    // Together with the bounce wait this makes 1.45 s, just under the scripted stall of 1500 ms,
    // yet long enough for a once-a-second check to run while the claim is open. That check must
    // not switch the buttons back on.
    Seconds(1.1);
    EXPECT_FALSE(done->gain_btn->interactable());
    EXPECT_FALSE(panel.gainAllBtn->interactable());
    // Waits for the state itself and not for a fixed time, because the answer comes from a real
    // process. It is an ASSERT because the checks below make no sense before the claim is through.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return done->missionData->state == MissionState::Gained; }));
    EXPECT_EQ(running->missionData->state, MissionState::Tasking) << "not finished";
    // Covers both the row's slide out and the next once-a-second check, which turns claim-all off
    // now that no finished row is left.
    Seconds(1.2);
    EXPECT_FALSE(done->gameObject()->activeSelf()) << "slid out";
    EXPECT_FALSE(panel.gainAllBtn->interactable());
    EXPECT_FALSE(Shown(panel.gainAllRed));

    // Leaving the tab pools every row; the next fill reuses them and leaves the claimed one out.
    screen->btnMiracle->onClick().Invoke();
    // All three rows are pooled, including the claimed one that had slid out. The next fill takes
    // two of them for missions 2003 and 2004, which leaves one in the pool.
    EXPECT_EQ(panel.mission_item_pool.size(), 3u);
    screen->btnAlogy->onClick().Invoke();
    EXPECT_EQ(panel.ui_missions.size(), 2u);
    EXPECT_EQ(panel.mission_item_pool.size(), 1u);
    EXPECT_EQ(RowOf(panel, 2005), nullptr);
    // The slide had moved this row sideways. Without the reset, a mission that gets the row later
    // would appear off its place.
    EXPECT_EQ(done->root_rect->anchoredPosition().x, 0) << "reset for reuse";
}

TEST_F(UI_AlogyMission, AVideoAdditionDrawsAMissionOrToastsWithoutAVideo) {
    Purchaser::activeCards.insert(ShopCard::免广告卡);  // the video is skipped and rewarded
    ::UI_Miracle* screen = OpenArchaeology();
    ASSERT_NE(screen, nullptr);
    ::UI_AlogyMission& panel = Panel(*screen);
    // Clears earlier tips so that the list compared below holds only what this click produced.
    TipManager::ResetForTests();
    panel.addMissionBtn->onClick().Invoke();
    Seconds(kBounce);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"当前没有可增加的考古任务"}) << "and no video";
    // The attempt that draws nothing must leave the video count untouched and the button usable,
    // so the player loses none of the day's two additions.
    EXPECT_EQ(record().noAD_Type1, 0);
    EXPECT_TRUE(panel.addMissionBtn->interactable());

    // Miracle 1003 activated at level 3: its three missions can be drawn.
    record().equipmentDic.push_back(1003);
    // The miracle is entered both in the record's equipment list and in the save data with its
    // level, the same pair that SetUp writes for 1002.
    root->MiracleSaveData->MiracleEntities.push_back(MiracleEntity{1003, 3, {}, {}});
    record().epoch = 2;
    testsupport::OpenShop({ShopProduct::大冒险家礼包});
    // The day starts with two additions, so the first click leaves 1 and the second 0. At 0 the
    // button and its red point go off together.
    for (int left : {1, 0}) {
        panel.addMissionBtn->onClick().Invoke();
        Seconds(kBounce);
        EXPECT_EQ(panel.extraCountText->text(), "今日剩余次数: " + std::to_string(left));
        EXPECT_EQ(panel.addMissionBtn->interactable(), left > 0);
        EXPECT_EQ(Shown(panel.addBtnRed), left > 0);
    }
    // The three missions drawn at the start plus the two added ones.
    EXPECT_EQ(panel.ui_missions.size(), 5u);
    EXPECT_EQ(root->MiracleSaveData->alogySaveData.daily_add_count, 2);
    testsupport::Settle();  // the pop-up asks the server for the card state first
    EXPECT_EQ(testsupport::PoppedPacks(), std::vector<ShopProduct>{ShopProduct::大冒险家礼包})
        << "after the last one";
    ::UI_AlogyMissionItem* last = panel.ui_missions.rbegin()->second.get();
    // ui_missions is ordered by index, so rbegin is the newest row. It must also be the last child
    // of its parent, or it would be drawn out of order in the list.
    EXPECT_EQ(last->transform()->GetSiblingIndex(), last->transform()->parent()->childCount() - 1);
}

TEST_F(UI_AlogyMission, AutoDispatchNeedsTheMonthlyCardElseOffersItWhereShoppingIsOpen) {
    // The giants are owned before the screen opens, so that the auto-dispatch at the end has
    // agents to send.
    Own({{"2", 3}, {"4", 6}, {"11", 5}});
    ::UI_Miracle* screen = OpenArchaeology();
    ASSERT_NE(screen, nullptr);
    ::UI_AlogyMission& panel = Panel(*screen);
    TipManager::ResetForTests();
    // emplace creates the remote config, which the later line then changes through the arrow.
    // Without a card and with shopping closed, the click may give only the toast: no offer and no
    // mission sent.
    Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = false;
    panel.autoDispatchBtn->onClick().Invoke();
    Seconds(kBounce);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"敬请期待!"});
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_VIP_Pop>(), nullptr);
    for (auto& [index, mission] : panel.missions_data) EXPECT_EQ(mission->state, MissionState::Untasking);

    Fennick::SdkMgr::Instance()->remotePublishCfg->isEnableShopping = true;
    panel.autoDispatchBtn->onClick().Invoke();
    Seconds(kBounce);
    Frames(2);
    EXPECT_NE(UIMgr::Instance()->FindUI<UI_VIP_Pop>(), nullptr);

    // From here on the card counts as active, so the same button sends missions instead of making
    // the offer.
    Purchaser::lastSmallCardState = true;
    TipManager::ResetForTests();
    panel.autoDispatchBtn->onClick().Invoke();
    Seconds(kBounce);
    // Stops the test if there is no toast, since the next line indexes the first one. Only the
    // beginning of the text is checked.
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0].rfind("已派遣", 0), 0u) << Toasts()[0];
    EXPECT_FALSE(Shown(RowOf(panel, 2003)->send_btn)) << "the rows were refreshed";
}

TEST_F(UI_AlogyDispatch, ChosenAgentsFillSlotsAndConditionsAndBackFreesThem) {
    // Mission 2004: two members, a rarity-1 giant of two stars and a giant of impact type 3.
    Own({{"2", 3}, {"4", 6}, {"1", 1}, {"3", 2}});
    ::UI_Miracle* screen = OpenArchaeology();
    ASSERT_NE(screen, nullptr);
    ::UI_AlogyDispatch* send = OpenSend(Panel(*screen), 2004);
    ASSERT_NE(send, nullptr);
    ::UI_AlogyAgentList& list = *send->agentList;
    EXPECT_TRUE(Shown(send->condItems[1]));
    EXPECT_FALSE(Shown(send->condItems[2]));
    EXPECT_TRUE(Shown(send->card_slots[1]));
    EXPECT_FALSE(Shown(send->card_slots[2]));
    EXPECT_FALSE(send->dispatch_btn->interactable());
    // Four giants are owned, but "1" and "3" meet neither condition and get no row, which leaves
    // "2" and "4".
    EXPECT_EQ(ShownRows(list), 2) << "only the giants that fit a condition";
    ItemCard* rarityOne = CardRow(list, "2");
    ItemCard* picture = CardRow(list, "4");
    ASSERT_TRUE(rarityOne && picture);

    rarityOne->giant_btn->onClick().Invoke();
    // Choosing an agent takes effect without a bounce wait; the frames are for the list, which
    // rebuilds itself a few rows at a time.
    Frames(3);
    EXPECT_EQ(list.selectAgentCache.size(), 1u);
    EXPECT_TRUE(Shown(send->condItems[0]->ach_mark));
    EXPECT_FALSE(Shown(send->condItems[1]->ach_mark));
    // The slot shows a copy of the card and not the list's own row, so the row stays in the list
    // with its check mark. The copy gets its own size and centred anchors, and cannot be clicked.
    engine::GameObject* copy = send->FindAgentObj(*list.selectAgentCache[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), send->card_slots[0]->transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform());
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{160, 190}));
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_FALSE(copy->GetComponent<ItemCard>()->giant_btn->interactable());
    EXPECT_EQ(send->getEmptySlot(), send->card_slots[1].get());
    ASSERT_EQ(list.ownCardList[0]->CurGiantId(), "2") << "the chosen first";
    EXPECT_TRUE(Shown(list.ownCardList[0]->checkMark));

    // Looked up anew instead of using the pointer taken earlier, because the first choice rebuilt
    // the list and put the chosen giant at its head.
    CardRow(list, "4")->giant_btn->onClick().Invoke();
    EXPECT_FALSE(send->dispatch_btn->interactable()) << "not before the bounce ends";
    Seconds(kBounce);
    EXPECT_TRUE(send->dispatch_btn->interactable());
    EXPECT_TRUE(Shown(send->condItems[1]->ach_mark));
    Frames(2);
    EXPECT_EQ(ShownRows(list), 2) << "each chosen agent once";
    testsupport::Shot(*runtime, "UI_AlogyDispatch");

    // Taken before going back because the screen, and send with it, is destroyed by then. The
    // mission itself outlives the screen and can still be checked.
    AlogyMission& mission = *send->mission;
    send->back_btn->onClick().Invoke();
    Seconds(kBounce);
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_AlogyDispatch>(), nullptr) << "destroyed";
    // Leaving without sending must undo the choice on both sides: the mission lists no agents and
    // no agent is marked as occupied. Otherwise the giants could not be chosen for another
    // mission.
    EXPECT_TRUE(mission.mission_agents.empty());
    for (const auto& [id, agent] : ::AlogyMissionManager::Instance()->alogy_agents)
        EXPECT_FALSE(agent->isOccupied()) << id;
}

TEST_F(UI_AlogyDispatch, SendingKeepsTheAgentsAndRefreshesThePanel) {
    Own({{"2", 3}, {"4", 6}});
    ::UI_Miracle* screen = OpenArchaeology();
    ::UI_AlogyMission& panel = Panel(*screen);
    ::UI_AlogyDispatch* send = OpenSend(panel, 2004);
    ASSERT_NE(send, nullptr);
    // A click with empty slots must leave the screen open. The same button is used again below
    // once both slots are filled.
    send->dispatch_btn->onClick().Invoke();
    Seconds(kBounce);
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_AlogyDispatch>(), nullptr) << "not full: nothing is sent";
    CardRow(*send->agentList, "2")->giant_btn->onClick().Invoke();
    Frames(3);
    CardRow(*send->agentList, "4")->giant_btn->onClick().Invoke();
    // The dispatch button becomes usable only after this wait, so clicking it at once would send
    // nothing.
    Seconds(kBounce);
    send->dispatch_btn->onClick().Invoke();
    Seconds(kBounce);
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_AlogyDispatch>(), nullptr);
    ::UI_AlogyMissionItem* row = RowOf(panel, 2004);
    // After sending, the agents stay with the mission and stay occupied, the opposite of going
    // back. The row behind the screen must already show progress in place of its send button.
    EXPECT_EQ(row->missionData->state, MissionState::Tasking);
    EXPECT_EQ(row->missionData->mission_agents.size(), 2u);
    EXPECT_TRUE(::AlogyMissionManager::Instance()->FindAgent("4")->isOccupied());
    EXPECT_FALSE(Shown(row->send_btn));
    EXPECT_TRUE(Shown(row->pgs_go));
}

TEST_F(UI_AlogyAgentList, AnAgentFittingNoOpenConditionChangesNothing) {
    Own({{"2", 3}, {"4", 6}});
    ::UI_Miracle* screen = OpenArchaeology();
    ::UI_AlogyDispatch* send = OpenSend(Panel(*screen), 2004);
    ASSERT_NE(send, nullptr);
    ::UI_AlogyAgentList& list = *send->agentList;
    ItemCard* picture = CardRow(list, "4");
    ASSERT_NE(picture, nullptr);
    // The picture condition is taken elsewhere while the row is still listed.
    auto other = std::make_shared<AlogyAgent>(*CardUtils::Instance()->GetCardByID("4", false));
    // A new id makes this a different agent from the listed giant "4", while its card data still
    // meets the picture condition.
    other->id = "other";
    // Added straight to the mission, past the list, so the list is not rebuilt and the row for "4"
    // stays clickable although its condition is now taken.
    ASSERT_TRUE(send->mission->AddAgent(other));
    const size_t rows = list.ownCardList.size();
    picture->giant_btn->onClick().Invoke();
    EXPECT_FALSE(list.refreshing) << "no rebuild";
    EXPECT_TRUE(list.selectAgentCache.empty());
    EXPECT_FALSE(Shown(picture->checkMark));
    // The agent added past the list has no copy in a slot, so the first slot still counts as
    // empty, and the refused click must not fill it either.
    EXPECT_EQ(send->getEmptySlot(), send->card_slots[0].get());
    EXPECT_EQ(list.ownCardList.size(), rows);
    EXPECT_EQ(send->mission->mission_agents.size(), 1u);
}

TEST_F(UI_AlogyAgentList, SortsOrderByTheirKeysAndAreStored) {
    // Builds an agent from the three sort keys alone. The star count is set on the agent
    // afterwards, as it is not part of the card filled in here.
    auto agent = [](const std::string& id, int maxLevel, int funcType, int star) {
        GodCard card;
        card.id = id;
        card.maxLevel = maxLevel;
        card.funcType = funcType;
        auto a = std::make_shared<AlogyAgent>(card);
        a->star = star;
        return a;
    };
    const std::vector<AlogyMission::AgentPtr> agents = {agent("a", 3, 2, 5), agent("b", 6, 1, 2),
                                                        agent("c", 6, 3, 7), agent("d", 4, 1, 7)};
    // Rarity sorts by maxLevel and star by star count, both from high to low, while funcType runs
    // from low to high. Ties are covered too: b and c share maxLevel 6 and c, with 7 stars against
    // 2, comes first; b and d share funcType 1 and d leads in the same way, although b stands
    // first in the input.
    const struct {
        int sort;
        std::vector<std::string> order;
    } cases[] = {{::UI_AlogyAgentList::ByRarity, {"c", "b", "d", "a"}},
                 {::UI_AlogyAgentList::ByStar, {"c", "d", "a", "b"}},
                 {::UI_AlogyAgentList::ByFunc, {"d", "b", "a", "c"}}};
    for (const auto& c : cases) {
        std::vector<std::string> ids;
        for (const auto& a : ::UI_AlogyAgentList::Sorted(agents, c.sort)) ids.push_back(a->id);
        EXPECT_EQ(ids, c.order) << "sort " << c.sort;
    }

    // Twenty-five eligible giants: ten rows a frame; the star sort is stored and marked.
    std::vector<std::pair<std::string, int>> many;
    for (int i = 1; i <= 25; ++i) many.emplace_back(std::to_string(i), 1);
    Own(many);
    ::UI_Miracle* screen = OpenArchaeology();
    ::UI_AlogyDispatch* send = OpenSend(Panel(*screen), 2003);
    ASSERT_NE(send, nullptr);
    ::UI_AlogyAgentList& list = *send->agentList;
    EXPECT_EQ(ShownRows(list), 25);
    list.OnSortByStarButtonDown(false);
    // Checked before a frame has passed, so only the first batch of the rebuild is there. Three
    // more frames are enough for all 25.
    EXPECT_EQ(ShownRows(list), 10) << "the first ten this frame";
    EXPECT_TRUE(list.refreshing);
    Frames(3);
    EXPECT_EQ(ShownRows(list), 25);
    EXPECT_FALSE(list.refreshing);
    EXPECT_EQ(root->CardData->sortType, ::UI_AlogyAgentList::ByStar);
    auto label = [](engine::Button* b) {
        return b->transform()->Find("txt")->gameObject()->GetComponent<engine::Text>();
    };
    // The label of the sort in use is white and the others are black.
    EXPECT_EQ(label(list.sortByStar_btn.get())->color(), engine::Color::white());
    EXPECT_EQ(label(list.sortByRarity_btn.get())->color(), engine::Color::black());
    // Choosing the sort that is already stored must not start another rebuild.
    list.OnSortByStarButtonDown(false);
    EXPECT_FALSE(list.refreshing) << "already the stored sort";
}

TEST_F(DailyManager, TheCountdownRunsToTheFirstFiveOClockAfterTheLastReset) {
    // The target is the first 05:00 after the reset, and the result is never negative. A reset at
    // 05:00:02 runs to the next morning: 86400 - 7689 = 78711 s. A reset at 03:00 runs to 05:00
    // the same day, which has passed at 07:08:09, so 0 is left.
    const struct {
        engine::DateTime reset;  ///< the last reset; MinValue for none
        double seconds;          ///< from kNow, 2024-03-05 07:08:09
    } cases[] = {
        {engine::DateTime(2024, 3, 5, 5, 0, 2), (24 * 3600) - (2 * 3600 + 8 * 60 + 9)},
        {engine::DateTime(2024, 3, 5, 3, 0, 0), 0},  // before 05:00: that morning's turn-over, passed
        {engine::DateTime(2024, 3, 3, 6, 0, 0), 0},  // days ago
        {engine::DateTime::MinValue, (24 * 3600) - (2 * 3600 + 8 * 60 + 9)},
    };
    for (const auto& c : cases) {
        // A stored 0 means that there was no reset yet. It counts down to the next 05:00 in full
        // and must not be taken for a very old reset, which would give 0.
        record().last_refresh_time = c.reset == engine::DateTime::MinValue ? 0 : c.reset.ToBinary();
        EXPECT_NEAR(::DailyManager::GetDailyRefresh5ResetTime(), c.seconds, 1)
            << c.reset.ToString("yyyy-MM-dd HH:mm");
    }
    // Now the clock itself stands before 05:00. A reset at 02:00 the day before was due at 05:00
    // that day, so nothing is left. One at 01:00 today is due in two hours, 7200 s.
    NetTime::SetNowForTests(engine::DateTime(2024, 3, 5, 3, 0, 0));
    record().last_refresh_time = engine::DateTime(2024, 3, 4, 2, 0, 0).ToBinary();
    EXPECT_NEAR(::DailyManager::GetDailyRefresh5ResetTime(), 0, 1);
    record().last_refresh_time = engine::DateTime(2024, 3, 5, 1, 0, 0).ToBinary();
    EXPECT_NEAR(::DailyManager::GetDailyRefresh5ResetTime(), 2 * 3600, 1)
        << "a reset at 01:00 turns over at 05:00";
}

}  // namespace alogy_screens_test
