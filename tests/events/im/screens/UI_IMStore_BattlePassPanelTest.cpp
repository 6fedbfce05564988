// The IM store's event-pass page: the level texts and bar, the cells' locks, ticks and taps,
// claim-all's one merged grant, and the gold pass's bottom bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "IMScreenFixture.h"
#include "cards/CardData.h"
#include "cards/UI_CardPreview.h"
#include "core/SaveDataMgr.h"
#include "engine/core/Material.h"
#include "events/im/UI_IMStorePanel.h"
#include "events/im/UI_IMStore_BattlePassPanel.h"
#include "shop/UI_ChoiceCard.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips.h"

namespace impassscreentest {

// Drives the event-pass page through its real buttons and checks both what it shows and what it
// records. A test first sets the reward table, the unlocked level, the gold flag and the number of
// finished missions, then calls OpenPage, because the page is drawn from that state. Claims then
// run from a cell or the claim-all button through the manager into the two claimed lists, the
// diamond count and the reward screen. Tests that skip Table run over the shipped pass.
class UI_IMStore_BattlePassPanel : public imscreentest::IMScreenFixture {
protected:
    // Levels 1.. with their UpgradeTask; free and gold rewards as given for every level.
    void Table(const std::vector<int>& tasks, int maxLevel, RewardConfig free, RewardConfig gold) {
        // Tasks {2, 3, 3} become levels 1 to 3 needing 2, 3 and 3 missions. maxLevel is given
        // separately and is not derived from the list, so callers keep the two in step.
        auto table = std::make_shared<IMBattlePassConfig>();
        table->maxLevel = maxLevel;
        for (size_t i = 0; i < tasks.size(); ++i)
            table->BattlePassMissions.push_back({static_cast<int>(i) + 1, tasks[i], free, gold});
        im->BattlePassConfig = table;
    }
    void Finished(int n) {
        // Starts from an empty list, so n is the total and not an addition. The ids differ from
        // one another, giving n distinct finished missions.
        record().finishMissionIdList.clear();
        for (int i = 0; i < n; ++i) record().finishMissionIdList.push_back("m" + std::to_string(i));
    }
    ::UI_IMStore_BattlePassPanel* OpenPage() {
        UI_IMStorePanel* store = Open<UI_IMStorePanel>();
        EXPECT_NE(store, nullptr);
        // EXPECT does not stop the function, so a missing store returns null here before it is
        // dereferenced. Callers assert on the returned page for the same reason.
        if (!store) return nullptr;
        store->OpenBattlePassPanel();
        Settled();
        ::UI_IMStore_BattlePassPanel* page = ::UI_IMStore_BattlePassPanel::Find();
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The lower edge of the scroll area: 170 while the bottom bar needs room, 30 once it is gone.
    static float Inset(::UI_IMStore_BattlePassPanel& page) { return page.scrollTransform->offsetMin().y; }
    // Tests the object's own flag, not its parents', and a null component counts as hidden.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    const RewardConfig diamonds50{GameRewardType::Diamond, 50};
    const RewardConfig diamonds100{GameRewardType::Diamond, 100};
};

TEST_F(UI_IMStore_BattlePassPanel, TheBarCountsMissionsPastTheUnlockedLevels) {
    struct Case {
        std::vector<int> tasks;
        int maxLevel, unlocked, finished;
        const char *level, *next, *progress;
        bool progressShown;
        float fill;
    };
    // In the first case levels 1 to 3 use up 2 + 3 + 3 = 8 of the 10 finished missions. The 2 left
    // count towards level 4's 4, hence "2/4" and a half-filled bar. In the second the last level
    // is unlocked, so the texts stay at 29 and 30, the progress text is hidden and the bar is
    // full.
    const std::vector<Case> cases = {
        {{2, 3, 3, 4}, 4, 3, 10, "3", "4", "2/4", true, 0.5f},
        {std::vector<int>(30, 1), 30, 30, 30, "29", "30", nullptr, false, 1.f},
    };
    for (const Case& c : cases) {
        Table(c.tasks, c.maxLevel, diamonds50, diamonds100);
        record().unlockBPLevel = c.unlocked;
        Finished(c.finished);
        ::UI_IMStore_BattlePassPanel* page = OpenPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->rewardList.size(), c.tasks.size()) << "a row per level";
        EXPECT_EQ(page->txtLevel->text(), c.level);
        EXPECT_EQ(page->txtNextLevel->text(), c.next);
        EXPECT_EQ(Shown(page->txtProgress.get()), c.progressShown);
        if (c.progress) {
            EXPECT_EQ(page->txtProgress->text(), c.progress);
        }
        EXPECT_FLOAT_EQ(page->imgProgress->fillAmount(), c.fill);
        // Closes the store so the next case opens the page again and draws it from its own table.
        UIMgr::Instance()->FindUI<UI_IMStorePanel>()->Close();
        Settled();
    }
}

TEST_F(UI_IMStore_BattlePassPanel, WithoutTheGoldPassGoldCellsAreLockedAndClaimAllTakesFreeOnly) {
    Table({2, 3, 3}, 3, diamonds50, diamonds100);
    record().unlockBPLevel = 2;
    // Exactly the 2 + 3 missions that levels 1 and 2 need, so level 3 is the locked row.
    Finished(5);
    GiveDiamonds(10);
    // Read after the diamonds are given, so the later checks measure only what the claims add.
    const int start = Diamonds();
    ::UI_IMStore_BattlePassPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    for (auto& row : page->rewardList) {
        EXPECT_TRUE(Shown(row->goldRewardItem->lock_img)) << row->curLevel;
        EXPECT_FALSE(Shown(row->freeRewardItem->lock_img));
        // The red dot marks a reward that can be claimed now: free cells of levels 1 and 2, but
        // not level 3.
        EXPECT_EQ(Shown(row->freeRewardItem->redPoint), row->curLevel <= 2);
        EXPECT_FALSE(Shown(row->goldRewardItem->redPoint));
        EXPECT_EQ(Shown(row->bg_img), row->curLevel <= 2);
    }
    EXPECT_TRUE(Shown(page->btnClaimAll.get()));
    EXPECT_FLOAT_EQ(Inset(*page), 170.f);

    // Level 1 is unlocked, so the missing gold pass is the only thing that stops this claim.
    page->rewardList[0]->goldRewardItem->reward_btn->onClick().Invoke();
    Settled();
    auto* tips = UIMgr::Instance()->FindUI<UI_RewardTips>();
    ASSERT_NE(tips, nullptr) << "a tip, no claim";
    EXPECT_TRUE(tips->gameObject()->activeSelf());
    EXPECT_FALSE(im->HasClaimBOReward(1, BattlePassType::Gold));

    page->btnClaimAll->onClick().Invoke();
    Settled();
    EXPECT_EQ(record().bpRewardList, (std::vector<int>{1, 2}));
    EXPECT_TRUE(record().bpGoldRewardList.empty());
    // Two free rewards of 50. The gold rewards of 100 each stay out.
    EXPECT_EQ(Diamonds(), start + 100);
    EXPECT_FALSE(Shown(page->btnClaimAll.get()));
    EXPECT_FLOAT_EQ(Inset(*page), 170.f) << "the gold pass is still missing";
    EXPECT_TRUE(Shown(page->rewardList[0]->freeRewardItem->tick_img));
    // A claimed cell shows its tick and its button no longer takes taps.
    EXPECT_FALSE(page->rewardList[0]->freeRewardItem->reward_btn->interactable());
}

TEST_F(UI_IMStore_BattlePassPanel, GoldAndBothTracksClaimedAsOneMergedGrant) {
    Table({2, 3, 3}, 3, diamonds50, diamonds100);
    record().unlockBPLevel = 2;
    record().isGoldBP = true;
    Finished(5);
    GiveDiamonds(10);
    const int start = Diamonds();
    ::UI_IMStore_BattlePassPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->rewardList[0]->goldRewardItem->lock_img));
    EXPECT_TRUE(Shown(page->rewardList[0]->goldRewardItem->redPoint));
    EXPECT_FALSE(Shown(page->btnBuy.get()));
    testsupport::Shot(engine::Runtime::Current(), "UI_IMStore_BattlePassPanel");
    page->btnClaimAll->onClick().Invoke();
    Settled();
    EXPECT_EQ(record().bpRewardList, (std::vector<int>{1, 2}));
    EXPECT_EQ(record().bpGoldRewardList, (std::vector<int>{1, 2}));
    // Levels 1 and 2 give 2 x 50 on the free track and 2 x 100 on the gold one, 300 in total.
    EXPECT_EQ(Diamonds(), start + 300);
    auto* show = UIMgr::Instance()->FindUI<UI_RewardShow>();
    ASSERT_NE(show, nullptr);
    // The four diamond rewards reach the reward screen merged into a single entry, not as four.
    EXPECT_EQ(show->curRewardList, (std::vector<RewardConfig>{{GameRewardType::Diamond, 300}}));
    // Four cells are claimed here, and at least that many counters are expected.
    EXPECT_EQ(im->sentCounters.size() >= 4, true);
    // Nothing left to claim with the pass owned: both buttons hidden, the short inset.
    EXPECT_FALSE(Shown(page->btnClaimAll.get()));
    EXPECT_FALSE(Shown(page->btnBuy.get()));
    EXPECT_FLOAT_EQ(Inset(*page), 30.f);
}

TEST_F(UI_IMStore_BattlePassPanel, ClaimAllOverTheShippedPassGrantsEachGiantCardItNames) {
    // The shipped table: giant 3 on level 2's gold track, giant 8 on level 5's free one.
    ASSERT_NE(im->BattlePassConfig, nullptr);
    // The rows and cards named below depend on this table, so a change to its length stops the
    // test here.
    ASSERT_EQ(im->BattlePassConfig->BattlePassMissions.size(), 5u);
    record().unlockBPLevel = 5;
    record().isGoldBP = true;
    Finished(40);
    root->CardData = SaveDataMgr::Instance()->LoadPlayerData<CardData>();
    // Neither giant may be owned beforehand, or the checks at the end would prove nothing.
    ASSERT_FALSE(root->CardData->giantStar.contains("3"));
    ASSERT_FALSE(root->CardData->giantStar.contains("8"));
    ::UI_IMStore_BattlePassPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->btnClaimAll->onClick().Invoke();
    // Levels 4 and 5 give a card of the player's choice: two picks, neither card 3 nor 8.
    for (int pick = 0; pick < 2; ++pick) {
        UI_ChoiceCard* choice = nullptr;
        // Finding the screen is not enough, as it must also be active before a card can be picked.
        // The pointer is fetched again for each pick.
        ASSERT_TRUE(testsupport::PumpUntil([&] {
            choice = UIMgr::Instance()->FindUI<UI_ChoiceCard>();
            return choice && choice->gameObject()->activeInHierarchy();
        }));
        const std::vector<std::string> ids = choice->CardIds();
        auto other = std::find_if(ids.begin(), ids.end(),
                                  [](const std::string& id) { return id != "3" && id != "8"; });
        ASSERT_NE(other, ids.end());
        choice->Pick(*other);
        Settled();
    }
    EXPECT_EQ(record().bpRewardList, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(record().bpGoldRewardList, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(root->CardData->giantStar.contains("3"));
    EXPECT_TRUE(root->CardData->giantStar.contains("8")) << "not a second copy of card 3";
}

TEST_F(UI_IMStore_BattlePassPanel, ASingleClaimIsMarkedOnceAndAGiantCellOpensThePreviewAfterwards) {
    // Level 1 pairs a plain diamond reward with a giant card, so one row covers both kinds of
    // cell.
    Table({2, 3}, 2, diamonds50, RewardConfig(GameRewardType::Giant, 1, "3"));
    record().unlockBPLevel = 1;
    record().isGoldBP = true;
    Finished(2);
    GiveDiamonds(10);
    const int start = Diamonds();
    ::UI_IMStore_BattlePassPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    IMItem_BattlePassReward* free = page->rewardList[0]->freeRewardItem.get();
    free->reward_btn->onClick().Invoke();
    // Checked before any frame is pumped, so the mark has to be set within the click itself.
    EXPECT_TRUE(im->HasClaimBOReward(1, BattlePassType::Free)) << "nothing to choose: marked at once";
    // Calls the claim directly, past the button's state, to show that the claim itself refuses a
    // repeat. The diamonds rise by 50, not 100.
    free->GainReward(BattlePassType::Free);
    Settled();
    EXPECT_EQ(record().bpRewardList, (std::vector<int>{1})) << "a second claim is refused";
    EXPECT_EQ(Diamonds(), start + 50);
    EXPECT_TRUE(Shown(free->tick_img));

    IMItem_BattlePassReward* giant = page->rewardList[0]->goldRewardItem.get();
    EXPECT_TRUE(Shown(giant->giantFrame_img.get()));
    // Marks the gold cell through the manager, without a tap, so the refresh below redraws it as
    // claimed.
    ASSERT_TRUE(im->ClaimBPReward(1, BattlePassType::Gold));
    page->RefreshBattlePass();
    EXPECT_TRUE(Shown(giant->giantFrame_img.get()));
    // For a claimed giant cell the tip is the card preview.
    giant->ShowTips(giant->curReward, BattlePassType::Gold);
    Settled();
    auto* preview = UIMgr::Instance()->FindUI<UI_CardPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->gameObject()->activeSelf());
}

// A cell whose reward is a card of the player's choice is marked once the card is chosen, in the
// grant's commit: while the choice is open nothing is marked.
TEST_F(UI_IMStore_BattlePassPanel, AChoiceCellIsMarkedOnlyOnceItsCardIsChosen) {
    record().unlockBPLevel = 5;
    record().isGoldBP = true;
    Finished(40);
    root->CardData = SaveDataMgr::Instance()->LoadPlayerData<CardData>();
    ::UI_IMStore_BattlePassPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Rows count from zero, so index 3 is level 4.
    IMItem_BattlePassReward* cell = page->rewardList[3]->goldRewardItem.get();
    ASSERT_EQ(cell->curReward.type, GameRewardType::GodChoice) << "the shipped table's level 4";
    cell->reward_btn->onClick().Invoke();
    UI_ChoiceCard* choice = nullptr;
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        choice = UIMgr::Instance()->FindUI<UI_ChoiceCard>();
        return choice && choice->gameObject()->activeInHierarchy();
    }));
    // The choice is open at this point but nothing is picked, so the claim must not be recorded
    // yet.
    EXPECT_FALSE(im->HasClaimBOReward(4, BattlePassType::Gold)) << "not before the card is chosen";
    const std::vector<std::string> ids = choice->CardIds();
    ASSERT_FALSE(ids.empty());
    const std::string picked = ids.front();
    choice->Pick(picked);
    Settled();
    // Only the tapped cell is marked. The other unlocked gold levels stay unclaimed.
    EXPECT_EQ(record().bpGoldRewardList, (std::vector<int>{4}));
    // The next start reads the flag from the grant's commit.
    if (SaveDataMgr* live = SaveDataMgr::HeldInstance()) engine::Object::DestroyImmediate(live->gameObject());
    SaveDataMgr::ResetForTests();
    EXPECT_EQ(SaveDataMgr::Instance()->LoadPlayerData<IMActivityData>()->bpGoldRewardList,
              (std::vector<int>{4}));
}

TEST_F(UI_IMStore_BattlePassPanel, AGodCellSitsFiftyInFrontOnceHoweverOftenItIsDrawn) {
    // The two cells of one row are compared: a god card on the free track and plain diamonds on
    // the gold one.
    Table({2}, 1, RewardConfig(GameRewardType::God, 1, "1"), diamonds100);
    ::UI_IMStore_BattlePassPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    IMItem_BattlePassReward* god = page->rewardList[0]->freeRewardItem.get();
    IMItem_BattlePassReward* plain = page->rewardList[0]->goldRewardItem.get();
    auto z = [](IMItem_BattlePassReward* cell) {
        // The depth is only on the rect transform, hence the cast from the base type.
        return dynamic_cast<engine::RectTransform*>(cell->transform())->anchoredPosition3D().z;
    };
    // The plain cell gives the reference depth, so the check does not depend on where the row
    // itself sits.
    const float base = z(plain);
    // Opening the page has already drawn the cell. If each redraw added 50, these three would
    // bring it to at least base + 200.
    for (int i = 0; i < 3; ++i) page->RefreshBattlePass();
    EXPECT_FLOAT_EQ(z(god), base + 50);
    EXPECT_TRUE(Shown(god->giantFrame_img.get()));
    ASSERT_NE(god->giantFrame_img->material(), nullptr);
    EXPECT_EQ(god->giantFrame_img->material()->name, "Sprites/Card/Card_FX/Mat_Card_cardframe_sssr");
    // The special frame material belongs to the god cell alone, and the diamond cell beside it has
    // none.
    EXPECT_EQ(plain->giantFrame_img->material(), nullptr);
}

}  // namespace impassscreentest
