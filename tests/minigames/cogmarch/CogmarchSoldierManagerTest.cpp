/*
 * Checks how soldier kinds are set up and counted, and how a level row is turned into waves.
 * Preload() brings in the soldier table, then InitSoldiers() reads the player's age and fills the
 * list that the lookups search. The counters live in a map that is created on demand, and changes
 * to them send CheckGearFull so that listeners can look at the gears again. The LevelCfg tests
 * stand apart: they fill a row by hand and read its slots by key, without tables or a running
 * manager.
 */
#include <gtest/gtest.h>

#include "CogmarchFixture.h"
#include "core/EventManager.h"
#include "engine/base/Debug.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/CogmarchTables.h"
#include "minigames/cogmarch/DataMgr.h"
#include "minigames/cogmarch/battle/CogmarchSoldierManager.h"
#include "minigames/cogmarch/battle/WaveData.h"
#include "minigames/cogmarch/player/PlayerMgr.h"

namespace cogmarch_soldier_manager_test {

using MiniGame::Cogmarch::CogmarchEvent;
using MiniGame::Cogmarch::PlayerMgr;
using MiniGame::Cogmarch::TroopWaveData;
using MiniGame::Cogmarch::WaveData;
using Manager = MiniGame::Cogmarch::CogmarchSoldierManager;

// The fixture hides the manager's own name inside this namespace, so the real class goes by the
// alias Manager.
class CogmarchSoldierManager : public cogmarchtest::CogmarchTest {
protected:
    Manager* mgr() { return Manager::Instance(); }
};

// InitSoldiers() can be called again and takes the age from the player data each time. After the
// change to age 2, kind 2 still points to row 2, whose own age is 1, while the kind and its level
// row are at age 2.
TEST_F(CogmarchSoldierManager, KindsFollowTheAgeAfterAnAgeUp) {
    WriteTable("SoldierCfg.json", R"([{"id":1,"age":1},{"id":2,"age":1,"SoldType":2},{"id":3,"age":1}])");
    bool done = false;
    MiniGame::Cogmarch::DataMgr::Instance()->Preload([&] { done = true; });
    // Preload() may answer some frames later. The limit of 5 frames keeps a missing callback from
    // hanging the test.
    for (int i = 0; i < 5 && !done; ++i) Frames(1);
    mgr()->InitSoldiers();
    ASSERT_EQ(mgr()->soldiers.size(), 3u);
    EXPECT_EQ(mgr()->GetSoldierData(1)->age, 1);

    PlayerMgr::Instance()->UserData().ageNum = 2;
    mgr()->InitSoldiers();
    auto kind = mgr()->GetSoldierData(2);
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->age, 2);
    EXPECT_EQ(kind->level, 1);
    ASSERT_TRUE(kind->soldierCfg);
    EXPECT_EQ(kind->soldierCfg->id, 2);
    ASSERT_TRUE(kind->soldierLevelCfg);
    EXPECT_EQ(kind->soldierLevelCfg->Age, 2);
    EXPECT_FALSE(kind->isUseful);
    EXPECT_FALSE(mgr()->GetSoldierData(4));
    EXPECT_EQ(mgr()->RandomUsefulSoldier(), 1) << "no kind is marked useful";
    // Index 2 is kind 3, now the only useful one, so the random choice can return nothing else.
    mgr()->soldiers[2]->isUseful = true;
    EXPECT_EQ(mgr()->RandomUsefulSoldier(), 3);
}

TEST_F(CogmarchSoldierManager, CountersCheckTheGearsOnEveryChange) {
    int checks = 0;
    Fennick::EventManager::Instance()->RegisterEvent(CogmarchEvent::CheckGearFull, [&] { ++checks; });
    // One operation and the state expected after it. A max of -1 means that the kind must have no
    // entry at all, and checks is the running total of events, not the number for this step.
    struct Step {
        const char* op;
        int id, amount, max, cur, checks;
        bool full;
    };
    // The first add creates an entry with the default maximum of 20. Full means current >=
    // maximum: 25 - 24 = 1 with 2 soldiers is full, and so is 0 of 0. Both numbers stop at 0, yet
    // a subtraction at 0 still sends its event. Subtracting from the unknown kind 2 creates
    // nothing and sends nothing, while raising its maximum by 4 creates an entry with 4, not 24.
    const Step steps[] = {
        {"add", 1, 0, 20, 1, 1, false},   {"add", 1, 0, 20, 2, 2, false}, {"max+", 1, 5, 25, 2, 3, false},
        {"max-", 1, 24, 1, 2, 4, true},   {"max-", 1, 9, 0, 2, 5, true},  {"sub", 1, 0, 0, 1, 6, true},
        {"sub", 1, 0, 0, 0, 7, true},     {"sub", 1, 0, 0, 0, 8, true},   {"sub", 2, 0, -1, -1, 8, false},
        {"max-", 2, 3, -1, -1, 8, false}, {"max+", 2, 4, 4, 0, 9, false},
    };
    for (const Step& s : steps) {
        std::string op = s.op;
        if (op == "add") mgr()->AddSoldierNum(s.id);
        if (op == "sub") mgr()->SubtractSoldierNum(s.id);
        if (op == "max+") mgr()->AddMaxSoldierNum(s.id, s.amount);
        if (op == "max-") mgr()->SubtractMaxSoldierNum(s.id, s.amount);
        SCOPED_TRACE(std::string(s.op) + " " + std::to_string(s.id));
        EXPECT_EQ(checks, s.checks);
        EXPECT_EQ(mgr()->IsSoldierFull(s.id), s.full);
        if (s.max < 0) {
            // The map itself may not exist yet, so it is tested before the key is looked up.
            EXPECT_FALSE(mgr()->soldierStatisticsMap && mgr()->soldierStatisticsMap->contains(s.id));
            continue;
        }
        ASSERT_TRUE(mgr()->soldierStatisticsMap);
        EXPECT_EQ(mgr()->soldierStatisticsMap->at(s.id).max, s.max);
        EXPECT_EQ(mgr()->soldierStatisticsMap->at(s.id).curNum, s.cur);
    }
}

// These calls write a log line and leave the counters alone, so the map is never created. The
// lines for the two maximum calls end in the second argument, 5 and 6, not in the kind.
TEST_F(CogmarchSoldierManager, LoggingHooksChangeNothing) {
    mgr()->AddNum(2);
    mgr()->SubNum(3);
    mgr()->AddMaxNum(1, 5);
    mgr()->SubMaxNum(1, 6);
    EXPECT_FALSE(mgr()->IsFull(1));
    for (const char* line : {"添加士兵 soldType2", "减少士兵 soldType3", "添加最大士兵数量 soldType5",
                             "减少最大士兵数量 SubMaxNum6", "士兵是否满"})
        EXPECT_TRUE(engine::Debug::CaptureContains(line)) << line;
    EXPECT_FALSE(mgr()->soldierStatisticsMap);
}

class LevelCfg : public ::testing::Test {};

// A slot is a time plus a text of the form "id,count". Of "3,4,5,6" only the first pair is used,
// and the space in "7, 0" does no harm.
TEST_F(LevelCfg, WaveSlotsGiveTheirTimeAndFirstEntry) {
    MiniGame::Cogmarch::LevelCfg level;
    level.time1 = 30;
    level.battle1 = "3,4";
    level.time2 = 0;
    level.battle2 = "1,1";
    level.time3 = 12;
    level.battle3 = "3,4,5,6";
    level.time15 = 2;
    level.battle15 = "7, 0";
    // A slot counts as a wave when its time is above 0. This loop stops at WaveMax, while slot 15
    // is read directly by its key below.
    int waves = 0;
    for (int slot = 1; slot <= MiniGame::Cogmarch::CogmarchParameter::WaveMax; ++slot)
        if (level.ContainsKey("time" + std::to_string(slot)).time > 0) ++waves;
    EXPECT_EQ(waves, 2) << "slot 2 at 0 is empty";

    WaveData first = level.ContainsKey("time1");
    EXPECT_FLOAT_EQ(first.time, 30);
    EXPECT_EQ(first.num, 2);
    EXPECT_EQ(first.id, 0);
    ASSERT_EQ(first.soldiers.size(), 1u);
    EXPECT_EQ(first.soldiers[0].id, 3);
    EXPECT_EQ(first.soldiers[0].count, 4);
    WaveData third = level.ContainsKey("time3");
    ASSERT_EQ(third.soldiers.size(), 1u) << "further parts are ignored";
    EXPECT_EQ(third.soldiers[0].id, 3);
    EXPECT_EQ(third.soldiers[0].count, 4);
    ASSERT_EQ(level.ContainsKey("time15").soldiers.size(), 1u);
    EXPECT_EQ(level.ContainsKey("time15").soldiers[0].count, 0);

    // Keys must match exactly. Numbers outside 1 to 15, a leading zero, another case, a battle key
    // and an empty key all give a wave with time 0 and no soldiers.
    for (const char* key : {"time0", "time16", "time01", "battle1", "Time1", ""}) {
        WaveData w = level.ContainsKey(key);
        EXPECT_FLOAT_EQ(w.time, 0) << key;
        EXPECT_TRUE(w.soldiers.empty()) << key;
    }
}

// The three cases are a battle text that was not set, one with a single part, and one whose id is
// not a number. The wave keeps its time of 5 in each.
TEST_F(LevelCfg, BrokenBattleTextsGiveAnEmptyWaveWithOneLine) {
    MiniGame::Cogmarch::LevelCfg level;
    level.id = 4;
    level.time1 = 5;
    level.time2 = 5;
    level.battle2 = "3";
    level.time3 = 5;
    level.battle3 = "a,2";
    for (const char* key : {"time1", "time2", "time3"}) {
        // Cleared for each key, so that the count of 1 belongs to this key alone.
        engine::Debug::ClearCapture();
        WaveData w = level.ContainsKey(key);
        EXPECT_FLOAT_EQ(w.time, 5) << key;
        EXPECT_TRUE(w.soldiers.empty()) << key;
        EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Warning), 1u) << key;
    }
}

// The delay of 1 and the count of 2 do not follow the last two arguments, 7 and 40. A SoldierData
// entry that nobody fills has id 6 and count 2.
TEST_F(LevelCfg, QueuedEnemiesKeepTheirIdAndNumber) {
    TroopWaveData t(3, 2, 7, 40);
    EXPECT_EQ(t.troopID, 3);
    EXPECT_EQ(t.waveID, 2);
    EXPECT_EQ(t.GetSpawnDelay(), 1);
    EXPECT_EQ(t.GetTroopCount(), 2);
    MiniGame::Cogmarch::SoldierData entry;
    EXPECT_EQ(entry.id, 6);
    EXPECT_EQ(entry.count, 2);
}

}  // namespace cogmarch_soldier_manager_test
