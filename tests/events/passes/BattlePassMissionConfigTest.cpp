// The pass missions: their state against the tracker's progress (the arena rank counts down),
// the stage advance, and the table read for a period and an epoch.
#include "events/passes/BattlePassMissionConfig.h"

#include <gtest/gtest.h>

#include "events/passes/BattlePassFixture.h"
#include "social/ArenaData.h"

namespace battle_pass_test {

// Builds mission rows by hand and sets the trackers' counters directly. GetState answers -1 for in
// progress, 0 for claimable and 1 for claimed. The tested class is written with a leading ::
// because the fixture has its name.
class BattlePassMissionConfig : public BattlePassTest {
protected:
    ::BattlePassMissionConfig Row(const char* id, std::vector<int> targets) {
        ::BattlePassMissionConfig row;
        row.id = id;
        row.targetNeed = targets;
        // One entry per target, since a stage indexes both lists.
        row.gainPoint = std::vector<int>(targets.size(), 10);
        // Id, stage, isClaim and isDaily: a mission at its first stage. Without this entry
        // GetState would stay at -1 whatever the progress.
        record().missionMap[id] = {id, 0, false, false};
        return row;
    }
};

TEST_F(BattlePassMissionConfig, TheArenaRankIsClaimableAtOrBelowItsTargetAndOthersFromTheirTarget) {
    // The base fixture makes no arena record, and the rank mission reads its progress from it.
    root->ArenaData = std::make_shared<::ArenaData>();
    ::BattlePassMissionConfig rank = Row("1019", {5});
    ::BattlePassMissionConfig arena = Row("1002", {3});
    // Both missions get the same number. At 6 the rank target of 5 is missed while the battle
    // target of 3 is met; at 2 it is the other way round.
    struct Case {
        int progress;
        int rankState;
        int arenaState;
    } cases[] = {{3, 0, 0}, {5, 0, 0}, {6, -1, 0}, {2, 0, -1}};
    for (const Case& c : cases) {
        root->ArenaData->bestRank = c.progress;
        root->MissionData->dailyArenaBattleCounter = c.progress;
        EXPECT_EQ(rank.GetState(), c.rankState) << "rank " << c.progress;
        EXPECT_EQ(arena.GetState(), c.arenaState) << "battles " << c.progress;
    }
    // Progress is still 2 of 3 here, so the claimed mark is looked at before the progress.
    record().missionMap["1002"].isClaim = true;
    EXPECT_EQ(arena.GetState(), 1);
}

TEST_F(BattlePassMissionConfig, AMissionWithoutProgressEntryOrTrackerRowIsInProgressWithNothingToGain) {
    ::BattlePassMissionConfig row;
    // An id the tracker knows but the record has no entry for; the second row below is the
    // reverse, an entry whose id the tracker lacks.
    row.id = "1002";
    row.targetNeed = {3};
    row.gainPoint = {20};
    EXPECT_EQ(row.GetState(), -1);
    EXPECT_EQ(row.GetTargetNeed(), 0);
    EXPECT_EQ(row.GetGainPoint(), 0);
    EXPECT_TRUE(engine::Debug::CaptureContains("没有此任务id1002"));
    ::BattlePassMissionConfig unknown = Row("4242", {1});
    EXPECT_EQ(unknown.GetState(), -1);
    EXPECT_TRUE(engine::Debug::CaptureContains("没有此任务配置：4242"));
}

// Three stages take three updates: 0 to 1, 1 to 2, and the third keeps stage 2 and sets isClaim,
// so the stage remains a valid index into the targets.
TEST_F(BattlePassMissionConfig, EachClaimedStageAdvancesAndTheLastSetsIsClaim) {
    record().period = 2;
    BattlePassMgr::Instance()->ParseMissionCSV();
    ::BattlePassData::EachMissionData& entry = record().missionMap["1019"];
    const ::BattlePassMissionConfig* row = BattlePassMgr::Instance()->GetMissionConfig("1019");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetTargetNeed(), 50);
    EXPECT_EQ(row->GetGainPoint(), 30);
    entry.UpdateState();
    entry.UpdateState();
    EXPECT_EQ(row->GetTargetNeed(), 5);
    EXPECT_EQ(row->GetGainPoint(), 60);
    entry.UpdateState();
    EXPECT_EQ(entry.stage, 2);
    EXPECT_TRUE(entry.isClaim);
    // Read back from the store, so the update must also have marked the record for saving.
    EXPECT_EQ(Restart()->missionMap["1019"].stage, 2);
}

TEST_F(BattlePassMissionConfig, TheTableOfAPeriodFallsBackToIndexTwo) {
    EXPECT_EQ(BattlePassMgr::getMissionIndex(1), 1);
    EXPECT_EQ(BattlePassMgr::getMissionIndex(2), 2);
    EXPECT_EQ(BattlePassMgr::getMissionIndex(7), 2);
    // Period 7 has no table of its own, so the parse goes through the same fallback and reads the
    // second one.
    record().period = 7;
    BattlePassMgr::Instance()->ParseMissionCSV();
    EXPECT_EQ(BattlePassMgr::Instance()->missionMap.size(), 6u);
    ASSERT_NE(BattlePassMgr::Instance()->GetMissionConfig("1009"), nullptr) << "Mission2's own row";
}

// The daily mission comes from the code and not from the table, so the epoch decides whether it is
// there and its own values replace a table row with the same id.
TEST_F(BattlePassMissionConfig, TheDailyExpeditionJoinsFromEpochThreeAndWinsOverTheTable) {
    BattlePassMgr* mgr = BattlePassMgr::Instance();
    record().period = 2;
    root->PlayerData->epoch = 2;
    mgr->ParseMissionCSV();
    EXPECT_FALSE(mgr->missionMap.contains("10001"));
    root->PlayerData->epoch = 3;
    mgr->ParseMissionCSV();
    ASSERT_NE(mgr->GetMissionConfig("10001"), nullptr);
    EXPECT_TRUE(record().missionMap["10001"].isDaily) << "the record gets its progress entry";

    record().period = 1;  // Mission1 lists "10001" with 30 points
    // Emptied so that the row found below comes from this parse and not from the one before.
    mgr->missionMap.clear();
    mgr->ParseMissionCSV();
    const ::BattlePassMissionConfig* daily = mgr->GetMissionConfig("10001");
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->isDailyMission);
    EXPECT_EQ(daily->targetNeed, std::vector<int>{1});
    // 50 points and not the table's 30 show which of the two rows was kept.
    EXPECT_EQ(daily->gainPoint, std::vector<int>{50});
}

}  // namespace battle_pass_test
