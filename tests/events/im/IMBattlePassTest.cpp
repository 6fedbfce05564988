// The IM event pass: the level the finished missions pay for, the claims of both tracks, the
// red-dot check, and the main screen's pass bar refreshed only while the screen is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "events/im/IMTestSupport.h"
#include "events/im/UI_IMMainPanel.h"
#include "ui/UIMgr.h"

namespace im_battlepass_test {

class IMBattlePass : public imtest::IMTest {
protected:
    void SetUp() override {
        IMTest::SetUp();
        record = LoadRecord();
        im = ::IMActivityManager::Instance();
    }
    // The ids are made up: the pass looks at how many missions are finished, not which. Clearing
    // first makes count the total rather than an addition to an earlier call.
    void Finished(int count) {
        record->finishMissionIdList.clear();
        for (int i = 0; i < count; ++i) record->finishMissionIdList.push_back("f" + std::to_string(i));
    }
    void UsePass(const std::vector<int>& tasks) {
        // Builds consecutive levels from 1 with empty rewards. maxLevel is set by hand because no
        // importer runs here, and the unlock check uses it to tell when the top is reached.
        auto pass = std::make_shared<IMBattlePassConfig>();
        for (size_t i = 0; i < tasks.size(); ++i)
            pass->BattlePassMissions.push_back({static_cast<int>(i) + 1, tasks[i], {}, {}});
        pass->maxLevel = static_cast<int>(tasks.size());
        im->BattlePassConfig = pass;
    }

    ::IMActivityManager* im = nullptr;
    std::shared_ptr<::IMActivityData> record;
};

TEST_F(IMBattlePass, ARowTheMissionsCannotPayIsPassedOverAndLaterRowsStillCount) {
    UsePass({3, 5, 2});
    Finished(7);
    im->CheckBattlePassUnlock();
    EXPECT_EQ(record->unlockBPLevel, 3) << "7 − 3 = 4 cannot pay 5, and 4 − 2 = 2";
    EXPECT_TRUE(record->hasUnlockLevel);

    // The shipped table: tasks 2, 3, 3, 4, 5.
    im->LoadAllConfig();
    // The level 3 reached with the small table would otherwise carry over into these cases. With 4
    // finished, level 1 takes 2 and the remaining 2 cannot pay a later row, so the level stays 1;
    // with 5, the remaining 3 pay level 2.
    record->unlockBPLevel = 0;
    for (const auto& [finished, level] :
         std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {4, 1}, {5, 2}, {17, 5}}) {
        Finished(finished);
        im->CheckBattlePassUnlock();
        EXPECT_EQ(record->unlockBPLevel, level) << finished << " finished";
    }
}

TEST_F(IMBattlePass, HasUnlockLevelIsSetOnlyOnARise) {
    Finished(2);
    im->CheckBattlePassUnlock();
    EXPECT_EQ(record->unlockBPLevel, 1);
    EXPECT_TRUE(record->hasUnlockLevel);
    im->CheckBattlePassUnlock();
    // Each check below the top level writes the flag anew, so it tells whether the latest check
    // raised the level and not whether a rise ever happened.
    EXPECT_FALSE(record->hasUnlockLevel) << "the same level again";
    Finished(5);
    im->CheckBattlePassUnlock();
    EXPECT_EQ(record->unlockBPLevel, 2);
    EXPECT_TRUE(record->hasUnlockLevel);
    // At the top level nothing is checked any more.
    record->unlockBPLevel = 5;
    Finished(0);
    // With nothing finished, a full check would find nothing paid and clear the flag. Both values
    // stay as they were, which shows that the check returns early at level 5.
    im->CheckBattlePassUnlock();
    EXPECT_EQ(record->unlockBPLevel, 5);
    EXPECT_TRUE(record->hasUnlockLevel);
}

TEST_F(IMBattlePass, TheFinishedMissionsNotTheClaimsRaiseThePass) {
    ASSERT_EQ(im->GetCurMissions().size(), 3u);
    im->FinishMission(im->GetCurMissions()[0]);
    EXPECT_EQ(record->unlockBPLevel, 0);
    // The missions are fetched again because finishing one changes the board. Level 1 takes 2
    // finished missions, so the first leaves the pass at 0 and the second raises it, with no
    // mission reward claimed in between.
    im->FinishMission(im->GetCurMissions()[0]);
    EXPECT_EQ(record->unlockBPLevel, 1);
    EXPECT_TRUE(im->CheckBPReward());
}

TEST_F(IMBattlePass, EachTrackIsClaimedOnceAndOnlyUpToTheLevelReached) {
    record->unlockBPLevel = 2;
    EXPECT_TRUE(im->CanClaimBPReward(2, BattlePassType::Free));
    EXPECT_FALSE(im->CanClaimBPReward(3, BattlePassType::Free));
    EXPECT_TRUE(im->ClaimBPReward(2, BattlePassType::Free));
    EXPECT_FALSE(im->ClaimBPReward(2, BattlePassType::Free));
    EXPECT_EQ(record->bpRewardList, (std::vector<int>{2}));
    EXPECT_TRUE(im->HasClaimBOReward(2, BattlePassType::Free));
    EXPECT_FALSE(im->CanClaimBPReward(2, BattlePassType::Free));
    // The gold track keeps its own list.
    EXPECT_FALSE(im->HasClaimBOReward(2, BattlePassType::Gold));
    EXPECT_TRUE(im->CanClaimBPReward(2, BattlePassType::Gold));
    EXPECT_TRUE(im->ClaimBPReward(2, BattlePassType::Gold));
    EXPECT_EQ(record->bpGoldRewardList, (std::vector<int>{2}));
    EXPECT_EQ(Stored(*Reloaded())["bpRewardList"], nlohmann::ordered_json::parse("[2]"));
}

TEST_F(IMBattlePass, TheRedDotLooksAtTheGoldTrackOnlyWithTheGoldPass) {
    EXPECT_FALSE(im->CheckBPReward()) << "no level reached";
    record->unlockBPLevel = 2;
    EXPECT_TRUE(im->CheckBPReward());
    // The dot goes out only when both reached levels are in the list. The gold list below is
    // filled as {2, 1}, so the order of the claims does not matter.
    record->bpRewardList = {1, 2};
    EXPECT_FALSE(im->CheckBPReward()) << "gold rewards wait for the gold pass";
    record->isGoldBP = true;
    EXPECT_TRUE(im->CheckBPReward());
    record->bpGoldRewardList = {2, 1};
    EXPECT_FALSE(im->CheckBPReward());
}

TEST_F(IMBattlePass, TheMainScreensBarIsRefreshedOnlyWhileItIsOpen) {
    im->CheckBattlePassUnlock();  // no screen at all
    auto* main = engine::GameObject::Create("UI_IMMainPanel")->AddComponent<UI_IMMainPanel>();
    main->txtLevel.reset(engine::GameObject::Create("txtLevel")->AddComponent<engine::Text>());
    // The manager finds the screen through this cache, so the panel has to be registered before
    // the check can refresh it.
    UIMgr::Instance()->UICaches["UI_IMMainPanel"] = main;
    im->CheckBattlePassUnlock();
    EXPECT_EQ(main->txtLevel->text(), std::to_string(record->unlockBPLevel));
    main->gameObject()->SetActive(false);
    // The text is emptied so that a refresh would show: a refresh writes the level back, and an
    // empty text afterwards means none took place. The last part relies on this too, with the
    // screen open again but the pass at its top level.
    main->txtLevel->text("");
    im->CheckBattlePassUnlock();
    EXPECT_EQ(main->txtLevel->text(), "") << "a closed screen is left alone";
    main->gameObject()->SetActive(true);
    record->unlockBPLevel = 5;
    im->CheckBattlePassUnlock();
    EXPECT_EQ(main->txtLevel->text(), "") << "at the top level nothing is checked";
}

}  // namespace im_battlepass_test
