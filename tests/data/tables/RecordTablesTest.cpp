// Lookups of the record tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/BattleEnemyConfig.h"
#include "data/CrusadeLevelConfig.h"
#include "data/EnemyEcophCollection.h"
#include "data/QualityConfig.h"
#include "data/Vector3Json.h"
#include "data/WorldBossConfig.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "support/EngineFixture.h"

using engine::Debug;
using engine::LogType;

// Difficulty 1 appears twice, and epoch 2 appears twice inside it, so the data can tell a
// first-match search from a last-match one. Stages count from 1: for 1/2/3 the list is {3, 5, 8}
// and stage 3 reads its third entry, 8. A failed level lookup gives 0, while a failed difficulty
// lookup gives null.
TEST(CrusadeLevelConfig, EnemyLevelByDifficultyEpochAndStage) {
    CrusadeLevelConfig config;
    ASSERT_TRUE(engine::FromJson(R"({"crusadeLevelDiffculties":[
        {"name":"easy","diffculty":1,"crusadeEnemyLevels":[{"ecoph":2,"enemyLevels":[3,5,8]},{"ecoph":2,"enemyLevels":[99]}]},
        {"name":"easy again","diffculty":1,"crusadeEnemyLevels":[{"ecoph":3,"enemyLevels":[1]}]}]})",
                                 config));
    struct Case {
        int diffculty, ecoph, stage, level;
    };
    const Case cases[] = {
        {1, 2, 1, 3}, {1, 2, 3, 8},  // first epoch entry wins
        {1, 2, 0, 0}, {1, 2, 4, 0},  // stage outside the list
        {1, 3, 1, 0},                // only the first difficulty entry is searched
        {2, 2, 1, 0},                // no such difficulty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.diffculty << "/" << c.ecoph << "/" << c.stage);
        EXPECT_EQ(config.GetCrusadeEnemyLevelEx(c.diffculty, c.ecoph, c.stage), c.level);
    }
    EXPECT_EQ(config.GetCrusadeLevelDiffculty(1)->name, "easy");
    EXPECT_EQ(config.GetCrusadeLevelDiffculty(9), nullptr);
}

TEST(EnemyEcophCollection, FlagsByEpochAndName) {
    EnemyEcophCollection c;
    // The JSON below has no such key, so 84 is the built-in default.
    EXPECT_EQ(c.MaxEnemyCount, 84);
    // The three lists run in parallel by position: "boss1" at index 1 takes EnemyIsBoss[1], and
    // "ship" at index 2 takes InSea[2]. The keys must keep these exact spellings to match the
    // record's fields.
    ASSERT_TRUE(engine::FromJson(R"({"EnemyEcophMap":[
        {"Ecoph":1,"EmemyList":["e1","boss1","ship"],"EnemyIsBoss":[false,true,false],"InSea":[false,false,true]},
        {"Ecoph":1,"EmemyList":["later"],"EnemyIsBoss":[true],"InSea":[true]}]})",
                                 c));
    ASSERT_NE(c.GetEnemyByEcoph(1), nullptr);
    EXPECT_EQ(c.GetEnemyByEcoph(1)->size(), 3u);
    EXPECT_EQ(c.GetEnemyByEcoph(2), nullptr);
    EXPECT_TRUE(c.isBoss(1, "boss1"));
    EXPECT_FALSE(c.isBoss(1, "e1"));
    EXPECT_FALSE(c.isBoss(1, "later"));  // only the first entry of the epoch counts
    EXPECT_TRUE(c.inSea(1, "ship"));
    // An unknown epoch is false for both queries, but only inSea reports it. The error count is
    // therefore taken after isBoss and before inSea adds its message.
    Debug::ClearCapture();
    EXPECT_FALSE(c.isBoss(2, "boss1"));
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);
    EXPECT_FALSE(c.inSea(2, "ship"));
    EXPECT_TRUE(Debug::CaptureContains("GetEnemyEcophData Null!", LogType::Error));
}

TEST(WorldBossConfig, FindsSkillsPropertiesAndSummons) {
    WorldBossConfig boss;
    EXPECT_EQ(boss.battleSceneName, "grass");
    ASSERT_TRUE(engine::FromJson(R"({"soldierType":36,
        "skills":[{"skillName":"a","skillState":"SkillState2"},{"skillName":"b","skillState":"SkillState2"}],
        "worldBossProperties":[{"propertyName":"p0","summonerDatas":[{"SummonID":"s1","hp_bm":"1e3"}]},{"propertyName":"p1"}]})",
                                 boss));
    // The enum is stored as a number in the JSON, so renumbering SoldierType would change what
    // existing records mean.
    EXPECT_EQ(boss.soldierType, SoldierType::WorldBoss1);
    ASSERT_NE(boss.FindSkillInfo("SkillState2"), nullptr);
    // Both skills share one state, and the earlier one in the list is returned.
    EXPECT_EQ(boss.FindSkillInfo("SkillState2")->skillName, "a");
    // The JSON sets no cooldown, so this is the field's default.
    EXPECT_FLOAT_EQ(boss.FindSkillInfo("SkillState2")->skillCD, 10);
    EXPECT_EQ(boss.FindSkillInfo("SkillState9"), nullptr);
    EXPECT_EQ(boss.FindProperty(1)->propertyName, "p1");
    EXPECT_EQ(boss.FindProperty(2), nullptr);  // the list's length
    EXPECT_EQ(boss.FindProperty(-1), nullptr);
    // The value stays text exactly as written; it is not turned into 1000 on loading.
    EXPECT_EQ(boss.FindProperty(0)->FindSummonData("s1")->hp_bm, "1e3");
    EXPECT_EQ(boss.FindProperty(0)->FindSummonData("s2"), nullptr);
}

// An assets folder and a profile of their own.
class RecordAssetsFixture : public testsupport::EngineTest {
protected:
    // The folders come first because an output stream does not create them. Each stream is a
    // temporary that closes at the end of its statement, so both files are complete before the
    // options naming their folder are returned.
    engine::RuntimeOptions Options() override {
        std::filesystem::create_directories(root.path() / "Config" / "BattleEnemy");
        std::ofstream(root.path() / "Config" / "BattleEnemy" / "Pirates.json")
            << R"({"enemyIconName":"enemy1","inSea":true,"soldiersInfo":[{"soldierType":7,"soldierPosition":{"x":1,"y":2,"z":3}}]})";
        std::ofstream(root.path() / "Config" / "BattleEnemy" / "Kraken.json")
            << R"({"enemyIconName":"kraken","inSea":true,"isBoss":true})";
        engine::RuntimeOptions o;
        o.assetsRoot = root.str();
        o.profileDir = profile.str();
        return o;
    }
    // Members of the derived class, so they exist only once the base constructor has finished;
    // Options() reads both and must not run earlier.
    testsupport::TempDir root, profile;
};

namespace battle_enemy {
// The fixture has the name of the class it tests so that the suite is called that too. Inside this
// namespace it hides the record class, which is why the tests write ::BattleEnemyConfig.
class BattleEnemyConfig : public RecordAssetsFixture {};

// Loading adjusts the icon: Pirates has inSea set and isBoss absent, so the stored "enemy1" comes
// out as "enemy2". Kraken is at sea as well, but its boss flag keeps its own icon. A name with no
// file gives null.
TEST_F(BattleEnemyConfig, SeaArmiesThatAreNoBossShowTheSeaIcon) {
    auto pirates = ::BattleEnemyConfig::Load("Pirates");
    ASSERT_TRUE(pirates);
    EXPECT_EQ(pirates->enemyIconName, "enemy2");
    // Absent from the file, so this is the default epoch.
    EXPECT_EQ(pirates->enemyEcoph, Ecoph::Ecoph1);
    ASSERT_EQ(pirates->soldiersInfo.size(), 1u);
    EXPECT_EQ(pirates->soldiersInfo[0].soldierType, SoldierType::C11);
    EXPECT_EQ(pirates->soldiersInfo[0].soldierPosition, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(::BattleEnemyConfig::Load("Kraken")->enemyIconName, "kraken");
    EXPECT_EQ(::BattleEnemyConfig::Load("Nobody"), nullptr);
}
}  // namespace battle_enemy

namespace quality {
class QualityConfig : public RecordAssetsFixture {};

// Without a marker, the call with only a model goes by the device list, and the Android call with
// a memory size goes by LowMemory. Once the marker is set, it overrides the memory check on
// Android.
TEST_F(QualityConfig, LowQualityFromMarkerMemoryOrModel) {
    ::QualityConfig q;
    EXPECT_EQ(q.LowMemory, 2048);
    q.lowQualityDevices = {"OldPhone"};
    EXPECT_EQ(::QualityConfig::LQS_Path(), profile.str() + "/LowQuality.mark");

    EXPECT_FALSE(q.SyncLowQualitySwitch());
    EXPECT_TRUE(q.isLowQuality("OldPhone"));
    EXPECT_FALSE(q.isLowQuality("NewPhone"));
    EXPECT_TRUE(q.isLowQuality("NewPhone", SPlatform::Android, 1024));
    EXPECT_FALSE(q.isLowQuality("OldPhone", SPlatform::Android, 4096));

    ::QualityConfig::SwitchLowQuality();
    ::QualityConfig::SwitchLowQuality();
    // The switch was made twice above, so setting a marker that is already there must leave it
    // set.
    EXPECT_TRUE(q.SyncLowQualitySwitch());
    EXPECT_TRUE(q.isLowQuality("NewPhone", SPlatform::Android, 8192));  // the marker wins on Android
    EXPECT_FALSE(q.isLowQuality("NewPhone"));                           // and only there

    ::QualityConfig::SwitchHighQuality();
    ::QualityConfig::SwitchHighQuality();
    // Switching back twice likewise shows that removing a marker already gone does no harm.
    EXPECT_FALSE(q.SyncLowQualitySwitch());
}
}  // namespace quality
