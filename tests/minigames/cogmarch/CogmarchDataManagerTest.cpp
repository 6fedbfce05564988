/*
 * Drives the config table manager from JSON files to lookup answers. The fixture resets the
 * singletons before every test, so a table is there only if the test wrote and loaded it or merged
 * it in. For the load path, WriteChain comes first, then whatever spoils or adds a file, then
 * Load, which runs frames until the manager calls back. MergeConfig and ReloadConfig take the
 * other path and lay JSON tables over what is already held. Failures are judged by the captured
 * log as well as by the empty answers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CogmarchFixture.h"
#include "engine/base/Debug.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/player/PlayerMgr.h"

namespace cogmarch_data_manager_test {

using CDM = MiniGame::Cogmarch::CogmarchDataManager;
using MiniGame::Cogmarch::ExpLevelConfig;
using MiniGame::Cogmarch::PlayerMgr;
using MiniGame::Cogmarch::SoldierLevelConfig;
using Json = nlohmann::ordered_json;

// This suite has the name of the class it tests and hides it inside this namespace, so the manager
// itself is reached through the CDM alias.
class CogmarchDataManager : public cogmarchtest::CogmarchTest {
protected:
    // Asks for the singleton at each call, so no pointer is kept across the fixture's resets.
    CDM* mgr() { return CDM::Instance(); }
};

TEST_F(CogmarchDataManager, ChainLoadsEveryFileInOrderAndAnswersItsLookups) {
    WriteChain();
    ASSERT_TRUE(Load());
    // Each count is the number of rows in that file. GearParameterCfg is an object and not an
    // array, and its two keys, 6 and 12, count as two rows.
    for (const char* line :
         {"GearConfig Count= 2", "LevelCfg Count= 1", "EnemyCfg Count= 1", "PointerCfg Count= 1",
          "GearParameterCfg Count= 2", "base1 Count= 1", "base3 Count= 1"})
        EXPECT_TRUE(engine::Debug::CaptureContains(line)) << line;
    EXPECT_FLOAT_EQ(mgr()->GetParamConfigValue(6, 0), 15);
    // Parameter 7 is not in the table, so the caller's default comes back unchanged.
    EXPECT_FLOAT_EQ(mgr()->GetParamConfigValue(7, -2.5f), -2.5f);
    // The cell is the text " 3, 5,8", so the split has to cope with blanks around the numbers.
    EXPECT_EQ(mgr()->GetParamConfigArrValue(12), (std::vector<int>{3, 5, 8}));
    ASSERT_TRUE(mgr()->GetGearConfig(6));
    EXPECT_EQ(mgr()->GetGearCfg(6)->CRB, 7);
    EXPECT_FALSE(mgr()->GetGearConfig(99));
    ASSERT_TRUE(mgr()->GetAllGearCfg());
    EXPECT_EQ(mgr()->GetAllGearCfg()->size(), 2u);
    EXPECT_FLOAT_EQ(mgr()->GetAngleSpeed(1), 90);
    EXPECT_FLOAT_EQ(mgr()->GetAngleSpeed(5), 0);
    ASSERT_TRUE(mgr()->GetLevelConfig(1));
    EXPECT_EQ(mgr()->GetLevelConfig(1)->battle1, "1,2");
    ASSERT_TRUE(mgr()->GetSoldierConfigById(1));
    // The gold cell [10,5] is a base and a step per level above the first: 10 + 5 * (3 - 1) = 20.
    EXPECT_EQ(mgr()->GetSoldierConfigById(1)->GetGoldCost(3), 20);
    ASSERT_TRUE(mgr()->GetBaseConfig(2, 1));
    // The arguments are age, then level. WriteChain gives each age 100 * age hit points, so age 2
    // has 200. Age 4 has no file and level 2 has no row, and both answer null.
    EXPECT_FLOAT_EQ(mgr()->GetBaseConfig(2, 1)->hp, 200);
    EXPECT_FALSE(mgr()->GetBaseConfig(4, 1));
    EXPECT_FALSE(mgr()->GetBaseConfig(1, 2));
}

TEST_F(CogmarchDataManager, AbsentParameterListIsEmptyWithALogLine) {
    WriteChain();
    ASSERT_TRUE(Load());
    EXPECT_TRUE(mgr()->GetParamConfigArrValue(5).empty());
    EXPECT_TRUE(engine::Debug::CaptureContains("GearParameterCfg has no parameter 5"));
}

TEST_F(CogmarchDataManager, UpgradePriceFollowsTheAge) {
    // Nothing is loaded here, so these prices do not come from the fixture's tables. Ages outside
    // 1 to 3 cost 0.
    const std::pair<int, int> cases[] = {{1, 100}, {2, 200}, {3, 300}, {4, 0}, {0, 0}};
    for (auto [age, price] : cases) {
        PlayerMgr::Instance()->UserData().ageNum = age;
        EXPECT_EQ(mgr()->GetUpgradeAgePrice(), price) << "age " << age;
    }
}

TEST_F(CogmarchDataManager, MissingLevelTablesAnswerMadeUpRows) {
    // With the whole table absent, the answer is a stand-alone row that carries the requested
    // level, not null.
    std::shared_ptr<const ExpLevelConfig> exp = mgr()->GetExpLevelConfig(7);
    ASSERT_TRUE(exp);
    EXPECT_EQ(exp->Level, 7);
    EXPECT_EQ(exp->REXP, 100);
    EXPECT_FALSE(exp->AutoEXP);
    EXPECT_EQ(exp->PayMeat, 0);

    std::shared_ptr<const SoldierLevelConfig> soldier = mgr()->GetSoldierAgeLevelConfig(2, 3);
    ASSERT_TRUE(soldier);
    EXPECT_EQ(soldier->Age, 2);
    EXPECT_EQ(soldier->Level, 3);
    EXPECT_FALSE(soldier->HP);
    EXPECT_TRUE(engine::Debug::CaptureContains("缺失SoldierLevelConfig数据", engine::LogType::Warning));
    EXPECT_EQ(mgr()->GetSoldierAgeLevelMax(2), 0);
}

TEST_F(CogmarchDataManager, MergedLevelTablesAreReadAsRows) {
    // Goes straight into the manager without a file. The row order matters to the maximum below,
    // which is a level and not a row count: age 1 has two rows, levels 1 and 4, and answers 4.
    mgr()->MergeConfig({{"SoldierLevelCfg", Json::parse(R"([{"Age":1,"Level":1,"HP":50},{"Age":1,"Level":4},
        {"Age":2,"Level":2,"ATK":3},{"Age":3,"Level":1},{"Age":2,"Level":9}])")},
                        {"GearLevelCfg", Json::parse(R"([{"Level":1,"REXP":20,"PayMeat":5},{"Level":2}])")}});
    // The walk stops at the first row of a higher age, so the later age-2 row is not counted.
    EXPECT_EQ(mgr()->GetSoldierAgeLevelMax(1), 4);
    EXPECT_EQ(mgr()->GetSoldierAgeLevelMax(2), 2);
    ASSERT_TRUE(mgr()->GetSoldierAgeLevelConfig(1, 1));
    EXPECT_EQ(mgr()->GetSoldierAgeLevelConfig(1, 1)->GetHP(3), 50.0f);
    // Once the table exists, a missing row is null; the made-up row is only for a missing table.
    EXPECT_FALSE(mgr()->GetSoldierAgeLevelConfig(1, 2));
    ASSERT_TRUE(mgr()->GetExpLevelConfig(1));
    // The experience rows are read from the table called GearLevelCfg.
    EXPECT_EQ(mgr()->GetExpLevelConfig(1)->REXP, 20);
    ASSERT_TRUE(mgr()->GetExpLevelConfig(2));
    EXPECT_FALSE(mgr()->GetExpLevelConfig(2)->REXP) << "an absent REXP stays absent";
    EXPECT_FALSE(mgr()->GetExpLevelConfig(3));
}

TEST_F(CogmarchDataManager, PrimaryKeyLookupLogsItsThreeFailures) {
    std::vector<ExpLevelConfig> rows(2);
    rows[0].Level = 1;
    rows[1].Level = 2;
    // The result points into the caller's vector, so it is good only while that vector lives and
    // does not reallocate.
    EXPECT_EQ(CDM::GetConfigByPrimaryKey(&rows, 2, "Level"), &rows[1]);

    // The row type has to be spelled out, since nullptr gives the template nothing to deduce it
    // from.
    EXPECT_FALSE(CDM::GetConfigByPrimaryKey<ExpLevelConfig>(nullptr, 1, "Level"));
    EXPECT_TRUE(engine::Debug::CaptureContains("配置表数据为空", engine::LogType::Warning));
    // Key 1 does exist in the rows, so only the unknown field name can cause this failure. It is
    // logged as an error, while an absent key is a warning.
    EXPECT_FALSE(CDM::GetConfigByPrimaryKey(&rows, 1, "Lvl"));
    EXPECT_TRUE(engine::Debug::CaptureContains("未找到字段: Lvl in ExpLevelConfig", engine::LogType::Error));
    EXPECT_FALSE(CDM::GetConfigByPrimaryKey(&rows, 9, "Level"));
    EXPECT_TRUE(
        engine::Debug::CaptureContains("未找到ExpLevelConfig配置，主键值: 9", engine::LogType::Warning));
}

TEST_F(CogmarchDataManager, MissingFileEndsTheChainWithFailure) {
    WriteChain();
    std::filesystem::remove(assets.path() / "NewConfig/MiniGame/Cogmarch/EnemyCfg.json");
    EXPECT_FALSE(Load());
    EXPECT_TRUE(engine::Debug::CaptureContains("EnemyCfg.json", engine::LogType::Error));
    // PointerCfg comes after EnemyCfg in the chain, so its missing count line shows that loading
    // stopped at the gap.
    EXPECT_FALSE(engine::Debug::CaptureContains("PointerCfg Count="));
}

TEST_F(CogmarchDataManager, UnreadableFileEndsTheChainWithFailure) {
    WriteChain();
    // Replaces the good file with JSON that is cut off. It must follow WriteChain, which would
    // otherwise overwrite it.
    WriteTable("base2.json", "[{\"level\":");
    EXPECT_FALSE(Load());
    EXPECT_TRUE(engine::Debug::CaptureContains("base2.json", engine::LogType::Error));
    EXPECT_TRUE(engine::Debug::CaptureContains("base1 Count= 1"));
}

TEST_F(CogmarchDataManager, MergeReplacesAndAddsTables) {
    WriteChain();
    Write("cogmarchcfgs/GameJsonCfgB.json",
          R"({"GearCfg":[{"ID":9,"Type":1}],"SystemOpenCfg":[{"id":"4","value":2}],)"
          R"("GearParameterCfg":{"3":{"value":7},"4":{"value":"x"}}})");
    ASSERT_TRUE(Load());
    std::optional<bool> merged;
    // The name B becomes part of the file name, GameJsonCfgB.json. The callback has run by the
    // time the call returns, so no frames are needed before the check.
    mgr()->ReloadConfig("B", [&](bool ok) { merged = ok; });
    ASSERT_EQ(merged, true);
    // A merged table replaces the old one whole: gear 6 is gone, not kept beside gear 9.
    EXPECT_FALSE(mgr()->GetGearConfig(6));
    ASSERT_TRUE(mgr()->GetGearConfig(9));
    // The row stores its id as the text "4", and the lookup by number still has to match it.
    EXPECT_EQ(mgr()->GetSystemOpenCfg(4), 2);
    EXPECT_EQ(mgr()->GetSystemOpenCfg(5), 0);
    EXPECT_EQ(mgr()->GetParamCfgValue(3, -1), 7);
    // A value that is not a number gives the default, just as an absent parameter does.
    EXPECT_EQ(mgr()->GetParamCfgValue(4, -1), -1);
    EXPECT_EQ(mgr()->GetParamCfgValue(5, -1), -1);
    EXPECT_TRUE(mgr()->Data().contains("LevelCfg"));
    // The merged table has no typed rows, yet gear 9 was found above, so the gear lookup must also
    // work from the JSON.
    EXPECT_FALSE(mgr()->Data().at("GearCfg").typed);

    // A table of another kind is no list of gears.
    mgr()->MergeConfig({{"GearCfg", Json::object()}});
    EXPECT_FALSE(mgr()->GetAllGearCfg());
}

TEST_F(CogmarchDataManager, ReloadWithoutItsResourceFailsAndStaysInsideTheRoot) {
    for (const char* name : {"Z", "/../../etc/passwd"}) {
        std::optional<bool> merged;
        mgr()->ReloadConfig(name, [&](bool ok) { merged = ok; });
        // An unset optional does not equal false, so this also fails if the callback never ran.
        EXPECT_EQ(merged, false) << name;
    }
}

TEST_F(CogmarchDataManager, RemoteTestHookOnlyBuildsItsAddress) {
    bool called = false;
    std::string address = mgr()->LoadRemoteTestConfig("lv 1", "a&b", [&](bool) { called = true; });
    // Both arguments are percent-encoded; a bare & in the file name would begin another query
    // parameter.
    EXPECT_EQ(address, "/game/read?dir=lv%201&fileName=a%26b");
    EXPECT_TRUE(engine::Debug::CaptureContains("加载远程配置"));
    // Gives a deferred callback a few frames in which to show up before its absence is checked.
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(mgr()->ShouldReadRemoteConfig());
}

}  // namespace cogmarch_data_manager_test
