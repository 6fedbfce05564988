// The battle pass record: its claim rules, the server's values taken over, single claims, the
// daily reset and the new period, each surviving a restart, and the stored keys.
#include "events/passes/BattlePassData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/JsonReflect.h"
#include "events/passes/BattlePassFixture.h"
#include "events/passes/BattlePassHelper.h"

namespace battle_pass_test {

using Claims = ::BattlePassData::ClaimMap;

// Checks the battle pass record by changing it directly and then reading it back through
// Restart(), so most tests cover both the rule in memory and what was stored. Claims are kept per
// track, "1" for free and "2" for gold, as maps from level to claimed. Missions are kept by id,
// and whether one is daily decides what a reset or a new period does to it.
class BattlePassData : public BattlePassTest {};

TEST_F(BattlePassData, ALevelRewardIsClaimableOnlyWhenReachedUnclaimedAndOnAnOwnedTrack) {
    struct Case {
        const char* what;
        bool gold;
        // This is the level the record has reached; curLevel below is the level whose reward is
        // asked for.
        int level;
        int curLevel;
        // Kept as an int so that values outside the two tracks, 0 and 3, can be cast and tried as
        // well.
        int track;
        bool expected;
    } cases[] = {
        {"gold track without the gold pass", false, 5, 3, 2, false},
        {"free track of the same level", false, 5, 3, 1, true},
        {"gold track with the gold pass", true, 5, 3, 2, true},
        {"a level above the record's", true, 5, 6, 1, false},
        {"the record's own level", false, 5, 5, 1, true},
        {"claimed already", true, 5, 2, 1, false},
        {"a level missing from the map", true, 9, 9, 2, true},
        {"a track other than 1 and 2", true, 5, 3, 3, false},
        {"track 0", true, 5, 3, 0, false},
    };
    for (const Case& c : cases) {
        record().isGold = c.gold;
        record().level = c.level;
        record().levelRewardMap.clear();
        // Both tracks hold the same claims, so a differing result for the same level comes from
        // the track or the gold pass. Level 9 is in neither map, and the row that asks for it
        // expects true: a missing entry counts as unclaimed.
        record().levelRewardMap["1"] = Claims{{"2", true}, {"3", false}};
        record().levelRewardMap["2"] = Claims{{"2", true}, {"3", false}};
        EXPECT_EQ(BattlePassHelper::LevelRewardCanClaim(c.curLevel, static_cast<BattlePassType>(c.track)),
                  c.expected)
            << c.what;
    }
}

TEST_F(BattlePassData, SyncDataReplacesBothClaimMapsWhole) {
    record().levelRewardMap["1"] = Claims{{"1", true}, {"2", true}};
    record().levelRewardMap["2"] = Claims{{"1", true}};
    // The maps passed in share no level with the old ones, so a merge would leave levels 1 and 2
    // behind. The empty gold map must also wipe the old gold claim.
    record().SyncData(7, 12, true, 3, Claims{{"3", false}}, Claims{});
    EXPECT_EQ(record().level, 7);
    EXPECT_EQ(record().point, 12);
    EXPECT_TRUE(record().isGold);
    EXPECT_EQ(record().period, 3);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(record().levelRewardMap["1"], (Claims{{"3", false}}));
    EXPECT_TRUE(record().levelRewardMap["2"].empty());
    ASSERT_EQ(record().levelRewardMap.size(), 2u);
}

TEST_F(BattlePassData, AClaimMarksOneLevelAndSurvivesARestartWhileAMissingKeyIsLogged) {
    record().SyncData(5, 0, true, 1, Claims{{"3", false}}, Claims{{"3", false}, {"4", false}});
    record().ClaimLevelReward(BattlePassType::Gold, 4);
    record().ClaimLevelReward(BattlePassType::Gold, 3);
    record().ClaimLevelReward(BattlePassType::Free, 9);
    EXPECT_TRUE(engine::Debug::CaptureContains("不存在此等级奖励存档：Free-9"));
    // The test makes no save call of its own before this, so the claims must have been stored
    // along the way.
    std::shared_ptr<::BattlePassData> back = Restart();
    EXPECT_EQ(back->levelRewardMap["2"], (Claims{{"3", true}, {"4", true}}));
    EXPECT_EQ(back->levelRewardMap["1"], (Claims{{"3", false}}));
}

// Claiming must look the level up without inserting it, first with the level missing from its
// track and then with the track itself missing.
TEST_F(BattlePassData, AClaimOfALevelTheRecordLacksChangesNothing) {
    record().levelRewardMap["2"] = Claims{{"1", false}};
    record().ClaimLevelReward(BattlePassType::Gold, 3);
    EXPECT_TRUE(engine::Debug::CaptureContains("不存在此等级奖励存档：Gold-3"));
    EXPECT_EQ(record().levelRewardMap["2"], (Claims{{"1", false}}));
    record().levelRewardMap.clear();
    record().ClaimLevelReward(BattlePassType::Free, 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("不存在此等级奖励存档：Free-1")) << "no track key at all";
    EXPECT_TRUE(record().levelRewardMap.empty());
}

TEST_F(BattlePassData, TheDailyResetLeavesNonDailyMissions) {
    // The values are id, stage, claimed and daily, in that order. This mission is daily and
    // claimed, and the next one is claimed but not daily.
    record().missionMap["1002"] = {"1002", 0, true, true};
    record().missionMap["1019"] = {"1019", 2, true, false};
    record().missionMap["1009"] = {"1009", 1, false, false};
    record().ResetData();
    std::shared_ptr<::BattlePassData> back = Restart();
    EXPECT_EQ(back->missionMap["1002"].stage, 0);
    // The stage was 0 from the start, so the cleared claim is what shows that the reset reached
    // this mission.
    EXPECT_FALSE(back->missionMap["1002"].isClaim);
    EXPECT_EQ(back->missionMap["1019"].stage, 2);
    EXPECT_TRUE(back->missionMap["1019"].isClaim);
    EXPECT_EQ(back->missionMap["1009"].stage, 1);
}

TEST_F(BattlePassData, ANewPeriodKeepsNonDailyStagesAndDropsDailyEntriesAndEveryClaim) {
    record().missionMap["1002"] = {"1002", 0, true, true};
    record().missionMap["1009"] = {"1009", 2, false, false};
    record().levelRewardMap["1"] = Claims{{"1", true}};
    record().levelRewardMap["2"] = Claims{{"1", true}};
    root->MissionData->dailyArenaBattleCounter = 4;
    record().UpgradePeriod();
    EXPECT_EQ(root->MissionData->dailyArenaBattleCounter, 0) << "the daily counters restart too";
    std::shared_ptr<::BattlePassData> back = Restart();
    // The size is checked before the lookup because operator[] would add a missing id and hide the
    // loss.
    ASSERT_EQ(back->missionMap.size(), 1u);
    EXPECT_EQ(back->missionMap["1009"].stage, 2);
    EXPECT_TRUE(back->levelRewardMap.empty());
}

TEST_F(BattlePassData, AFreshRecordAndARoundTripKeepTheStoredKeysInOrder) {
    EXPECT_TRUE(record().enterNewBP);
    record().missionMap["1019"] = {"1019", 1, false, false};
    record().SyncData(3, 4, true, 2, Claims{{"1", true}}, Claims{{"1", false}});
    record().BPState = 1;
    // The whole text is compared, so renaming, reordering or dropping a stored field fails here.
    // From SyncData(3, 4, true, 2, ...) come level 3, point 4, isGold and period 2.
    EXPECT_EQ(
        engine::ToJson(record()),
        R"({"GetFileName":"BattlePassData.json","isFirstLoad":true,"missionMap":{"1019":{"id":"1019","stage":1,"isClaim":false,"isDaily":false}},"level":3,)"
        R"("point":4,"isGold":true,"period":2,"enterNewBP":true,"levelRewardMap":{"1":{"1":true},)"
        R"("2":{"1":false}},"BPState":1})");
    // Unlike the claim and reset tests, this one saves explicitly, because BPState was set by
    // plain assignment.
    SaveDataMgr::Instance()->SavePlayerData(record());
    std::shared_ptr<::BattlePassData> back = Restart();
    EXPECT_EQ(engine::ToJson(*back), engine::ToJson(record()));
}

TEST_F(BattlePassData, SyncMissionAddsOnlyNewMissionsAndANullTableIsLogged) {
    record().missionMap["1019"] = {"1019", 2, false, false};
    engine::OrderedMap<std::string, BattlePassMissionConfig> table;
    // This mission is in the record already at stage 2, and being listed in the table must not set
    // it back.
    table["1019"] = {"1019", false, {1, 2, 3}, {1, 1, 1}, nullptr};
    table["1002"] = {"1002", true, {3}, {20}, nullptr};
    record().SyncMission(&table);
    EXPECT_EQ(record().missionMap["1019"].stage, 2);
    EXPECT_TRUE(record().missionMap["1002"].isDaily);
    EXPECT_EQ(record().missionMap["1002"].id, "1002");
    // A null table is logged and leaves the record alone, so both missions are still there after
    // the restart.
    record().SyncMission(nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("missionMap为空"));
    EXPECT_EQ(Restart()->missionMap.size(), 2u);
}

}  // namespace battle_pass_test
