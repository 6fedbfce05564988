// The IM event's way in and its settlement against a devserver: the world page tile's lock,
// countdown lines, red dot, version and settlement checks and the bounded wait for the rank table;
// the settlement screen's rank and pass lists, the gold pass bought while it is open and its
// claim; the debug panel's grants; and the whole round from the tap to a second, refused claim.
// Pictures of each screen when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "IMServerFixture.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "core/EventManager.h"
#include "core/TimeUtils.h"
#include "data/Config.h"
#include "data/LocalizationHelper.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Text.h"
#include "events/im/ItemActivity_IM.h"
#include "events/im/UI_IMActivityReward.h"
#include "events/im/UI_IMCheatPanel.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/passes/UI_ActivityTips.h"
#include "net/ChangeJournal.h"
#include "platform/SdkMgr.h"
#include "shop/PHandlerRegister.h"
#include "shop/Purchaser.h"
#include "shop/ShopProduct.h"
#include "shop/ShoppingConfig.h"
#include "shop/UI_ChoiceCard.h"
#include "support/StoredRecord.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

namespace im_entry_test {

using nlohmann::ordered_json;

// Presses the buttons of the event's tile, settlement screen and debug panel and then checks what
// is shown, what the player's record holds and which requests reached the server. A case first
// puts an activity in the client's list or on the server, scripts replies where it needs a refusal
// or a delay, and builds the screen last. Replies and panels arrive on later frames, so cases pump
// or settle before they assert on them. The player's record, the event manager and the static UI
// and toast state are shared by all of these steps, and setup and teardown clear what would leak
// into the next case.
class EntryFixture : public imtest::IMServerFixture {
protected:
    void SetUp() override {
        IMServerFixture::SetUp();
        // A skip or fatal failure inside the base SetUp only leaves that function, so without this
        // check the lines below would run on a half-built fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        config = ConfigManager::GetConfig();
        // Cases can tap the tile without meeting the level condition; the one about the locked
        // tile turns this off again.
        config->unlockAll = true;
        config->openCheatButton = false;
        UIMgr::Instance();  // its creation registers the screen components
        TipManager::ResetForTests();
        // These cases are about the way in: a bare main screen stands in for the real one.
        auto* main = engine::GameObject::Create("UI_IMMainPanel")->AddComponent<::UI_IMMainPanel>();
        auto* rank = engine::GameObject::Create("txtRank")->AddComponent<engine::Text>();
        rank->transform()->SetParent(main->transform(), false);
        // Only the rank text is wired, because the round case reads it after entering.
        main->txtRank.reset(rank);
        main->gameObject()->SetActive(false);
        UIMgr::Instance()->UICaches["UI_IMMainPanel"] = main;
    }
    void TearDown() override {
        TipManager::ResetForTests();
        IMServerFixture::TearDown();
    }
    // The world page's tile, as its template lays it out.
    ::ItemActivity_IM* Tile() {
        engine::GameObject* canvas = UIMgr::Instance()->UIRoot.get();
        engine::GameObject* world =
            engine::PrefabLoader::Instantiate("Prefabs/UI/UI_World", canvas ? canvas->transform() : nullptr);
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value. The null checks below carry a failure through to a null result, which callers
        // stop on.
        EXPECT_NE(world, nullptr);
        engine::Transform* node =
            world ? world->transform()->Find("Scroll/Viewport/Content/IMEntrance") : nullptr;
        auto* tile = node ? node->gameObject()->GetComponent<::ItemActivity_IM>() : nullptr;
        EXPECT_NE(tile, nullptr);
        if (tile) {
            node->gameObject()->SetActive(true);
            tile->SetUp();
        }
        return tile;
    }
    // Activity "3" in the client's list only, with these countdowns.
    std::shared_ptr<GameActivityEntity> Listed(float openIn, float expireIn, float nextOpenIn = 0) {
        // Countdowns are seconds left. (0, 3600) is open for another hour, (90, 3690) opens in 90
        // s and then runs 3600 s, (0, 0, 600) is closed with the next opening ten minutes away,
        // and (0, 0, 0) has ended with nothing scheduled.
        auto entity = std::make_shared<GameActivityEntity>();
        entity->id = "3";
        entity->openExpireTime = openIn;
        entity->expireTime = expireIn;
        entity->nextOpenExpireTime = nextOpenIn;
        // The list is replaced, not appended to, so this is the single activity in it. The caller
        // keeps the same object and can later tell whether the tile has moved on to another one.
        ActivityManager::Instance()->ActivityDatas = {entity};
        return entity;
    }
    // A null object counts as hidden, so a missing one fails an expected-visible check without a
    // crash.
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // A script of one successful check reply. Receive state 0 means nothing is due, 1 that a
    // reward waits and 2 that it has been claimed.
    static ordered_json State(int state, int rank) {
        return ordered_json::array({{{"code", 1}, {"data", {{"receiveState", state}, {"rank", rank}}}}});
    }
    static std::string LastToast() {
        // With no toast shown yet the result is empty, since back() on an empty list is undefined.
        const auto& shown = TipManager::Shown();
        return shown.empty() ? std::string() : shown.back().message;
    }
    ::UI_IMActivityReward* Settlement() {
        return UIMgr::Find<::UI_IMActivityReward>(::UI_IMActivityReward::kUIName);
    }
    ::UI_IMMainPanel* MainScreen() {
        auto* main = UIMgr::Instance()->FindUI<::UI_IMMainPanel>();
        // The main screen is in the cache from the start, so finding it proves nothing; it counts
        // as open only while active.
        return main && main->gameObject()->activeInHierarchy() ? main : nullptr;
    }
    // dt is the game time each frame adds, so countdowns can be run ahead quickly: 300 frames of a
    // third of a second make 100 s.
    void Frames(int n, double dt = 1.0 / 60.0) { engine::Runtime::Current().RunFrames(n, dt); }
    long long LedgerDiamonds() {
        // Asks the server directly and bypasses the client's own balance, so the number shows what
        // was really paid.
        return Direct("GET", "user/getUserInfoCountry")["data"]["diamond"].get<long long>();
    }
    // Closes the reward display the claim opened.
    bool ConfirmRewardShow() {
        ::UI_RewardShow* show = nullptr;
        testsupport::PumpUntil([&] {
            show = UIMgr::Instance()->FindUI<::UI_RewardShow>();
            return show && show->gameObject()->activeInHierarchy();
        });
        // The wait's own result is ignored; the same condition is tested again here, so a display
        // that never came gives false and no null is dereferenced.
        if (!show || !show->gameObject()->activeInHierarchy()) return false;
        show->OnConfirmBtn();
        // The close and the callback behind it get two frames to run before the caller looks at
        // their effect.
        Frames(2);
        return true;
    }

    std::shared_ptr<Config> config;
};

// The fixture has the name of the class it tests, so inside this namespace the tile's type needs
// the leading ::, or the name would mean the fixture. The settlement and debug panel fixtures
// below work the same way.
class ItemActivity_IM : public EntryFixture {};

TEST_F(ItemActivity_IM, BelowTheConditionTheTileShowsTheLevelToPassAndATapOnlyToastsIt) {
    config->unlockAll = false;
    config->unlockIMActivityCondition = 5;
    // War level 4 is below the condition of 5, so the tile is locked, and its hint has to carry
    // the number 4.
    root->WarData->curWarLevel = 4;
    Listed(0, 3600);
    ::ItemActivity_IM* tile = Tile();
    ASSERT_NE(tile, nullptr);
    const std::string hint = LocalizationHelper::GetWord("通关第{0}关后解锁", 4);
    // Checks the expected text itself first. If the word lost its placeholder, the comparisons
    // below could still match two equally wrong strings.
    EXPECT_NE(hint.find('4'), std::string::npos) << hint;
    EXPECT_EQ(tile->tvBottom->text(), hint);
    EXPECT_TRUE(Shown(tile->bottom.get()));
    EXPECT_FALSE(Shown(tile->cheatBtn->gameObject())) << "no cheat button without the setting";
    Shot("ItemActivity_IM_locked");
    tile->btnActivity->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_EQ(LastToast(), hint);
    EXPECT_TRUE(tile->btnActivity->interactable());
    // A locked tap ends at the toast and never asks the server about a settlement.
    EXPECT_EQ(Hits("activity/checkRewards_develop_v1"), 0);

    config->openCheatButton = true;
    // The cheat button's visibility is decided in SetUp, so changing the setting shows only after
    // it runs again.
    tile->SetUp();
    EXPECT_TRUE(Shown(tile->cheatBtn->gameObject()));
    tile->btnTips->onClick().Invoke();
    ASSERT_TRUE(
        testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<::UI_ActivityTips>() != nullptr; }));
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_ActivityTips>()->tvContent->text(),
              LocalizationHelper::GetWord("元宇宙活动说明"));
    tile->cheatBtn->onClick().Invoke();
    EXPECT_TRUE(
        testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<::UI_IMCheatPanel>() != nullptr; }));
}

TEST_F(ItemActivity_IM, WhenTheNextOpeningComesTheListIsReloadedAndTheTileSetUpAgain) {
    // A next opening of -0.5 is a countdown that has just run past zero, which is what makes the
    // next pass reload the list.
    std::shared_ptr<GameActivityEntity> waited = Listed(0, 0, -0.5f);
    ::ItemActivity_IM* tile = Tile();
    ASSERT_NE(tile, nullptr);
    // DelayStep is the tile's periodic pass, called by hand so the case need not wait for game
    // time to trigger it.
    tile->DelayStep();
    // Zeroing the countdown on the old entity while the reload is still out is what keeps later
    // passes from sending another.
    EXPECT_EQ(waited->nextOpenExpireTime, 0) << "reloaded once, not on every pass";
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_EQ(Hits("activity/aliveActivity_v1"), 1);
    // The reload builds new entities, so a tile still holding the old pointer would go on showing
    // a countdown nobody updates.
    EXPECT_NE(tile->_activityEntity, waited) << "set up again on the fetched list";
}

TEST_F(ItemActivity_IM, AnOpeningInNinetySecondsTurnsIntoTheEndCountdownAndLightsTheDot) {
    Listed(90, 3690);
    ::ItemActivity_IM* tile = Tile();
    ASSERT_NE(tile, nullptr);
    Frames(1);
    EXPECT_EQ(tile->tvBottom->text(),
              LocalizationHelper::GetWord("活动开启时间提示", TimeUtils::GetTimeStr(90)));
    EXPECT_FALSE(Shown(tile->RedPoint.get()));
    EXPECT_FALSE(Shown(tile->Mask.get()));
    Shot("ItemActivity_IM_opening");
    // 300 steps of a third of a second are 100 s, ten more than the 90 s to the opening. The event
    // is then open with roughly 3590 s left.
    Frames(300, 1.0 / 3.0);  // the activity list counts down on game time
    const std::shared_ptr<GameActivityEntity> a = tile->_activityEntity;
    ASSERT_LE(a->openExpireTime, 0);
    ASSERT_GT(a->expireTime, 0);
    // The expected text is built from the entity's current value, because the summed float steps
    // need not give a round number.
    EXPECT_EQ(tile->tvBottom->text(),
              LocalizationHelper::GetWord("活动结束时间提示", TimeUtils::GetTimeStr(a->expireTime)));
    // showRed is 0 until the player enters and 1 afterwards; at 0 an open event lights the dot.
    EXPECT_EQ(tile->showRed, 0);
    EXPECT_TRUE(Shown(tile->RedPoint.get()));
    Shot("ItemActivity_IM_open");
}

TEST_F(ItemActivity_IM, AnEntryTapPutsTheDotOutAndAResumeLightsItAgain) {
    Period(3600);
    ::ItemActivity_IM* tile = Tile();
    ASSERT_NE(tile, nullptr);
    // 70 frames of a thirtieth of a second are about 2.3 s of game time.
    Frames(70, 1.0 / 30.0);  // two passes: judged, then lit
    ASSERT_TRUE(Shown(tile->RedPoint.get()));
    tile->btnActivity->onClick().Invoke();
    EXPECT_FALSE(tile->btnActivity->interactable()) << "busy while the check runs";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return MainScreen() != nullptr; }));
    EXPECT_TRUE(tile->btnActivity->interactable());
    EXPECT_EQ(tile->showRed, 1);
    // Entering only sets showRed; the dot itself changes on the tile's next pass, hence the pass
    // by hand.
    tile->DelayStep();
    EXPECT_FALSE(Shown(tile->RedPoint.get()));
    // The event's flag is true on going to the background and false on coming back, and only the
    // return makes the dot eligible again.
    Fennick::EventManager::Instance()->DispatchEvent("Custom_OnApplicationPauseEvent", true);
    tile->DelayStep();
    EXPECT_FALSE(Shown(tile->RedPoint.get())) << "going to the background changes nothing";
    Fennick::EventManager::Instance()->DispatchEvent("Custom_OnApplicationPauseEvent", false);
    // Two passes are needed after the resume as well: the first judges the state anew and the
    // second lights the dot.
    tile->DelayStep();
    tile->DelayStep();
    EXPECT_TRUE(Shown(tile->RedPoint.get()));
}

TEST_F(ItemActivity_IM, AWaitingRewardKeepsTheDotLitInEveryTileState) {
    const struct {
        const char* name;
        float openIn, expireIn, nextOpenIn;
    } cases[] = {{"not yet open", 90, 3690, 0},
                 {"open", 0, 3600, 0},
                 {"closed, next opening waits", 0, 0, 600},
                 {"ended, nothing scheduled", 0, 0, 0}};
    // Claim state 1 means a settlement reward waits to be collected.
    record().rewardClaimState = 1;
    for (const auto& c : cases) {
        Listed(c.openIn, c.expireIn, c.nextOpenIn);
        ::ItemActivity_IM* tile = Tile();
        ASSERT_NE(tile, nullptr) << c.name;
        // With showRed at 1 an open event would leave the dot out, so only the waiting reward can
        // be what lights it here.
        tile->showRed = 1;
        tile->DelayStep();
        EXPECT_TRUE(Shown(tile->RedPoint.get())) << c.name;
    }
    Shot("ItemActivity_IM_ended");
}

TEST_F(ItemActivity_IM, ANewerMinimumVersionOrAFailedCheckLeavesTheTileUsable) {
    Period(3600);
    ::ItemActivity_IM* tile = Tile();
    ASSERT_NE(tile, nullptr);
    tile->_activityEntity->minVersion = "99.0.0";
    tile->btnActivity->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_EQ(LastToast(), LocalizationHelper::GetWord("请升级到最新版本"));
    // The version is compared before anything is sent, so an outdated client never reaches the
    // settlement check.
    EXPECT_EQ(Hits("activity/checkRewards_develop_v1"), 0);

    // A minimum this low lets the second tap past the version check, so that it meets the scripted
    // failure.
    tile->_activityEntity->minVersion = "0.0.1";
    Script("activity/checkRewards_develop_v1", ordered_json::array({{{"code", 500}, {"message", "down"}}}));
    tile->btnActivity->onClick().Invoke();
    EXPECT_FALSE(tile->btnActivity->interactable());
    ASSERT_NO_FATAL_FAILURE(Settled());
    // The button is locked while the check is out and must be freed on the failure path too, or
    // one bad reply would leave the tile dead.
    EXPECT_TRUE(tile->btnActivity->interactable());
    EXPECT_EQ(MainScreen(), nullptr);
    // Login comes after a successful check, so a failed check must stop the chain before it.
    EXPECT_EQ(Hits("gameActivity/playerLogin_v2"), 0);
}

TEST_F(ItemActivity_IM, WithANextOpeningAheadAClosedEventIsRefusedButWithNoneItLetsThePlayerIn) {
    Listed(0, 0, 600);
    ::ItemActivity_IM* tile = Tile();
    ASSERT_NE(tile, nullptr);
    tile->btnActivity->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_EQ(LastToast(), LocalizationHelper::GetWord("活动未开放"));
    EXPECT_TRUE(tile->btnActivity->interactable());
    // The refusal comes before the login, so a closed event never puts the player into a group.
    EXPECT_EQ(Hits("gameActivity/playerLogin_v2"), 0);

    // With no next opening to wait for, the same closed event lets the tap through to the login
    // and counts as an entry.
    tile->_activityEntity->nextOpenExpireTime = 0;
    tile->btnActivity->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_EQ(Hits("gameActivity/playerLogin_v2"), 1);
    EXPECT_EQ(tile->showRed, 1);
}

TEST_F(ItemActivity_IM, AWaitingSettlementOpensOnlyOnceTheStalledRankTableArrives) {
    Period(3600);
    ::ItemActivity_IM* tile = Tile();
    ASSERT_NE(tile, nullptr);
    Script("activity/checkRewards_develop_v1", State(1, 3));
    // The settlement needs the rank table to show its rewards, so the table is held back 600 ms
    // while the check answers at once.
    Script("gameActivity/LoadAllRankReward",
           ordered_json::array(
               {{{"stallMs", 600}, {"code", 1}, {"data", {{"rewards", {Band(3, "Diamond", "500")}}}}}}));
    tile->btnActivity->onClick().Invoke();
    // The check's reply stores the claim state straight away, which gives a moment when the reward
    // is known but the table is not.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return record().rewardClaimState == 1; }));
    EXPECT_FALSE(im->GetRankRewardConfig(3).has_value()) << "the table is still on its way";
    // Two frames give a screen that opens too early the chance to appear, so the null check below
    // means something.
    Frames(2);
    EXPECT_EQ(Settlement(), nullptr);
    EXPECT_FALSE(tile->btnActivity->interactable());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Settlement() != nullptr; }));
    EXPECT_EQ(Settlement()->curRank, 3);
}

TEST_F(ItemActivity_IM, ARankTableThatNeverArrivesFreesTheTileAfterFifteenSeconds) {
    Period(3600);
    ::ItemActivity_IM* tile = Tile();
    ASSERT_NE(tile, nullptr);
    Script("activity/checkRewards_develop_v1", State(1, 3));
    const ordered_json down = {{"code", 500}, {"message", "down"}};
    // Five failures cover the three tries of the first wait and still leave one for the tap that
    // follows.
    Script("gameActivity/LoadAllRankReward", ordered_json::array({down, down, down, down, down}));
    tile->btnActivity->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    ASSERT_EQ(record().rewardClaimState, 1);
    // Sixteen steps of one second run just past the 15 s limit. Settling after each lets a failed
    // reply land before the next second, so the retries fall at 5 s and 10 s.
    for (int second = 0; second < 16; ++second) {
        Frames(1, 1.0);
        ASSERT_TRUE(testsupport::Settle());
    }
    EXPECT_EQ(Hits("gameActivity/LoadAllRankReward"), 3) << "sent at the tap, after 5 s and after 10 s";
    EXPECT_TRUE(tile->btnActivity->interactable());
    EXPECT_EQ(LastToast(), LocalizationHelper::GetWord("网络请求失败"));
    EXPECT_EQ(Settlement(), nullptr);

    Script("activity/checkRewards_develop_v1", State(1, 3));
    tile->btnActivity->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    // Three tries from the first wait plus one at the new tap. The given-up wait leaves nothing
    // behind that would block or double the new one.
    EXPECT_EQ(Hits("gameActivity/LoadAllRankReward"), 4) << "the next tap starts over";
}

class UI_IMActivityReward : public EntryFixture {
protected:
    ::UI_IMActivityReward* Open(int rank) {
        ::UI_IMActivityReward* screen = nullptr;
        UIMgr::TryAsyncOpen<::UI_IMActivityReward>(::UI_IMActivityReward::kUIName,
                                                   [&](::UI_IMActivityReward* s) { screen = s; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return screen != nullptr; }));
        // The callback counts closings, so a case can tell a screen that closed once from one that
        // never closed or closed twice.
        if (screen) screen->SetUp(rank, [this] { ++closed; });
        return screen;
    }
    // The event over and its settlement due on the server for this player.
    void Ended() {
        // The order matters: the login needs the event open to join a group, and only then does
        // the clock move 3601 s, one second past the end. The assertion leaves only this function,
        // so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        Period(3600);
        ASSERT_TRUE(LogIn());
        AdvanceClock(3601);
    }
    void ShopOpen(bool open) {
        // emplace puts in a new publish configuration with this flag set. SdkMgr is a singleton,
        // so TearDown removes it again for the next case.
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = open;
    }
    void TearDown() override {
        Fennick::SdkMgr::Instance()->remotePublishCfg.reset();
        EntryFixture::TearDown();
    }
    int closed = 0;
};

TEST_F(UI_IMActivityReward, NothingUnclaimedShowsEveryTipAndNoUpgrade) {
    RankTable(ordered_json::array());
    ShopOpen(true);
    // Pass level 0 has no level to collect, and the empty table has no band for rank 7, so all
    // three lists come out empty. The upgrade button stays hidden even though the shop is open.
    record().unlockBPLevel = 0;
    ::UI_IMActivityReward* screen = Open(7);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->txtRank->text(), LocalizationHelper::GetWord("您在此次活动中的排名为") + " 7");
    EXPECT_FALSE(Shown(screen->RewardGroup.get()));
    EXPECT_TRUE(Shown(screen->noRewardTip_Rank.get()));
    EXPECT_TRUE(Shown(screen->noRewardTip_Free.get()));
    EXPECT_TRUE(Shown(screen->noRewardTip_Gold.get()));
    EXPECT_FALSE(Shown(screen->btnUpgrade->gameObject()));
    EXPECT_TRUE(screen->freeConfigs.empty());
    EXPECT_TRUE(screen->goldConfigs.empty());
}

TEST_F(UI_IMActivityReward, LevelsOfOneKindMergeIntoOneCellInFirstSeenOrder) {
    RankTable(ordered_json::array({Band(3, "Diamond", "500")}));
    ShopOpen(true);
    record().unlockBPLevel = 2;  // free 50 + 80 diamonds; gold 150 diamonds and a giant card
    ::UI_IMActivityReward* screen = Open(2);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->normalIds, (std::vector<int>{1, 2}));
    // The free rewards of levels 1 and 2 add up to a single entry, 50 + 80 = 130 diamonds, and the
    // screen builds one cell for it.
    EXPECT_EQ(screen->freeConfigs, (std::vector<RewardConfig>{{GameRewardType::Diamond, 130}}));
    EXPECT_EQ(screen->freeRewardGroup->childCount(), 1);
    // The giant card is another kind, so it keeps its own entry, behind the diamonds because those
    // were met first.
    EXPECT_EQ(screen->goldConfigs,
              (std::vector<RewardConfig>{{GameRewardType::Diamond, 150}, {GameRewardType::Giant, 1, "3"}}));
    EXPECT_TRUE(Shown(screen->RewardGroup.get()));
    // Rank 2 falls in the band that reaches to rank 3, whose single reward gives one cell.
    EXPECT_EQ(screen->RewardGroup->transform()->childCount(), 1);
    EXPECT_TRUE(Shown(screen->goldMask.get()));
    EXPECT_TRUE(Shown(screen->btnUpgrade->gameObject()));
    Shot("UI_IMActivityReward");

    // Once level 1 is recorded as collected, a refresh leaves only level 2 and its 80 diamonds.
    record().bpRewardList = {1};
    screen->RefreshBPReward();
    EXPECT_EQ(screen->normalIds, (std::vector<int>{2}));
    EXPECT_EQ(screen->freeConfigs, (std::vector<RewardConfig>{{GameRewardType::Diamond, 80}}));
}

TEST_F(UI_IMActivityReward, AGoldPassBoughtWhileOpenLiftsTheMaskAndTheClaimMarksTheGoldLevels) {
    // This claim is answered by the server itself, so a settlement must really be due there;
    // setting the local claim state alone would not do.
    ASSERT_NO_FATAL_FAILURE(Ended());
    RankTable(ordered_json::array({Band(3, "Diamond", "500")}));
    ShopOpen(true);
    record().unlockBPLevel = 3;
    record().rewardClaimState = 1;
    ::UI_IMActivityReward* screen = Open(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Shown(screen->goldMask.get()));
    ASSERT_TRUE(Shown(screen->btnUpgrade->gameObject()));

    // The gold pass's pack handler, as the shop runs it for a bought order.
    ::PHandlerRegister handlers;
    handlers.RegiesterHandlers();
    const std::string fund =
        ConfigManager::Instance()->ShoppingConfig->getConfigByName(ShopProduct::活动发展基金)->getId();
    PurchaserHandler* handler = nullptr;
    // The registered handlers are searched by the product's configured id, so the purchase runs
    // the handler the shop would use and no copy made for the test.
    for (const auto& [id, h] : handlers.handlers())
        if (id == fund) handler = h.get();
    ASSERT_NE(handler, nullptr);
    OrderReward order;
    order.bagId = fund;
    handler->HandleOrder(order);
    EXPECT_TRUE(record().isGoldBP);
    // The mask and the upgrade button go while the screen stays open, so the purchase reaches it
    // without a reopen.
    EXPECT_FALSE(Shown(screen->goldMask.get()));
    EXPECT_FALSE(Shown(screen->btnUpgrade->gameObject()));
    ASSERT_NO_FATAL_FAILURE(Settled());

    screen->btnClaim->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_EQ(record().bpRewardList, (std::vector<int>{1, 2, 3}));
    // The gold levels are collected with the free ones because the pass turned gold before the
    // claim.
    EXPECT_EQ(record().bpGoldRewardList, (std::vector<int>{1, 2, 3}));
    int goldMarks = 0;
    for (const auto& c : im->sentCounters)
        if (c.text == "完成任务-黄金征战令") ++goldMarks;
    // One counter goes out for each gold level collected, here levels 1, 2 and 3.
    EXPECT_EQ(goldMarks, 3);
    EXPECT_EQ(closed, 0) << "the display is still up";
    ASSERT_TRUE(ConfirmRewardShow());
    // The screen closes from the reward display's confirmation, not from the claim's reply, and
    // reports it exactly once.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Settlement(), nullptr);
}

TEST_F(UI_IMActivityReward, ARefusedClaimGrantsMarksAndChangesNothing) {
    RankTable(ordered_json::array({Band(3, "Diamond", "500")}));
    record().unlockBPLevel = 2;
    record().rewardClaimState = 1;
    ::UI_IMActivityReward* screen = Open(2);
    ASSERT_NE(screen, nullptr);
    const long long diamonds = LedgerDiamonds();
    // The refusal is scripted, so this case needs no settlement due on the server.
    Script("gameActivity/getReward_v2", ordered_json::array({{{"code", 403}, {"message", "no"}}}));
    screen->btnClaim->onClick().Invoke();
    EXPECT_FALSE(screen->btnClaim->interactable());
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_TRUE(screen->btnClaim->interactable());
    // Level marks and claim state change only on success. A refused claim leaves both as they were
    // and the button usable, so the player can try again.
    EXPECT_TRUE(record().bpRewardList.empty());
    EXPECT_EQ(record().rewardClaimState, 1);
    EXPECT_EQ(LedgerDiamonds(), diamonds);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_RewardShow>(), nullptr);
    EXPECT_EQ(closed, 0);
}

// The rank's god card is chosen, then the claim's reply stalls past the time-out, a second press
// comes and the screen closes; the next start reads the records back. The chosen card, rank 1's
// server-kept band, the pass level's diamonds and its flag: each once.
TEST_F(UI_IMActivityReward, AClaimWhoseReplyStallsPaysTheChosenCardAndThePassOnceAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(Ended());
    RankTable(ordered_json::array({Band(3, "GodChoice", "1")}));
    record().unlockBPLevel = 1;  // its free reward: 50 diamonds
    record().rewardClaimState = 1;
    // The cards come from the save manager, since the picked card has to reach the store and be
    // read back after the restart.
    root->CardData = SaveDataMgr::Instance()->LoadPlayerData<CardData>();
    const long long diamonds = LedgerDiamonds();
    ::UI_IMActivityReward* screen = Open(1);
    ASSERT_NE(screen, nullptr);
    // A stall of 16 s outlasts the client's time-out, so the server's answer is lost to the first
    // try and the journal has to resend.
    Script("gameActivity/getReward_v2", ordered_json::array({{{"stallMs", 16000}}}));
    HoldReadBack();
    const int readBacks = Hits("user/getUserInfoCountry");
    screen->btnClaim->onClick().Invoke();
    UI_ChoiceCard* choice = nullptr;
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        choice = UIMgr::Instance()->FindUI<UI_ChoiceCard>();
        return choice && choice->gameObject()->activeInHierarchy();
    }));
    // The picked card is part of what the claim records, so neither a journal entry nor a request
    // may exist before the choice.
    EXPECT_TRUE(::ChangeJournal::All().empty()) << "nothing leaves before the card is chosen";
    const std::vector<std::string> ids = choice->CardIds();
    ASSERT_FALSE(ids.empty());
    const std::string picked = ids.front();
    choice->Pick(picked);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("gameActivity/getReward_v2") == 1; }));
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "kept before the request left";
    // The method is called directly, past the button, so it is the claim's own guard that must
    // turn the second press away.
    screen->ClaimAllReward();  // a second press while it is out
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);
    UIMgr::Instance()->DisposeUI(::UI_IMActivityReward::kUIName);
    // Both conditions count: the journal entry is settled and the player's data has been fetched
    // again since. The limit is raised to 40 because the stall alone takes 16 s.
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return ::ChangeJournal::All().empty() && Hits("user/getUserInfoCountry") > readBacks; }, 40));
    // The next start, on what the store committed.
    if (SaveDataMgr* live = SaveDataMgr::HeldInstance()) engine::Object::DestroyImmediate(live->gameObject());
    // The save manager is dropped before the records are loaded again; otherwise they could come
    // from memory and would prove nothing about the store.
    SaveDataMgr::ResetForTests();
    ::ChangeJournal::ResetForTests();
    root->CardData = SaveDataMgr::Instance()->LoadPlayerData<CardData>();
    root->IMActivityData = SaveDataMgr::Instance()->LoadPlayerData<IMActivityData>();
    ::ChangeJournal::Instance()->ResendOpen();
    EXPECT_TRUE(root->CardData->SuperCardDict.contains(picked));
    EXPECT_EQ(record().bpRewardList, (std::vector<int>{1}));
    EXPECT_EQ(closed, 0) << "the screen went before the reply";
    // Still two after the journal was asked to resend following the restart, so the settled claim
    // was not sent a third time.
    EXPECT_EQ(Hits("gameActivity/getReward_v2"), 2) << "the stalled try and its resend";
    // The scripted table promised a card, but the server pays rank 1 from its own band: 800 + 50 =
    // 850 diamonds.
    EXPECT_EQ(LedgerDiamonds(), diamonds + 850) << "rank 1's 800 and the pass level's 50";
    EXPECT_EQ(Direct("POST", "gameActivity/getReward_v2", {{"activityId", "3"}})["code"], 409)
        << "handed out";
}

// A rank that pays two copies of one god card: the first is the card, the second its chips;
// both are paid, once, and read back so after a restart.
TEST_F(UI_IMActivityReward, TwoCardsOfOneKindAreBothPaid) {
    ASSERT_NO_FATAL_FAILURE(Ended());
    root->CardData = SaveDataMgr::Instance()->LoadPlayerData<CardData>();
    ASSERT_FALSE(CardUtils::Instance()->GetGodCards().empty());
    // Any god card will do as long as the player does not own it yet; with an owned card both
    // copies would turn into chips.
    const auto& [id, card] = *CardUtils::Instance()->GetGodCards().begin();
    const ordered_json copy = {{"type", "God"}, {"amount", "1"}, {"param", id}};
    // The band reaches to rank 3 and so covers the player's rank 1. Its two entries are identical,
    // which is what a merge or a duplicate check could wrongly reduce to one.
    RankTable(ordered_json::array({{{"rank", 3}, {"list", {copy, copy}}}}));
    record().rewardClaimState = 1;
    ::UI_IMActivityReward* screen = Open(1);
    ASSERT_NE(screen, nullptr);
    screen->btnClaim->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }));
    // As the next start reads it.
    const std::shared_ptr<CardData> stored = testsupport::StoredRecord<CardData>();
    ASSERT_TRUE(stored->SuperCardDict.contains(id));
    // The chip count must equal one conversion at the card's initial level. It would be lower if
    // the second copy were dropped and higher if the reward were paid twice.
    EXPECT_EQ(stored->SuperCardDict.find(id)->second.chipCount,
              CardUtils::Instance()->GetGodCardConvertResult(card.initLevel).first)
        << "the second copy";
}

class UI_IMCheatPanel : public EntryFixture {
protected:
    ::UI_IMCheatPanel* Open() {
        ::UI_IMCheatPanel* panel = nullptr;
        UIMgr::TryAsyncOpen<::UI_IMCheatPanel>("", [&](::UI_IMCheatPanel* p) { panel = p; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return panel != nullptr; }));
        return panel;
    }
};

TEST_F(UI_IMCheatPanel, EveryCardOnceDropsThePendingDraws) {
    ::UI_IMCheatPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Shot("UI_IMCheatPanel");
    // Three draws wait for their result; the button must throw them away, not add them to the
    // cards it grants.
    record().tindelCardTempList = {{"a"}, {"b"}, {"c"}};
    record().tindelCardList.clear();
    panel->getAllTindel->onClick().Invoke();
    EXPECT_TRUE(record().tindelCardTempList.empty());
    // Without this an empty configuration would let the loop below pass without checking a card.
    ASSERT_FALSE(im->TindelConfig->itemList.empty());
    for (const IMTindelItem& kind : im->TindelConfig->itemList)
        EXPECT_EQ(im->CheckChipCount(kind.tindelId), 1) << kind.tindelId;
    for (const IMTindelCardInfo& card : record().tindelCardList)
        EXPECT_NE(card.tindelId, "a") << "no pending result was kept";
    // IsDitty is true while the record holds changes not yet written, so it shows that the grant
    // will be saved.
    EXPECT_TRUE(record().IsDitty());
}

TEST_F(UI_IMCheatPanel, EachGrantButtonAddsItsAmountAndSaves) {
    ::UI_IMCheatPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* name;
        engine::Button* button;
        // A pointer to member lets one loop check three different fields of the record.
        int IMActivityData::*field;
        int amount;
    } cases[] = {{"exp", panel->getExpPoint.get(), &IMActivityData::expPoint, 100},
                 {"tickets", panel->getTicket.get(), &IMActivityData::ticketCount, 10},
                 {"keys", panel->getKey.get(), &IMActivityData::keyCount, 5}};
    for (const auto& c : cases) {
        const int before = record().*c.field;
        // Writing first clears the unsaved mark, so the mark found after the press comes from this
        // button and not from the one before.
        SaveDataMgr::Instance()->WriteDirtyNow();
        c.button->onClick().Invoke();
        EXPECT_EQ(record().*c.field, before + c.amount) << c.name;
        EXPECT_TRUE(record().IsDitty()) << c.name;
    }
    record().keyCount = 77;
    panel->resetData->onClick().Invoke();
    // 77 was set only to differ from a new record's 0. record() is called again each time because
    // a reset may replace the object.
    EXPECT_EQ(record().keyCount, 0) << "a fresh record";
    panel->closeBtn->onClick().Invoke();
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_IMCheatPanel>(), nullptr);
}

TEST_F(UI_IMCheatPanel, OfflineTimeMovesTheLastTickBackADay) {
    ::UI_IMCheatPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const engine::DateTime last(2026, 3, 1, 12, 0, 0);
    record().lastTime = last;
    SaveDataMgr::Instance()->WriteDirtyNow();
    panel->addOfflineTime->onClick().Invoke();
    // 86400 s is one day; moving the last tick back makes the event see a day's absence without
    // touching any clock.
    EXPECT_EQ(record().lastTime, last.AddSeconds(-86400));
    EXPECT_TRUE(record().IsDitty());
}

class IMEntryRound : public EntryFixture {};

TEST_F(IMEntryRound, ATapEntersTheOpenEventAndAfterItsEndTheSettlementClaimsOnce) {
    Period(3600);
    ::ItemActivity_IM* tile = Tile();
    ASSERT_NE(tile, nullptr);
    tile->btnActivity->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return MainScreen() != nullptr; }));
    ASSERT_NE(MainScreen()->txtRank, nullptr);
    // The rank text is filled from the login's reply, so it also shows that the tap got as far as
    // the server.
    EXPECT_EQ(MainScreen()->txtRank->text(), "1") << "alone in the group so far";
    MainScreen()->Close(false);

    // A second player with a higher score takes first place.
    const std::string ownToken = Http::token;
    SignIn("open-im-b");
    // The second player has to join the group before a score of theirs can count in it.
    ASSERT_TRUE(LogIn());
    std::optional<bool> ok;
    im->SubmitIMActivityResult("3", {{"result", "1e6"}}, [&](bool r) { ok = r; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ok.has_value(); }));
    ASSERT_TRUE(*ok);
    // Without the first player's token back, the check and the claim below would be made for the
    // winner.
    Http::token = ownToken;

    AdvanceClock(3601);
    // The client's list counts down separately from the server's clock, so both have to be moved
    // past the 3600 s.
    ActivityManager::Instance()->CheckActivityTime(3601);
    // The local expiry sets the claim state before any request asks for it, so the dot can light
    // without a tap.
    EXPECT_EQ(record().rewardClaimState, 1) << "the list's expiry marks the reward";
    const long long diamonds = LedgerDiamonds();
    tile->btnActivity->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Settlement() != nullptr; }));
    ::UI_IMActivityReward* screen = Settlement();
    EXPECT_EQ(screen->curRank, 2);
    ASSERT_TRUE(Shown(screen->RewardGroup.get()));
    Shot("UI_IMActivityReward_round");
    screen->btnClaim->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    ASSERT_TRUE(ConfirmRewardShow());
    // Rank 2 pays 500. The claim state then goes from 1, waiting, to 2, collected.
    EXPECT_EQ(LedgerDiamonds(), diamonds + 500) << "the band of ranks 2 and 3";
    EXPECT_EQ(record().rewardClaimState, 2);
    EXPECT_TRUE(tile->btnActivity->interactable());
    ASSERT_FALSE(im->sentCounters.empty());
    EXPECT_EQ(im->sentCounters.back().type, "结算");
    // The last counter sent is the settlement's, and its value is the final rank.
    EXPECT_EQ(im->sentCounters.back().value, 2);

    // The second claim goes to the event manager without the screen, so the refusal does not
    // depend on a button being locked.
    std::optional<bool> again;
    ::IMActivityManager::ReceiveIMRankReward("3", [&](bool r) { again = r; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return again.has_value(); }));
    EXPECT_FALSE(*again) << "claimed already";
}

}  // namespace im_entry_test
