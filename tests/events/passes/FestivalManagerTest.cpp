// The seasonal passes' shared model against a devserver's activity list: points from the daily
// chests while the pass may be entered, the level rules with and without the gold pass, and
// collecting everything at once.
#include "events/passes/FestivalManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PrefabLoader.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/ChristmasData.h"
#include "events/passes/FestivalData.h"
#include "events/passes/HalloweenManager.h"
#include "events/passes/ItemActivity_Festival.h"
#include "events/passes/UI_FestivalBattlePass.h"
#include "events/passes/UI_HalloweenBattlePass.h"
#include "hub/UI_Main.h"
#include "net/ChangeJournal.h"
#include "platform/SdkMgr.h"
#include "shop/Purchaser.h"
#include "shop/RechargeTip.h"
#include "support/GameServerFixture.h"
#include "support/RequestLog.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips.h"

namespace festival_manager_test {

using nlohmann::ordered_json;

// Thresholds 10, 25, 45: free diamonds and iron, gold diamonds.
inline std::shared_ptr<NewYearBattlePassReward> SmallTable() {
    // A new table is built on each call, so a test may edit its manager's table without touching
    // the next test's.
    auto table = std::make_shared<NewYearBattlePassReward>();
    table->level = {1, 2, 3};
    table->type_free = {"Diamond", "Iron", "Diamond"};
    table->num_free = {10, 20, 30};
    table->param_free = {"", "", ""};
    table->type_gold = {"Diamond", "Diamond", "Diamond"};
    table->num_gold = {40, 50, 60};
    table->param_gold = {"", "", ""};
    // These are running totals, not steps: a score of 30 displays as 5/20, because 30 - 25 = 5 and
    // 45 - 25 = 20.
    table->exp = {10, 25, 45};
    return table;
}

// The fixture has the same name as the class under test, so in this namespace a plain
// FestivalManager means the fixture and the real manager must be written ::FestivalManager. The
// same holds for the two fixtures derived from it.
class FestivalManager : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so it is checked
        // here before anything builds on the signed-in session.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        SignIn("open-festival-a");
        Forget();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Both records start empty, with no points and no collected levels. They are plain objects
        // that were not loaded through SaveDataMgr; the stalled-grant test swaps in a loaded one
        // because it reads the record back from the store.
        root->_festivalData = std::make_shared<FestivalData>();
        root->_christmasData = std::make_shared<ChristmasData>();
        // This has to follow Forget, which resets the manager that receives the table. Only the
        // New-Year manager gets the small table; the Christmas twin keeps its authored one.
        mgr()->BattleRewardConfig = SmallTable();
    }
    void TearDown() override {
        Forget();
        GameServerFixture::TearDown();
    }
    // Runs at both ends of a test, so neither an activity list nor a manager's cached levels reach
    // the next one. It touches singletons only and therefore works even when SetUp returned before
    // root was set.
    static void Forget() {
        ::ActivityManager::ResetForTests();
        ::FestivalManager::ResetForTests();
        ::HalloweenManager::ResetForTests();
    }
    // The token is read at the time of the call, so direct requests such as the one in Diamonds()
    // speak for the player who is signed in at that moment.
    std::string DirectAuthorization() const override { return "Game-" + ::Http::token; }

    ::FestivalManager* mgr() { return ::FestivalManager::Instance(); }
    // Goes through root each time, so it follows a record that a test swaps in. A reference kept
    // from before such a swap would still point at the old record.
    FestivalData& record() { return *root->_festivalData; }
    // Appends straight to the list, so a pass found here needs no fetch. Both times are what is
    // left from now: (0, 3600) is open, (0, 0) has ended and (10, 100) has not opened yet. An id
    // put twice would be listed twice.
    void Put(const std::string& id, float openIn, float expireIn) {
        auto entity = std::make_shared<GameActivityEntity>();
        entity->id = id;
        entity->openExpireTime = openIn;
        entity->expireTime = expireIn;
        ::ActivityManager::Instance()->ActivityDatas.push_back(entity);
    }
    // Claims daily chest `index` and lets any fetch answer.
    void Chest(engine::Transform* chest, int index) {
        mgr()->AddBattlePassScoreInDailyTreasure(chest, index);
        // When the activity is not listed, the point can only be added after the fetched list
        // arrives, so callers check the score after this wait.
        EXPECT_TRUE(testsupport::Settle());
    }

    // Not owned here: the component belongs to its GameObject. It stays null if SetUp returns
    // early, and gtest then skips the test body.
    GameManager* root = nullptr;
};

TEST_F(FestivalManager, AChestOfAnOpenPassAddsItsPointAndFliesOneIcon) {
    ::UI_Main* main = UIMgr::Instance()->OpenUI<::UI_Main>();
    // The main screen must be up first, because its Bar_World is the target that the flying icon
    // is compared with below.
    ASSERT_NE(main, nullptr);
    Frames(2);
    Put("8", 0, 3600);
    auto chest = engine::GameObject::Create("chest");
    chest->transform()->SetParent(main->transform(), false);
    chest->transform()->position({120, -40, 0});
    // Clears the flag so that the IsDitty() check below can only be satisfied by the chest's own
    // change.
    record().ResetDirty();

    Chest(chest->transform(), 2);
    EXPECT_EQ(record().battlePassScore, 1);
    EXPECT_TRUE(record().IsDitty());
    // Fatal on purpose, since the next line takes element 0.
    ASSERT_EQ(root->AwardEffects().size(), 1u);
    const auto& fly = root->AwardEffects()[0];
    EXPECT_EQ(fly.templatePath, "Prefabs/Item/HalloweenScore");
    EXPECT_EQ(fly.num, 1);
    EXPECT_EQ(fly.siblingIndex, 100);
    EXPECT_FLOAT_EQ(fly.duration, 0.3f);
    EXPECT_TRUE(fly.autoState && fly.mask);
    EXPECT_FLOAT_EQ(fly.targetPos.x, main->Bar_World->transform()->position().x);

    Chest(nullptr, 0);
    EXPECT_EQ(record().battlePassScore, 2) << "without a chest nothing flies, the point still counts";
    EXPECT_EQ(root->AwardEffects().size(), 1u);
}

// Once a pass has ended, a chest counts only as long as a reached reward is uncollected. The gold
// pass is not owned here, so only free rewards matter.
TEST_F(FestivalManager, AnEndedPassEarnsOnlyWhileItHoldsRewards) {
    Put("8", 0, 0);
    // 25 points reach levels 1 and 2 (thresholds 10 and 25), which leaves two free rewards open
    // when the first chest is claimed.
    record().battlePassScore = 25;
    Chest(nullptr, 0);
    EXPECT_EQ(record().battlePassScore, 26) << "two free rewards wait";
    // Collecting both free rewards removes the reason to accept points, so the next chest leaves
    // the score at 26.
    mgr()->GainAllReward();
    EXPECT_EQ(record().gainNormalRewardLevel, (std::vector<int>{1, 2}));
    Chest(nullptr, 1);
    EXPECT_EQ(record().battlePassScore, 26) << "nothing left to collect";

    Put("7", 10, 100);  // the Christmas twin: not yet open, nothing to collect
    ::HalloweenManager::Instance()->AddBattlePassScoreInDailyTreasure(nullptr, 0);
    EXPECT_TRUE(testsupport::Settle());
    EXPECT_EQ(root->_christmasData->battlePassScore, 0);
}

TEST_F(FestivalManager, AMissingActivityIsFetchedOnceAndThenAddsNothing) {
    testsupport::RequestLogOn log;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the chest triggers a fetch. The list holds only another id, and the pass stays
    // unknown after the answer.
    std::ofstream(DataDir().path() / "activities.json")
        << ordered_json::array({{{"id", "5"}, {"expireTime", 9}}});
    Chest(nullptr, 0);
    EXPECT_EQ(testsupport::PostedBodies("activity/aliveActivity_v1").size(), 1u);
    EXPECT_EQ(record().battlePassScore, 0);

    std::ofstream(DataDir().path() / "activities.json")
        << ordered_json::array({{{"id", "8"}, {"expireTime", 9}}});
    // The earlier miss is not remembered: the pass is still unlisted, so this chest asks again,
    // finds id 8 and adds the point after the answer.
    Chest(nullptr, 0);
    EXPECT_EQ(record().battlePassScore, 1) << "found by the second fetch";
    Chest(nullptr, 0);
    EXPECT_EQ(testsupport::PostedBodies("activity/aliveActivity_v1").size(), 2u) << "listed now: no fetch";
}

TEST_F(FestivalManager, LevelsAreReachedAtTheirExpAndGoldNeedsThePass) {
    const auto* top = mgr()->GetBPInfoByLevel(3);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->score, 45);
    EXPECT_EQ(top->normalReward, RewardConfig(GameRewardType::Diamond, 30));
    // Compares pointers, not contents: a second lookup must return the same object rather than
    // build another.
    EXPECT_EQ(mgr()->GetBPInfoByLevel(3), top) << "cached";
    // Emptied first so that the message found below comes from the lookup of level 4, one past the
    // table's end.
    engine::Debug::ClearCapture();
    EXPECT_EQ(mgr()->GetBPInfoByLevel(4), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("等级超出范围"));
    EXPECT_EQ(mgr()->GetBPMaxLevel(), 3);

    // 24 is one short of level 2's threshold of 25, so together with the next score it pins the
    // comparison as "at least", not "more than".
    record().battlePassScore = 24;
    EXPECT_TRUE(mgr()->CanRewardGet(1, false));
    EXPECT_FALSE(mgr()->CanRewardGet(2, false));
    record().battlePassScore = 25;
    EXPECT_TRUE(mgr()->CanRewardGet(2, false)) << "a score equal to exp reaches the level";

    // With both reached free rewards marked as collected, only gold ones remain, which isolates
    // the effect of owning the pass.
    record().gainNormalRewardLevel = {1, 2};
    EXPECT_FALSE(mgr()->HaveCanGainRewards()) << "the gold rewards need the pass";
    EXPECT_FALSE(mgr()->CanRewardGet(1, true));
    // Buying the pass opens the gold rewards of levels already reached: at 25 points these are
    // levels 1 and 2, while level 3 still needs 45.
    mgr()->OnBattlePassBought();
    EXPECT_TRUE(record().isGoldBattlePass);
    EXPECT_TRUE(mgr()->HaveCanGainRewards());
    EXPECT_TRUE(mgr()->CanRewardGet(1, true));
    EXPECT_TRUE(mgr()->CanRewardGet(2, true));
    EXPECT_FALSE(mgr()->CanRewardGet(3, true));
    // Level 2 is collected while gold level 1 is still open, so rewards need not be taken in
    // order.
    mgr()->GainReward(2, true);
    EXPECT_TRUE(mgr()->IsRewardGot(2, true));
    EXPECT_FALSE(mgr()->IsRewardGot(3, false));
}

TEST_F(FestivalManager, GainAllRewardCollectsEveryReachedRewardAtOnce) {
    record().battlePassScore = 30;
    record().isGoldBattlePass = true;
    // Score 30 reaches levels 1 and 2, which makes four rewards. Gold level 1 is already taken, so
    // three are left: free 1, free 2 and gold 2. That is the count the reward screen must show.
    record().gainGoldRewardLevel = {1};
    testsupport::RequestLogOn log;
    mgr()->GainAllReward();
    EXPECT_EQ(record().gainNormalRewardLevel, (std::vector<int>{1, 2}));
    EXPECT_EQ(record().gainGoldRewardLevel, (std::vector<int>{1, 2}));
    EXPECT_TRUE(testsupport::Settle());
    Frames(2);
    // Read only after Settle, since the request goes out asynchronously. The last body is the one
    // inspected, so the list must not be empty.
    const auto bodies = testsupport::PostedBodies("user/updateUserInfoCountry");
    ASSERT_FALSE(bodies.empty());
    EXPECT_NE(bodies.back().find("FestivalBP"), std::string::npos) << "the New-Year pass's own label";
    EXPECT_EQ(bodies.back().find("HalloweenBP"), std::string::npos) << "not counted under the Christmas pass";
    auto* show = UIMgr::Instance()->FindUI<UI_RewardShow>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->curRewardList.size(), 3u);
    EXPECT_FALSE(mgr()->HaveCanGainRewards());

    // The first reward screen is removed at once, so a screen found after the second call could
    // only be a new one.
    engine::Object::DestroyImmediate(show->gameObject());
    record().ResetDirty();
    // The log also holds the first collection's requests, so the second call is judged by the
    // count staying the same, not by it being zero.
    const size_t sent = testsupport::PostedBodies("user/updateUserInfoCountry").size();
    mgr()->GainAllReward();
    Frames(5);
    EXPECT_FALSE(record().IsDitty()) << "nothing collectable changes nothing";
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_RewardShow>(), nullptr);
    EXPECT_EQ(testsupport::PostedBodies("user/updateUserInfoCountry").size(), sent);
}

class UI_FestivalBattlePass : public FestivalManager {
protected:
    ::UI_FestivalBattlePass* Open() {
        ::UI_FestivalBattlePass* screen = UIMgr::Instance()->OpenUI<::UI_FestivalBattlePass>();
        // gtest's fatal ASSERT macros cannot be used in a function that returns a value. A null
        // screen is therefore only recorded here, and callers assert on the result before using
        // it.
        EXPECT_NE(screen, nullptr);
        Frames(6);
        EXPECT_TRUE(screen && screen->RowsBuilt());
        return screen;
    }
    // Asks the server for the balance rather than reading a local copy, so it shows what was
    // really booked. A missing field gives -1, which cannot be mistaken for an empty balance.
    int Diamonds() { return Direct("GET", "user/getUserInfoCountry")["data"].value("diamond", -1); }
};

TEST_F(UI_FestivalBattlePass, TheProgressAndTheBuyButtonFollowTheScore) {
    // Buying a level costs 40 diamonds per missing point: from 0 to 10 is 400, from 30 to 45 is
    // 600. At 30 the bar is 5/20 = 0.25 full. At the top score the labels stay at 2 and 3, the bar
    // is full and the button is hidden.
    const struct {
        int score;
        const char *cur, *next, *text;
        float fill;
        int buyRow, cost;  ///< 0: no button
    } cases[] = {{0, "0", "1", "0/10", 0, 1, 400},
                 {30, "2", "3", "5/20", 0.25f, 3, 600},
                 {45, "2", "3", "45", 1, 0, 0}};
    for (const auto& c : cases) {
        record().battlePassScore = c.score;
        ::UI_FestivalBattlePass* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->curLevelText->text(), c.cur) << c.score;
        EXPECT_EQ(screen->nextLevelText->text(), c.next) << c.score;
        EXPECT_EQ(screen->scoreText->text(), c.text) << c.score;
        EXPECT_FLOAT_EQ(screen->scoreProgress->fillAmount(), c.fill) << c.score;
        // Checked before the rows are indexed below. buyRow counts from 1, hence the -1 there.
        ASSERT_EQ(screen->rewardItemList.size(), 3u);
        EXPECT_EQ(screen->buyLevelBtn->gameObject()->activeSelf(), c.buyRow != 0) << c.score;
        if (c.buyRow) {
            EXPECT_EQ(screen->buyLevelCost, c.cost);
            // There is one buy button, moved under the level label of the next row to reach: row 1
            // at score 0, row 3 at score 30.
            EXPECT_EQ(screen->buyLevelBtn->transform()->parent(),
                      screen->rewardItemList[c.buyRow - 1]->level_txt->transform());
            EXPECT_EQ(screen->buyLevelBtn->transform()->GetChild(0)->GetComponent<engine::Text>()->text(),
                      std::to_string(c.cost));
        }
        if (c.score == 0) testsupport::Shot(*runtime, "UI_FestivalBattlePass");
        // Each case closes its screen so that the next Open() builds a new one from the new score.
        screen->closeBtn->onClick().Invoke();
        Frames(2);
        EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_FestivalBattlePass>(), nullptr) << "disposed";
    }
}

TEST_F(UI_FestivalBattlePass, TheGoldPassIsSoldUntilItIsOwnedWhileTheShopIsOpen) {
    engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
    // The bag supplies both things checked below: its exp appears as "+680" in the recharge tip,
    // and its id is what the refused order names.
    GiftBag bag;
    bag.bagName = "元旦征战令";
    bag.bagId = "battlepass_newyear";
    bag.exp = 680;
    ::Purchaser::SetGiftBagsForTests({bag});
    // The button needs an open shop and a pass not yet owned; failing either one hides it.
    const struct {
        bool shopOpen, owned, shown;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shop " << c.shopOpen << " owned " << c.owned);
        // emplace() replaces the whole remote configuration with a default one, and then only the
        // shopping switch is set, so nothing carries over from the previous case.
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = c.shopOpen;
        record().isGoldBattlePass = c.owned;
        ::UI_FestivalBattlePass* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->upgradeBtn->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(screen->rechargeTip->GetComponent<RechargeTip>()->tvTip->text(), "+680");
            EXPECT_EQ(screen->additionText->text(), LocalizationHelper::GetWord("ShopAddition", ""));
            // The store is not up here: the order is refused at once, naming the pass's product.
            std::string ordered;
            Fennick::EventManager* bus = Fennick::EventManager::Instance();
            // The handler writes to a local variable, so it must be removed before that variable
            // goes out of scope. The refusal arrives during the click itself, so no frames are
            // needed in between.
            auto heard = bus->RegisterEvent("NotifyBuyFailed", [&](const std::string& id) { ordered = id; });
            screen->upgradeBtn->onClick().Invoke();
            bus->RemoveEvent(heard);
            EXPECT_EQ(ordered, "battlepass_newyear");
        }
        screen->closeBtn->onClick().Invoke();
        Frames(2);
    }
    ::Purchaser::ResetForTests();
}

TEST_F(UI_FestivalBattlePass, SlotsShowTheirKindAndAGoldSlotWaitsForThePass) {
    // The table is changed before the screen opens, because the slots are drawn from it. The kind
    // and the parameter together select the text checked below, Decorate_spring_des.
    mgr()->BattleRewardConfig->type_free[1] = "Decorate";
    mgr()->BattleRewardConfig->param_free[1] = "spring";
    mgr()->BattleRewardConfig->type_free[2] = "Coin";
    // 10 points reach level 1 only. Row 2 is therefore not collectable and a click on it opens the
    // detail, while row 1 has a free reward ready.
    record().battlePassScore = 10;
    ::UI_FestivalBattlePass* screen = Open();
    ASSERT_NE(screen, nullptr);
    SeasonalBPRewardItem& row2 = *screen->rewardItemList[1];
    EXPECT_FALSE(row2.freeSlot.amount_txt->gameObject()->activeSelf()) << "a decoration has no amount";
    EXPECT_NE(screen->rewardItemList[2]->freeSlot.amount_txt->text().find("30"), std::string::npos);
    row2.freeSlot.reward_btn->onClick().Invoke();
    Frames(2);
    auto* tips = UIMgr::Instance()->FindUI<UI_RewardTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->des_txt->text(), LocalizationHelper::GetWord("Decorate_spring_des"));

    SeasonalBPRewardItem& row1 = *screen->rewardItemList[0];
    EXPECT_TRUE(row1.goldSlot.lock_img->activeSelf());
    EXPECT_FALSE(row1.goldSlot.redPoint->activeSelf());
    EXPECT_TRUE(row1.freeSlot.redPoint->activeSelf());
    // Level 1 is reached, but without the pass its gold slot must not collect. The record staying
    // empty shows that the click took the other path.
    row1.goldSlot.reward_btn->onClick().Invoke();
    Frames(2);
    EXPECT_TRUE(record().gainGoldRewardLevel.empty()) << "the detail, not a collect";
    EXPECT_NE(UIMgr::Instance()->FindUI<UI_RewardTips>(), nullptr);
    EXPECT_TRUE(screen->claimBtn->gameObject()->activeSelf());

    // No frames run between this call and the checks, so the open screen has to be redrawn within
    // the call itself.
    mgr()->OnBattlePassBought();
    EXPECT_FALSE(row1.goldSlot.lock_img->activeSelf()) << "the manager redraws the open screen";
    EXPECT_TRUE(row1.goldSlot.redPoint->activeSelf());
}

TEST_F(UI_FestivalBattlePass, ACollectedSlotAndABoughtLevelGoThroughTheLedger) {
    testsupport::RequestLogOn log;
    // Level 1 is reached and level 2 is one point away, so this score serves both halves of the
    // test: two slots to collect, then the cheapest possible level to buy.
    record().battlePassScore = 24;
    record().isGoldBattlePass = true;
    const int before = Diamonds();
    ::UI_FestivalBattlePass* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->rewardItemList[0]->freeSlot.reward_btn->onClick().Invoke();
    screen->rewardItemList[0]->goldSlot.reward_btn->onClick().Invoke();
    EXPECT_TRUE(testsupport::Settle());
    EXPECT_EQ(record().gainNormalRewardLevel, (std::vector<int>{1}));
    EXPECT_TRUE(screen->rewardItemList[0]->freeSlot.tick_img->activeSelf());
    // Level 1 pays 10 free and 40 gold diamonds, 50 in total.
    EXPECT_EQ(Diamonds(), before + 50);
    const auto grants = testsupport::PostedBodies("user/updateUserInfoCountry");
    ASSERT_EQ(grants.size(), 2u) << "one request per collected slot";
    EXPECT_NE(grants[0].find("FestivalBP"), std::string::npos);

    ASSERT_TRUE(screen->buyLevelBtn->gameObject()->activeSelf());
    EXPECT_EQ(screen->buyLevelCost, 40) << "one missing point";
    // The next update request is answered with a server error. This is set after the two grants
    // have settled, so it hits the payment and not them.
    Script("user/updateUserInfoCountry", ordered_json::array({{{"code", 500}}}));
    screen->buyLevelBtn->onClick().Invoke();
    Frames(3);
    auto* dialog = UIMgr::Instance()->FindUI<::UI_Festival_BP_BuyLevel>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->LowLevelText->text(), "1");
    EXPECT_EQ(dialog->HighLevelText->text(), "2");
    EXPECT_EQ(dialog->CostText->text(), "40");
    testsupport::Shot(*runtime, "UI_Festival_BP_BuyLevel");
    // The button is checked right after the click, before anything is pumped, so it has to be
    // disabled inside the handler. It comes back once the failed answer is in.
    dialog->ConfirmBtn->onClick().Invoke();
    EXPECT_FALSE(dialog->ConfirmBtn->interactable()) << "while the payment runs";
    EXPECT_TRUE(testsupport::Settle());
    EXPECT_EQ(record().battlePassScore, 24) << "a failed payment leaves the points";
    ASSERT_EQ(UIMgr::Instance()->FindUI<::UI_Festival_BP_BuyLevel>(), dialog);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->ConfirmBtn->interactable());
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "a server error keeps the payment open";

    // The first payment's entry is still open, so confirming again must neither add a second entry
    // nor send the price twice. Points and diamonds stay where they were.
    dialog->ConfirmBtn->onClick().Invoke();  // while it is open: no second payment
    EXPECT_TRUE(testsupport::Settle());
    EXPECT_EQ(::ChangeJournal::All().size(), 1u);
    EXPECT_EQ(record().battlePassScore, 24);
    EXPECT_EQ(Diamonds(), before + 50);
    // Cancelling closes the purchase for the player only; the open journal entry survives and is
    // what gets resent next.
    dialog->CancelBtn->onClick().Invoke();

    // The next start sends it again: paid, and its points added, once.
    ::ChangeJournal::Instance()->ResendOpen();
    EXPECT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_TRUE(::ChangeJournal::All().empty());
    EXPECT_EQ(record().battlePassScore, 25);
    // The 50 diamonds from the slots minus the 40 for the level leave 10. The added point brings
    // 24 to 25, which is exactly level 2.
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_EQ(screen->curLevelText->text(), "2");
}

// The slot's ledger grant stalls past the time-out: its flag was committed with the grant's
// entry, so a start before the answer finds the slot collected, and the diamonds come once.
TEST_F(UI_FestivalBattlePass, ASlotWhoseGrantStallsIsFlaggedInTheGrantsCommitAndPaidOnce) {
    root->_festivalData = SaveDataMgr::Instance()->LoadPlayerData<FestivalData>();  // kept in the store
    record().battlePassScore = 24;
    const int before = Diamonds();
    ::UI_FestivalBattlePass* screen = Open();
    ASSERT_NE(screen, nullptr);
    Script("user/updateUserInfoCountry", ordered_json::array({{{"stallMs", 16000}}}));
    screen->rewardItemList[0]->freeSlot.reward_btn->onClick().Invoke();
    // Waits until the server has received the grant, so the steps below run while its reply is
    // still out.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("user/updateUserInfoCountry") == 1; }));
    // The slot already counts as collected, so this click must not start a second grant; the
    // single journal entry confirms it.
    screen->rewardItemList[0]->freeSlot.reward_btn->onClick().Invoke();  // now its tips
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);
    // What the next start would read, while the reply is out.
    if (SaveDataMgr* live = SaveDataMgr::HeldInstance()) engine::Object::DestroyImmediate(live->gameObject());
    // Dropping the save manager forces the next load to read the store instead of an instance in
    // memory, as a real restart would.
    SaveDataMgr::ResetForTests();
    EXPECT_EQ(SaveDataMgr::Instance()->LoadPlayerData<FestivalData>()->gainNormalRewardLevel,
              (std::vector<int>{1}));
    // The entry leaves the journal only when the grant is confirmed, so an empty journal marks the
    // end of the resend.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ::ChangeJournal::All().empty(); }, 40));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Diamonds(), before + 10) << "level 1's free diamonds, once";
    // Two requests reach the server but the balance rises by 10 only, so the resend must be
    // recognised as the same grant.
    EXPECT_EQ(Hits("user/updateUserInfoCountry"), 2) << "the stalled try and its resend";
    EXPECT_EQ(record().gainNormalRewardLevel, (std::vector<int>{1}));
}

class ItemActivity_Festival : public FestivalManager {};

TEST_F(ItemActivity_Festival, AnOldClientIsToldToUpdateAndTheCheatButtonNeedsTheSwitch) {
    UIMgr::Instance();  // registers the screen components
    auto world = engine::PrefabLoader::Load("Prefabs/UI/UI_World");
    ASSERT_NE(world, nullptr);
    engine::Transform* found = world->transform()->Find("Scroll/Viewport/Content/newYearEntrance");
    ASSERT_NE(found, nullptr);
    // The tile is tested as a copy under the live UI root, which leaves the loaded prefab
    // unchanged.
    engine::GameObject* copy =
        engine::Instantiate(found->gameObject(), UIMgr::Instance()->UIRoot->transform());
    copy->SetActive(true);
    auto* tile = copy->GetComponent<::ItemActivity_Festival>();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->id, "8");
    Put("8", 0, 3600);
    ::ActivityManager::Instance()->GetActivityByID("8")->minVersion = "9.0.0";
    ConfigManager::GetConfig()->openCheatButton = false;
    // SetUp applies the cheat switch to the button, so it is called again below after the switch
    // changes.
    tile->SetUp();
    EXPECT_FALSE(tile->cheatBtn->gameObject()->activeSelf());
    // Starts the count from zero, so the one popup found below belongs to this click.
    Utils::ClearAllPopups();
    tile->btnActivity->onClick().Invoke();
    Frames(3);
    EXPECT_EQ(Utils::popupsList.size(), 1u);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_FestivalBattlePass>(), nullptr);

    ::ActivityManager::Instance()->GetActivityByID("8")->minVersion = "1.0.0";
    ConfigManager::GetConfig()->openCheatButton = true;
    tile->SetUp();
    EXPECT_TRUE(tile->cheatBtn->gameObject()->activeSelf());
    tile->btnActivity->onClick().Invoke();
    EXPECT_TRUE(testsupport::Settle());
    Frames(3);
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_FestivalBattlePass>(), nullptr);
    EXPECT_TRUE(tile->btnActivity->interactable());
    // The switch lives in the shared configuration, which Forget() does not reset, so it is put
    // back by hand for later tests.
    ConfigManager::GetConfig()->openCheatButton = false;
}

}  // namespace festival_manager_test

namespace festival_manager_test {

TEST_F(UI_FestivalBattlePass, TheChristmasTwinOpensOnItsOwnTable) {
    // The authored table gives 2/5 at 12 points, so the level in progress runs from 10 to 15.
    // Three points are missing, and at 40 diamonds a point the next level costs 120.
    root->_christmasData->battlePassScore = 12;
    ::UI_HalloweenBattlePass* screen = UIMgr::Instance()->OpenUI<::UI_HalloweenBattlePass>();
    ASSERT_NE(screen, nullptr);
    // Longer than the wait in Open(), as this table has ten rows to build instead of three.
    Frames(14);
    ASSERT_TRUE(screen->RowsBuilt());
    EXPECT_EQ(screen->rewardItemList.size(), 10u) << "the authored table";
    EXPECT_EQ(screen->scoreText->text(), "2/5");
    EXPECT_EQ(screen->buyLevelCost, 3 * 40);
    testsupport::Shot(*runtime, "UI_HalloweenBattlePass");
    screen->closeBtn->onClick().Invoke();
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_HalloweenBattlePass>(), nullptr) << "closed and destroyed";
}

}  // namespace festival_manager_test
