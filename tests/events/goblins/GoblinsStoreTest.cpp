// The Goblins store: its tabs, the fund pass's progress, claims and cells, the gift tab's normal
// and purchase rows, the reward popup, the turntable's draw, stake and spin, and the HUD's ways
// in. Pictures of each screen when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "GoblinsManagerFixture.h"
#include "core/GameUtils.h"
#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "engine/ui/UiRoot.h"
#include "events/goblins/UI_Goblins_RewardPanel.h"
#include "events/goblins/UI_Goblins_StorePanel.h"
#include "events/goblins/UI_Goblins_Store_FundPanel.h"
#include "events/goblins/UI_Goblins_Store_GiftPanel.h"
#include "events/goblins/UI_Goblins_TreasureInfoPanel.h"
#include "events/goblins/UI_Goblins_TurntablePanel.h"
#include "shop/PHandlerRegister.h"
#include "shop/Purchaser.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips.h"

namespace goblins_store_test {

using goblins_test::GoblinsFixture;

// Null stands for both a screen that was never made and one that is hidden. Tests that must tell
// the two apart ask ContainUI as well.
template <class T>
T* Shown(const std::string& name) {
    T* ui = UIMgr::Find<T>(name);
    return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
}

// Looks at the object's own flag only, so a part of a hidden tab can still count as active. A null
// part counts as inactive.
bool Active(engine::Component* part) {
    return part && part->gameObject()->activeSelf();
}

// Sets up a ready store with three known packs, so tests can open screens and complete purchases
// without a server. Scores, packs and completions are fed in by hand through the helpers below.
class StoreFixture : public GoblinsFixture {
protected:
    void SetUp() override {
        GoblinsFixture::SetUp();
        // Must come before GoblinBags, which reads the product configuration to find each pack's
        // store id.
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        engine::UiRoot::Create();
        UIMgr::Instance();
        Field(6, 5);
        ext = ::GoblinsExtManager::Instance();
        ::Purchaser::ResetForTests();
        ::Purchaser::SetStoreState(true, false);
        ::Purchaser::SetGiftBagsForTests(GoblinBags());
    }
    void TearDown() override {
        ::Purchaser::ResetForTests();
        GoblinsFixture::TearDown();
    }
    // The event's three packs as the server lists them, in an order of its own.
    std::vector<GiftBag> GoblinBags() {
        std::vector<GiftBag> bags;
        // The reverse of the order in which the rows must appear, so a tab that merely copied the
        // store's list would fail the order check.
        for (const char* name : {"转盘券x20", "建筑产出翻倍", "士兵双倍伤害"}) {
            const ProductConfig* p = ConfigManager::Instance()->ShoppingConfig->getConfigByName(name);
            EXPECT_NE(p, nullptr) << name;
            // A missing product is reported above and left out, so the other packs are still
            // listed.
            if (!p) continue;
            GiftBag bag;
            bag.bagId = p->iOSId;
            bag.bagName = name;
            // With a limit of one, a single recorded purchase already puts a pack at its limit.
            bag.buyLimit = 1;
            bags.push_back(bag);
        }
        return bags;
    }
    // The score travels as text in whole numbers: 12.9 becomes "12". The player info is replaced
    // entirely, with only this field filled in.
    void Score(double s) {
        IMActivityPlayerInfo info;
        info.detail = std::to_string(static_cast<long long>(s));
        ext->PlayerInfo = info;
    }
    ::UI_Goblins_StorePanel* OpenStore() {
        // Opening is asynchronous, hence the wait before the panel is looked up. The result is
        // null if it still isn't showing.
        UIMgr::TryAsyncOpen<::UI_Goblins_StorePanel>(::UI_Goblins_StorePanel::kUIName);
        Seconds(0.3);
        return Shown<::UI_Goblins_StorePanel>(::UI_Goblins_StorePanel::kUIName);
    }
    ::UI_Goblins_Store_FundPanel* OpenFund() {
        ::UI_Goblins_StorePanel* store = OpenStore();
        if (!store) return nullptr;
        // The store opens on its gift tab, so the fund tab has to be chosen; OpenGifts can do
        // without this step.
        store->OpenBattlePassPanel();
        Seconds(0.3);
        return ::UI_Goblins_Store_FundPanel::Live();
    }
    ::UI_Goblins_Store_GiftPanel* OpenGifts() {
        if (!OpenStore()) return nullptr;
        return ::UI_Goblins_Store_GiftPanel::Live();
    }
    // The pack's completion as the shop hands it to its handler.
    static void Complete(const std::string& bagId, const std::string& bagName) {
        // Goes straight to the registered handlers, passing over payment and receipt. The order
        // carries only the id and the name, so whatever is granted comes from the handler.
        OrderReward order;
        order.bagId = bagId;
        order.bagName = bagName;
        ::Purchaser::pHandlers().HandleOrder(order);
    }
    static ::UI_RewardShow* RewardShow() {
        return Shown<::UI_RewardShow>(UIMgr::GetUIName<::UI_RewardShow>());
    }
    // Counts the logged events whose `bePro` equals the name exactly. Lines pile up over a test,
    // so clear them before the action to be counted.
    int Counted(const std::string& pro) {
        int n = 0;
        for (const auto& c : EventCounters())
            if (c.contains("bePro") && c["bePro"] == pro) ++n;
        return n;
    }

    ::GoblinsExtManager* ext = nullptr;
};

// ---- templates

class GoblinsStoreTemplates : public StoreFixture {};

TEST_F(GoblinsStoreTemplates, EveryScreenAndRowLoadsWithoutATemplateError) {
    for (const char* path :
         {"Prefabs/UI/Goblins/UI_Goblins_StorePanel", "Prefabs/UI/Goblins/UI_Goblins_Store_FundPanel",
          "Prefabs/UI/Goblins/UI_Goblins_Store_GiftPanel", "Prefabs/UI/Goblins/UIItem/GoblinsGiftItem_Normal",
          "Prefabs/UI/Goblins/UIItem/GoblinsGiftItem_Purchase", "Prefabs/UI/Goblins/UI_Goblins_RewardPanel",
          "Prefabs/UI/Goblins/UI_Goblins_TurntablePanel"}) {
        // Cleared for each path, so a complaint found below belongs to the prefab just loaded.
        engine::Debug::ClearCapture();
        EXPECT_NE(engine::PrefabLoader::Instantiate(path), nullptr) << path;
        // Pictures are placeholders on this machine; any other template complaint is a fault.
        for (const engine::LogEntry& e : engine::Debug::Captured())
            EXPECT_TRUE(e.message.find("node '") == std::string::npos ||
                        e.message.find("has no picture") != std::string::npos)
                << path << ": " << e.message;
    }
}

// ---- fund tab

class UI_Goblins_Store_FundPanel : public StoreFixture {};

// Walks through three states of the pass: below the first level, between two levels, and past the
// last one.
TEST_F(UI_Goblins_Store_FundPanel, ProgressReadsAgainstTheNextRowAndFillsPastTheLast) {
    const auto& rows = ext->GetBattlePassMissionList();
    ASSERT_GE(rows.size(), 2u);
    goblins().unlockBPLevel = 0;
    // Half of the first threshold leaves level 0 with the bar half full; with a threshold of 100
    // the text would read "50/100".
    Score(rows[0].UpgradeTask / 2);
    ::UI_Goblins_Store_FundPanel* tab = OpenFund();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->txtLevel->text(), "0");
    EXPECT_EQ(tab->txtNextLevel->text(), "1");
    EXPECT_EQ(tab->txtProgress->text(),
              std::to_string(rows[0].UpgradeTask / 2) + "/" + std::to_string(rows[0].UpgradeTask));
    EXPECT_FLOAT_EQ(tab->imgProgress->fillAmount(),
                    static_cast<float>(rows[0].UpgradeTask / 2) / static_cast<float>(rows[0].UpgradeTask));
    EXPECT_FALSE(tab->canClaim);
    EXPECT_FALSE(Active(tab->btnClaimAll.get()));
    EXPECT_EQ(tab->rewardList.size(), rows.size()) << "one row per level, the template the first";
    // The scroll area's lower inset follows the buttons beneath it: 170 here, and 30 at the end of
    // the test.
    EXPECT_FLOAT_EQ(tab->scrollTransform->offsetMin().y, 170) << "the gold pass is not owned";

    goblins().unlockBPLevel = 1;
    // Progress counts from the previous threshold, not from zero. With thresholds of 100 and 250,
    // a score of 105 would read "5/150".
    Score(rows[0].UpgradeTask + 5);
    tab->RefreshBattlePass();
    EXPECT_EQ(tab->txtProgress->text(), "5/" + std::to_string(rows[1].UpgradeTask - rows[0].UpgradeTask));

    const int n = static_cast<int>(rows.size());
    goblins().unlockBPLevel = n;
    goblins().isGoldBP = true;
    goblins().bpRewardList.clear();
    // Marks each level as claimed in both lists; one gap would leave something to claim and change
    // the inset checked at the end.
    for (const auto& row : rows) {
        goblins().bpRewardList.push_back(row.level);
        goblins().bpGoldRewardList.push_back(row.level);
    }
    Score(rows.back().UpgradeTask + 100);
    // Remembered to show that a refresh fills the existing rows again instead of adding a second
    // set.
    const size_t made = tab->rewardList.size();
    tab->RefreshBattlePass();
    EXPECT_EQ(tab->rewardList.size(), made) << "rows are reused";
    // Past the end the labels stay on the last step, n - 1 to n, since there is no row n + 1 to
    // point to.
    EXPECT_EQ(tab->txtLevel->text(), std::to_string(n - 1));
    EXPECT_EQ(tab->txtNextLevel->text(), std::to_string(n));
    EXPECT_FALSE(Active(tab->txtProgress.get()));
    EXPECT_FLOAT_EQ(tab->imgProgress->fillAmount(), 1);
    EXPECT_FLOAT_EQ(tab->scrollTransform->offsetMin().y, 30) << "owned and nothing to claim";
}

// Claims three free levels at once, then buys the pass and claims the gold rewards of the same
// levels. The two claim lists must stay independent of each other.
TEST_F(UI_Goblins_Store_FundPanel, ClaimAllWithoutTheGoldPassTakesOnlyFreeRewardsSummedByKind) {
    goblins().unlockBPLevel = 3;
    Score(ext->GetBattlePassMissionList()[2].UpgradeTask + 20);
    ::UI_Goblins_Store_FundPanel* tab = OpenFund();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->canClaim);
    EXPECT_TRUE(Active(tab->btnClaimAll.get()));
    testsupport::Shot(*runtime, "UI_Goblins_Store_FundPanel");
    // Earlier events are dropped, so the counts below cover this claim alone.
    engine::AnalyticsSdk::ClearLinesForTests();
    Click(tab->btnClaimAll.get());
    Seconds(0.5);
    EXPECT_EQ(goblins().bpRewardList, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(goblins().bpGoldRewardList.empty());
    ::UI_RewardShow* show = RewardShow();
    ASSERT_NE(show, nullptr);
    const auto& rows = ext->GetBattlePassMissionList();
    ASSERT_EQ(show->curRewardList.size(), 1u) << "three free rewards of one kind as one entry";
    EXPECT_EQ(show->curRewardList[0].type, rows[0].reward_free.type);
    // The popup merges rewards of one kind into a single entry, whose amount is the sum over
    // levels 1 to 3.
    EXPECT_EQ(show->curRewardList[0].amount,
              rows[0].reward_free.amount + rows[1].reward_free.amount + rows[2].reward_free.amount);
    // Claims are counted once per level, even though the popup shows one entry.
    EXPECT_EQ(Counted("完成任务-征战令"), 3);
    EXPECT_EQ(Counted("完成任务-黄金征战令"), 0);
    EXPECT_FALSE(tab->canClaim);
    // The buy button may be missing only where shopping is closed.
    EXPECT_TRUE(Active(tab->btnBuy.get()) || !Fennick::GameUtils::Instance()->CheckOpenShopping(false));

    // Bought later: the gold rewards of the levels reached before are there to claim.
    Complete("tindels.gift.aid", "帝国军事援助");
    EXPECT_TRUE(goblins().isGoldBP);
    EXPECT_TRUE(tab->canClaim) << "the handler refreshed the open tab";
    // Once the pass is owned there is nothing left to buy on this tab.
    EXPECT_FALSE(Active(tab->btnBuy.get()));
    Click(tab->btnClaimAll.get());
    Seconds(0.5);
    EXPECT_EQ(goblins().bpGoldRewardList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Counted("完成任务-黄金征战令"), 3);
}

// Checks the three states of a cell in turn: claimed, open to claim, and reached but locked behind
// the gold pass.
TEST_F(UI_Goblins_Store_FundPanel, ACellClaimsOnlyWhenReachedUnclaimedAndOwnedElseShowsTips) {
    goblins().unlockBPLevel = 2;
    // Level 1 is already claimed and level 2 is not, so `rewardList[0]` and `rewardList[1]` show
    // the two states side by side.
    goblins().bpRewardList = {1};
    Score(100000);
    ::UI_Goblins_Store_FundPanel* tab = OpenFund();
    ASSERT_NE(tab, nullptr);
    GblItem_BattlePassReward* claimed = tab->rewardList[0]->freeRewardItem.get();
    EXPECT_TRUE(Active(claimed->tick_img.get()));
    EXPECT_FALSE(claimed->reward_btn->enabled()) << "a claimed cell takes no clicks";
    EXPECT_FALSE(claimed->redPoint->activeSelf());

    GblItem_BattlePassReward* open = tab->rewardList[1]->freeRewardItem.get();
    EXPECT_TRUE(open->redPoint->activeSelf());
    engine::AnalyticsSdk::ClearLinesForTests();
    Click(open->reward_btn.get());
    Seconds(0.5);
    EXPECT_EQ(goblins().bpRewardList, (std::vector<int>{1, 2}));
    EXPECT_EQ(Counted("完成任务-征战令"), 1);
    ASSERT_NE(RewardShow(), nullptr);
    EXPECT_TRUE(Active(tab->rewardList[1]->freeRewardItem->tick_img.get())) << "the tab was refreshed";

    // A second claim of the same level does nothing and leaves the cell working.
    open->GainReward(BattlePassType::Free);
    // The list must not gain a second 2, as a repeated entry would mean the reward was granted
    // twice.
    EXPECT_EQ(goblins().bpRewardList, (std::vector<int>{1, 2}));
    EXPECT_TRUE(open->reward_btn->enabled());

    // The gold pass not owned: a reached gold cell is locked and shows its tips.
    GblItem_BattlePassReward* gold = tab->rewardList[0]->goldRewardItem.get();
    EXPECT_TRUE(Active(gold->lock_img.get()));
    EXPECT_FALSE(gold->redPoint->activeSelf());
    const RewardConfig goldReward = gold->curReward;
    // The tips check below is meant for a reward of another kind than God, so the test stops here
    // if the table gives one.
    ASSERT_NE(goldReward.type, GameRewardType::God);
    Click(gold->reward_btn.get());
    Seconds(0.3);
    // A click on a locked cell must leave the claim list alone and only explain the reward.
    EXPECT_TRUE(goblins().bpGoldRewardList.empty());
    EXPECT_NE(Shown<::UI_RewardTips>(UIMgr::GetUIName<::UI_RewardTips>()), nullptr);
}

TEST_F(UI_Goblins_Store_FundPanel, AGodCellStaysAtItsDepthOverRefreshes) {
    // The table is changed before the tab opens, because the cells are filled from it.
    ext->battlePassMissionList[0].reward_free = RewardConfig(GameRewardType::God, 1, "1");
    ::UI_Goblins_Store_FundPanel* tab = OpenFund();
    ASSERT_NE(tab, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(tab->rewardList[0]->freeRewardItem->transform());
    ASSERT_NE(rect, nullptr);
    tab->RefreshBattlePass();
    // Two more refreshes would expose a depth that is added each time: it would grow beyond 50
    // instead of staying there.
    tab->RefreshBattlePass();
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().z, 50);
    EXPECT_TRUE(Active(tab->rewardList[0]->freeRewardItem->giantFrame_img.get()));
    // The neighbouring cell shows that the frame is set for each cell by its own reward.
    EXPECT_FALSE(Active(tab->rewardList[1]->freeRewardItem->giantFrame_img.get()));
}

// ---- store

class UI_Goblins_StorePanel : public StoreFixture {};

// Goes from the gift tab to the fund tab, closes the store there and opens it again. Live() must
// name the visible tab only, so each switch is checked on both sides.
TEST_F(UI_Goblins_StorePanel, TabsSwitchAndEveryShowingOpensTheGiftTab) {
    goblins().unlockBPLevel = 1;
    root->PlayerData->diamond = 321;
    ::UI_Goblins_StorePanel* store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_NE(::UI_Goblins_Store_GiftPanel::Live(), nullptr);
    EXPECT_EQ(::UI_Goblins_Store_FundPanel::Live(), nullptr);
    EXPECT_EQ(store->txtDiamond->text(), "321");
    EXPECT_TRUE(store->tabBattlePass->RDS_img->activeSelf()) << "a pass reward is claimable";

    Click(store->btnBattlePass.get());
    EXPECT_NE(::UI_Goblins_Store_FundPanel::Live(), nullptr);
    EXPECT_EQ(::UI_Goblins_Store_GiftPanel::Live(), nullptr);
    EXPECT_TRUE(store->tabBattlePass->Enable->activeSelf());
    EXPECT_FALSE(store->tabGift->Enable->activeSelf());

    Click(store->closeBtn.get());
    EXPECT_EQ(Shown<::UI_Goblins_StorePanel>(::UI_Goblins_StorePanel::kUIName), nullptr);
    EXPECT_TRUE(UIMgr::Instance()->ContainUI(::UI_Goblins_StorePanel::kUIName)) << "kept for the next time";
    // The very same panel comes back, yet it starts on the gift tab and not on the fund tab it was
    // closed on.
    ASSERT_EQ(OpenStore(), store);
    EXPECT_NE(::UI_Goblins_Store_GiftPanel::Live(), nullptr);
    EXPECT_EQ(::UI_Goblins_Store_FundPanel::Live(), nullptr);
}

TEST_F(UI_Goblins_StorePanel, TheHudAndTheShortageMessageLeadToTheStore) {
    goblins().unlockBPLevel = 1;
    // The HUD refreshes its badges about once a second, so a little more than that has to pass.
    Seconds(1.1);
    EXPECT_TRUE(hud->shopRedPoint->activeSelf()) << "a pass reward waits";
    Click(hud->btnStore.get());
    Seconds(0.3);
    ::UI_Goblins_StorePanel* store = Shown<::UI_Goblins_StorePanel>(::UI_Goblins_StorePanel::kUIName);
    ASSERT_NE(store, nullptr);
    // Hidden again, so that the final check can only be met by the message's own way to the store.
    store->Close(false);

    ::UI_Goblins_Game::OfferStore(hud, "卡牌不足");
    Seconds(0.3);
    UI_Message* box = UIMgr::Instance()->FindUI<UI_Message>();
    ASSERT_NE(box, nullptr);
    // Answers the message box with yes, as its confirm button would.
    box->callback()(true);
    Seconds(0.3);
    EXPECT_NE(Shown<::UI_Goblins_StorePanel>(::UI_Goblins_StorePanel::kUIName), nullptr);
}

// ---- gift tab

class UI_Goblins_Store_GiftPanel : public StoreFixture {
protected:
    // Finds a gift row by its reward type. Rows without a gift are passed over, because `curGift`
    // may be null.
    GoblinsGiftItem* Row(::UI_Goblins_Store_GiftPanel* tab, GoblinRewardType type) {
        for (auto& row : tab->gifts)
            if (row && row->curGift && row->curGift->giftType == type) return row.get();
        return nullptr;
    }
    // Reads the text on the toggle's first child, so the label has to stay first in the template.
    static std::string MultLabel(GoblinsGiftItem* row) {
        return row->multOpenBtn->transform()->GetChild(0)->GetComponent<engine::Text>()->text();
    }
    // Returns the names in row order, which lets one comparison check both the content and the
    // order.
    static std::vector<std::string> PurchaseNames(::UI_Goblins_Store_GiftPanel* tab) {
        std::vector<std::string> names;
        for (auto& row : tab->_purchaserGifts)
            if (row) names.push_back(row->_bag.bagName);
        return names;
    }
};

// Ten keys are the threshold. The test tries 10, where the toggle appears, and 9, where it goes
// and the count falls back to 1 although x10 was chosen before.
TEST_F(UI_Goblins_Store_GiftPanel, TheTenfoldToggleShowsFromTenKeysWithTheLastChoice) {
    goblins().treasureKey = 10;
    ::UI_Goblins_Store_GiftPanel* tab = OpenGifts();
    ASSERT_NE(tab, nullptr);
    GoblinsGiftItem* chest = Row(tab, GoblinRewardType::Treasure1);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(Active(chest->multOpenBtn.get()));
    EXPECT_EQ(MultLabel(chest), "x1");
    EXPECT_TRUE(chest->redPoint->activeSelf());
    Click(chest->multOpenBtn.get());
    EXPECT_EQ(chest->openCount, 10);
    EXPECT_EQ(MultLabel(chest), "x10");
    chest->Refresh();
    EXPECT_EQ(MultLabel(chest), "x10") << "the last choice kept";
    EXPECT_EQ(chest->openCount, 10);

    goblins().treasureKey = 9;
    chest->Refresh();
    EXPECT_FALSE(Active(chest->multOpenBtn.get()));
    EXPECT_EQ(chest->openCount, 1);

    // The chest's entry opens its information screen.
    Click(chest->openBtn2.get());
    Seconds(0.5);
    auto* info = Shown<::UI_Goblins_TreasureInfoPanel>(::UI_Goblins_TreasureInfoPanel::kUIName);
    ASSERT_NE(info, nullptr);
    // The information screen receives the count in force, which is 1 after the drop to nine keys.
    EXPECT_EQ(info->multOpen, 1);
}

// Two clocks take part: the remaining time is worked out from the server clock, while the repaint
// follows frame time. The test therefore moves both.
TEST_F(UI_Goblins_Store_GiftPanel, AnAdGiftCountsDownOnTheServerClockAndStopsAtItsDailyLimit) {
    ::UI_Goblins_Store_GiftPanel* tab = OpenGifts();
    ASSERT_NE(tab, nullptr);
    GoblinsGiftItem* ad = Row(tab, GoblinRewardType::ExpPoint);
    ASSERT_NE(ad, nullptr);
    // A copy, so the expected values don't depend on the row keeping the same gift.
    const GoblinsGift gift = *ad->curGift;
    // A price below 1 marks a gift that is paid for with a video. The long cool-down asked for
    // next keeps the 5 and 6 second steps below inside it.
    ASSERT_LT(gift.price, 1);
    ASSERT_GT(gift.cd, 10);
    // The text gives what is left of the daily count first, so an unused gift reads the maximum on
    // both sides.
    EXPECT_EQ(ad->adText->text(), std::to_string(gift.maxCount) + "/" + std::to_string(gift.maxCount));
    EXPECT_TRUE(ad->openBtn->interactable());
    EXPECT_EQ(ad->giftName->text(), LocalizationHelper::GetWord(gift.id)) << "set up as a normal gift";
    EXPECT_FALSE(Active(ad->multOpenBtn.get()));
    EXPECT_GT(ad->openBtn->onClick().GetListenerCount(), 0u);

    GiftSave& save = goblins().giftBuyTimeDict[gift.id];
    save.buyCount = 1;
    // Bought five seconds ago, so `cd` - 5 seconds remain.
    save.buyTime = NetTime::Now().AddSeconds(-5);
    ad->RefreshColdTime(true);
    EXPECT_EQ(ad->adText->text(), TimeUtils::GetTimeStr(gift.cd - 5));
    EXPECT_FALSE(ad->openBtn->interactable());
    // The server clock moves on by one second and the frames by slightly more than one, enough for
    // a single repaint; the row then shows `cd` - 6.
    NetTime::SetNowForTests(NetTime::Now().AddSeconds(1));
    Seconds(1.05);
    EXPECT_EQ(ad->adText->text(), TimeUtils::GetTimeStr(gift.cd - 6)) << "once a second";
    // Now `cd` + 6 seconds have passed since the purchase, so the cool-down is over and the text
    // returns to the count, one lower than before.
    NetTime::SetNowForTests(NetTime::Now().AddSeconds(gift.cd));
    Seconds(1.05);
    EXPECT_EQ(ad->adText->text(), std::to_string(gift.maxCount - 1) + "/" + std::to_string(gift.maxCount));
    EXPECT_TRUE(ad->openBtn->interactable());

    save.buyTime = engine::DateTime::MinValue;  // a video skipped: no cool-down
    ad->RefreshColdTime(true);
    EXPECT_TRUE(ad->openBtn->interactable());

    // At the limit the button stays off although no cool-down runs, and a note takes the place of
    // the text.
    save.buyCount = gift.maxCount;
    ad->RefreshColdTime(true);
    EXPECT_TRUE(ad->noCountTip->activeSelf());
    EXPECT_FALSE(Active(ad->adText.get()));
    EXPECT_FALSE(ad->openBtn->interactable());
    // The daily reset gives the count back, which frees the button again.
    goblins().ResetDaily();
    ad->RefreshColdTime(true);
    EXPECT_FALSE(ad->noCountTip->activeSelf());
    EXPECT_TRUE(ad->openBtn->interactable());
}

// One pack is already at its limit of one when the tab opens, which must mark that row and leave
// the other two for sale.
TEST_F(UI_Goblins_Store_GiftPanel, PurchaseRowsFollowTheCatalogueAndADoublePackAtItsLimitIsInEffect) {
    goblins().purchaseGiftDict["士兵双倍伤害"] = 1;
    ::UI_Goblins_Store_GiftPanel* tab = OpenGifts();
    ASSERT_NE(tab, nullptr);
    // The purchase rows are built over frames, so they are read only after a short run.
    Frames(2);
    EXPECT_EQ(PurchaseNames(tab), (std::vector<std::string>{"士兵双倍伤害", "建筑产出翻倍", "转盘券x20"}))
        << "the catalogue's order, not the store's";
    testsupport::Shot(*runtime, "UI_Goblins_Store_GiftPanel");
    for (auto& row : tab->_purchaserGifts) {
        const bool inEffect = row->_bag.bagName == "士兵双倍伤害";
        EXPECT_EQ(row->priceText->text() == "生效中", inEffect) << row->_bag.bagName;
        EXPECT_EQ(row->buyBtn->interactable(), !inEffect) << row->_bag.bagName;
    }

    // The ticket pack's completion: twenty tickets, its popup and the rows rebuilt.
    Complete("gbl_ticket_20", "转盘券x20");
    Seconds(0.3);
    EXPECT_EQ(goblins().turntableCount, 20);
    EXPECT_EQ(goblins().purchaseGiftDict["转盘券x20"], 1);
    auto* popup = Shown<::UI_Goblins_RewardPanel>(::UI_Goblins_RewardPanel::kUIName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardDict, (std::map<GoblinRewardType, int>{{GoblinRewardType::TurntableTicket, 20}}));
    // A pack at its limit keeps its row, and the rebuild leaves three rows, not six.
    EXPECT_EQ(PurchaseNames(tab).size(), 3u);
}

// Asks for several rebuilds while the store isn't ready, hides and shows the tab in between, and
// then lets the store start. All the waiting requests together must produce three rows.
TEST_F(UI_Goblins_Store_GiftPanel, APurchaseFinishingDuringARebuildLeavesOneSetOfRows) {
    ::Purchaser::SetStoreState(false, false);
    ::UI_Goblins_Store_GiftPanel* tab = OpenGifts();
    ASSERT_NE(tab, nullptr);
    Frames(3);
    ::UI_Goblins_Store_GiftPanel::RefreshPurchaseGifts();
    Frames(3);
    EXPECT_TRUE(tab->_purchaserGifts.empty()) << "waiting for the store";
    // The loading overlay covers the wait, so it has to go when the tab is hidden; otherwise it
    // would stay over the fund tab.
    EXPECT_TRUE(UI_RewardPanel::IsLoading());
    ::UI_Goblins_StorePanel::Held()->OpenBattlePassPanel();
    Frames(2);
    EXPECT_FALSE(UI_RewardPanel::IsLoading()) << "the overlay goes with the hidden tab";
    ::UI_Goblins_StorePanel::Held()->OpenGiftPanel();
    Frames(2);
    ::UI_Goblins_Store_GiftPanel::RefreshPurchaseGifts();
    Frames(3);
    ::Purchaser::SetStoreState(true, false);
    Frames(3);
    EXPECT_EQ(PurchaseNames(tab).size(), 3u);
    // Counts the objects in the container too, because the list could be right while rows of an
    // abandoned rebuild were still on screen.
    int rows = 0;
    for (int i = 0; i < tab->Container->childCount(); ++i)
        if (tab->Container->GetChild(i)->GetComponent<GoblinsPurchaseGiftItem>()) ++rows;
    EXPECT_EQ(rows, 3);

    // A store that failed to start shows no purchase rows.
    ::Purchaser::SetStoreState(false, true);
    // A failed start differs from one still pending: the old rows are cleared and none are built.
    tab->RefreshPurchaseGiftsInUI();
    Frames(3);
    EXPECT_TRUE(tab->_purchaserGifts.empty());
}

// ---- reward popup

class UI_Goblins_RewardPanel : public StoreFixture {};

TEST_F(UI_Goblins_RewardPanel, ACellPerKindAndConfirmClosesIt) {
    ::UI_Goblins_RewardPanel::ShowReward(
        {{GoblinRewardType::ExpPoint, 50}, {GoblinRewardType::TurntableTicket, 5}});
    Seconds(0.3);
    auto* popup = Shown<::UI_Goblins_RewardPanel>(::UI_Goblins_RewardPanel::kUIName);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> counts;
    // Inactive children are passed over, so only cells the player can see are compared.
    for (int i = 0; i < popup->rewardRoot->childCount(); ++i) {
        engine::GameObject* cell = popup->rewardRoot->GetChild(i)->gameObject();
        if (cell->activeSelf()) counts.push_back(cell->GetComponentInChildren<engine::Text>()->text());
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"50", "5"}));
    testsupport::Shot(*runtime, "UI_Goblins_RewardPanel");
    Click(popup->confirmBtn.get());
    Seconds(0.3);
    // Unlike the store, which is only hidden when closed, this popup is removed from the manager.
    EXPECT_FALSE(UIMgr::Instance()->ContainUI(::UI_Goblins_RewardPanel::kUIName)) << "closed and destroyed";
}

// ---- turntable

class UI_Goblins_TurntablePanel : public StoreFixture {
protected:
    // Only row `win` can be drawn.
    void OnlyRow(size_t win) {
        // The weights add up to 1, so the draw has one outcome. An index past the end would make
        // them all 0, and the draw would then fall back to row 0.
        for (size_t i = 0; i < ext->turntableList.size(); ++i)
            ext->turntableList[i].weight = i == win ? 1 : 0;
    }
    ::UI_Goblins_TurntablePanel* Open() {
        Frames(1);  // the HUD binds its buttons when it starts
        Click(hud->btnTurntable.get());
        Seconds(0.3);
        return Shown<::UI_Goblins_TurntablePanel>(::UI_Goblins_TurntablePanel::kUIName);
    }
    // Brings an angle into the range from 0 up to 360. For -270 the inner remainder is -270,
    // adding 360 gives 90, and the outer remainder keeps 90; 450 also gives 90.
    static float Rest(float z) { return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f); }
};

TEST_F(UI_Goblins_TurntablePanel, TheDrawTakesTheFirstRowWhoseRunningSumPassesIt) {
    // Builds rows with nothing but weights, since the draw looks at no other field.
    auto rows = [](std::vector<int> weights) {
        std::vector<GoblinsTurntable> out(weights.size());
        for (size_t i = 0; i < weights.size(); ++i) out[i].weight = weights[i];
        return out;
    };
    // The running sums are 0, 0 and 5. The sum must be greater than the number drawn, so even 0
    // passes over the rows of weight zero.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(::GoblinsExtManager::PickTurntableRow(rows({0, 0, 5}), r), 2);
    // With no weight at all, or no rows, the answer is 0 rather than an index out of range.
    EXPECT_EQ(::GoblinsExtManager::PickTurntableRow(rows({0, 0, 0}), 0), 0);
    EXPECT_EQ(::GoblinsExtManager::PickTurntableRow({}, 0), 0);
    EXPECT_EQ(::GoblinsExtManager::PickTurntableRow(rows({2, 3}), 1), 0);
    // The sums are 2 and 5. A draw of 1 is below 2 and takes row 0, while 2 isn't below 2 and goes
    // on to row 1.
    EXPECT_EQ(::GoblinsExtManager::PickTurntableRow(rows({2, 3}), 2), 1);
    ext->turntableList = rows({0, 0, 5});
    // The random draw is repeated to show that the weights, not luck, decide the result.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ext->GetTurnTableItemRandom(), 2);
    ext->turntableList = rows({0, 0, 0});
    EXPECT_EQ(ext->GetTurnTableItemRandom(), 0);
}

TEST_F(UI_Goblins_TurntablePanel, TheAuthoredWheelHasTwelveSlotsOfTheEventsKindsInAngleOrder) {
    ASSERT_EQ(ext->turntableList.size(), 12u);
    int diamonds = 0;
    for (size_t i = 0; i < 12; ++i) {
        // Each slot's angle number equals its index, so the list runs around the wheel without
        // gaps.
        EXPECT_EQ(ext->turntableList[i].angle, static_cast<int>(i));
        const GoblinRewardType kind = ext->turntableList[i].rewardType;
        EXPECT_TRUE(kind == GoblinRewardType::ExpPoint || kind == GoblinRewardType::TurntableTicket ||
                    kind == GoblinRewardType::Gold || kind == GoblinRewardType::Diamond)
            << i;
        if (ext->turntableList[i].rewardType == GoblinRewardType::Diamond) ++diamonds;
    }
    EXPECT_EQ(diamonds, 1);
    ::UI_Goblins_TurntablePanel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->rewardItems.size(), 12u);
    EXPECT_EQ(wheel->colorLights1.size(), 12u) << "the even lights";
    EXPECT_EQ(wheel->colorLights2.size(), 12u);
    const engine::Color first = wheel->colorLights1[0]->color();
    // Long enough for two steps of 0.2 s.
    Seconds(0.45);
    EXPECT_NE(wheel->colorLights1[0]->color(), first) << "the pattern moves every 0.2 s";
    // The second group shows the colour one place behind `colorIndex`. The size is added before 1
    // is taken away so that index 0 wraps to the last colour: with three colours, (0 + 3 - 1) % 3
    // = 2.
    EXPECT_EQ(wheel->colorLights2[0]->color(),
              wheel->rewardColors[static_cast<size_t>((wheel->colorIndex + wheel->rewardColors.size() - 1) %
                                                      wheel->rewardColors.size())]);
}

// Fixes the first four slots, then reads their labels at a stake of one, at five, and at five with
// doubling.
TEST_F(UI_Goblins_TurntablePanel, SlotLabelsFollowTheKindStakeAndDoubling) {
    ext->turntableList[0].rewardType = GoblinRewardType::Gold;
    ext->turntableList[0].rewardCount = 90;
    ext->turntableList[1].rewardType = GoblinRewardType::Gold;
    ext->turntableList[1].rewardCount = 30;
    ext->turntableList[2].rewardType = GoblinRewardType::ExpPoint;
    ext->turntableList[2].rewardCount = 1500;
    ext->turntableList[3].rewardType = GoblinRewardType::TurntableTicket;
    ext->turntableList[3].rewardCount = 2;
    ::UI_Goblins_TurntablePanel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    auto label = [wheel](size_t i) { return wheel->rewardItems[i]->rewardCount->text(); };
    // Gold is counted in minutes and shown in hours from a point between 30 and 90: 90 gives 1.5
    // hours, 30 stays in minutes.
    EXPECT_EQ(label(0), "1.5" + LocalizationHelper::GetWord("小时"));
    EXPECT_EQ(label(1), "30" + LocalizationHelper::GetWord("分钟"));
    EXPECT_EQ(label(2), Utils::GetNumberString(BigNumber(1500.0), 1));
    EXPECT_EQ(label(3), "2");
    EXPECT_EQ(wheel->rotateBtnTex->text(), "-1");
    EXPECT_EQ(wheel->multBtnTex->text(), "x1");

    Click(wheel->multBtn.get());
    EXPECT_EQ(wheel->rewardMult, 5);
    EXPECT_EQ(wheel->rotateBtnTex->text(), "-5");
    EXPECT_EQ(wheel->multBtnTex->text(), "x5");
    EXPECT_EQ(label(3), "10");
    // 30 × 5 = 150 minutes, so the label changes its unit as well as its number.
    EXPECT_EQ(label(1), "2.5" + LocalizationHelper::GetWord("小时"));

    goblins().turntableDouble = 1;
    // The doubling was written straight into the save, so the labels have to be asked to follow.
    wheel->OnRewardMultChanged();
    EXPECT_EQ(label(3), "20");
    // Stake and doubling multiply: 30 × 5 × 2 = 300 minutes, and for the tickets 2 × 5 × 2 = 20.
    EXPECT_EQ(label(1), "5" + LocalizationHelper::GetWord("小时"));
}

TEST_F(UI_Goblins_TurntablePanel, TooFewTicketsForTheStakeOfferTheStoreAndTakeNothing) {
    goblins().turntableCount = 4;
    ::UI_Goblins_TurntablePanel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->rotateCountTex->text(), "x4");
    // Raises the stake to five, one more than the four tickets held.
    Click(wheel->multBtn.get());
    Click(wheel->rotateBtn.get());
    Seconds(0.3);
    EXPECT_EQ(goblins().turntableCount, 4);
    UI_Message* box = UIMgr::Instance()->FindUI<UI_Message>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->gameObject()->activeInHierarchy());
    box->callback()(true);
    Seconds(0.3);
    EXPECT_NE(Shown<::UI_Goblins_StorePanel>(::UI_Goblins_StorePanel::kUIName), nullptr);
    // Accepting the offer leads to the store and takes the wheel off the screen.
    EXPECT_EQ(Shown<::UI_Goblins_TurntablePanel>(::UI_Goblins_TurntablePanel::kUIName), nullptr);
    EXPECT_EQ(goblins().turntableCount, 4);

    // Straight to the manager without any ticket: its own refusal.
    goblins().turntableCount = 0;
    bool called = false;
    // The callback runs only for a turn that takes place, so it must stay silent here.
    ext->UseTurnTable([&called] { called = true; }, 1);
    EXPECT_FALSE(called);
    EXPECT_EQ(goblins().turntableCount, 0);
}

// Fixes the drawn row and follows one turn at a stake of five: the tickets and the prize change at
// the click, and the wheel only acts out a result already decided.
TEST_F(UI_Goblins_TurntablePanel, AFiveFoldTurnTakesFiveGrantsFiveTimesFirstAndRestsOnTheSlot) {
    // Row 4 (angle 4), made an experience prize for the check.
    ext->turntableList[4].rewardType = GoblinRewardType::ExpPoint;
    ext->turntableList[4].rewardCount = 30;
    ext->turntableList[4].angle = 4;
    OnlyRow(4);
    // Six tickets leave one after the stake of five, just enough for the second turn below.
    goblins().turntableCount = 6;
    goblins().expPointCount = 0;
    ::UI_Goblins_TurntablePanel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    Click(wheel->multBtn.get());
    engine::AnalyticsSdk::ClearLinesForTests();
    wheel->rotateBtn->onClick().Invoke();
    EXPECT_EQ(goblins().turntableCount, 1);
    // 30 × 5 = 150, read before any frame has run, so closing the screen during the spin can't
    // lose the prize.
    EXPECT_EQ(goblins().expPointCount, 150) << "granted before the wheel moves";
    // One turn is one draw in the counters, whatever the stake.
    EXPECT_EQ(Counted("抽奖-转盘"), 1);
    EXPECT_GE(wheel->LastSeconds(), 1.5f);
    EXPECT_LE(wheel->LastSeconds(), 2.5f);
    // Adds back a full turn for each half second of spinning to get the angle aimed at. For 2 s
    // that is 1440, so a turn of -1350 gives 90, inside the range for slot 4.
    const float c = wheel->LastTurn() + 360 * (wheel->LastSeconds() / 0.5f);
    EXPECT_GE(c, 80);
    EXPECT_LE(c, 99);
    Seconds(0.6);
    testsupport::Shot(*runtime, "UI_Goblins_TurntablePanel");
    // Together with the 0.6 s above this outlasts the spin, so the wheel is at rest when its angle
    // is read.
    Seconds(wheel->LastSeconds());
    const float rest = Rest(wheel->turnTable->localEulerAngles().z);
    // Half a degree is allowed on each side of the 80 to 99 aimed at, for the rounding of the
    // movement.
    EXPECT_GE(rest, 79.5f);
    EXPECT_LE(rest, 99.5f);
    EXPECT_EQ(wheel->rotateCountTex->text(), "x1");

    // Doubled: the grant doubles too.
    goblins().turntableDouble = 1;
    Click(wheel->multBtn.get());  // back to one ticket
    wheel->rotateBtn->onClick().Invoke();
    EXPECT_EQ(goblins().turntableCount, 0);
    // One ticket with doubling grants 30 × 1 × 2 = 60 on top of the earlier 150.
    EXPECT_EQ(goblins().expPointCount, 150 + 60);
    // Lets the second spin finish before the test ends.
    Seconds(3);
}

// Follows the tickets in two places: the HUD's badge, which catches up within about a second, and
// the open wheel, which is told at once.
TEST_F(UI_Goblins_TurntablePanel, TheHudBadgeFollowsTheTickets) {
    goblins().turntableCount = 0;
    Seconds(1.1);
    EXPECT_FALSE(hud->turntableRedPoint->activeSelf());
    goblins().turntableCount = 2;
    Seconds(1.1);
    EXPECT_TRUE(hud->turntableRedPoint->activeSelf());
    ::UI_Goblins_TurntablePanel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    ext->AddTicket(3, "test");
    // 2 + 3 = 5, with no frame in between, so the label is updated by the call itself and not by a
    // timer.
    EXPECT_EQ(wheel->rotateCountTex->text(), "x5") << "an open wheel hears of new tickets";
    Click(wheel->backBtn.get());
    EXPECT_EQ(Shown<::UI_Goblins_TurntablePanel>(::UI_Goblins_TurntablePanel::kUIName), nullptr);
    // Going back hides the wheel and keeps it in the manager, as the store does.
    EXPECT_TRUE(UIMgr::Instance()->ContainUI(::UI_Goblins_TurntablePanel::kUIName));
}

}  // namespace goblins_store_test
