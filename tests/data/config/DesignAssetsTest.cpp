// The authored data set under assets/: every table loads and indexes without a single warning
// or error, and keeps the shape the features rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/ConfigManager.h"
#include "data/DataCheck.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using engine::Debug;
using engine::LogType;

namespace {
// Runs the data loader and the data checker from two sides. The tests on this fixture take the
// engine's default options and expect the authored tables to come through with exit code 0 and
// nothing but plain log entries. The fixture further down first writes a small tree with
// deliberate faults, points the engine's assets root at it, and then compares the checker's
// messages with those faults. A change to a checked message, a pinned row count or the order of
// problems therefore shows up here.
class DesignAssets : public testsupport::EngineTest {};
}  // namespace

// The row counts are pinned as text, so adding or removing a row in one of these tables means
// changing its line here too. Entries that end at the colon only prove that the table was visited.
TEST_F(DesignAssets, EveryTablePassesTheDataCheck) {
    std::ostringstream out;
    int code = DataCheck::Print(out, DataCheck::Scope::TablesOnly);
    EXPECT_EQ(code, 0) << out.str();
    EXPECT_NE(out.str().find("Config/ObjectConfig: "), std::string::npos);
    EXPECT_NE(out.str().find("REFU/BD_Smithy: 4 rows"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Config/GiantPropConfig: 8 rows"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Config/GiantPropDrawConfig: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Config/Giant/AwakeUpgradeConfig: 6 rows"), std::string::npos) << out.str();
}

TEST_F(DesignAssets, LoadDataLogsNothingAndReachesEveryFeature) {
    // Drops whatever was logged before this point, so the loop below judges only what creating the
    // manager and LoadData log.
    Debug::ClearCapture();
    ConfigManager* cm = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    cm->LoadData();
    for (const engine::LogEntry& e : Debug::Captured()) EXPECT_EQ(e.type, LogType::Log) << e.message;

    ASSERT_TRUE(cm->Config);
    EXPECT_GE(cm->Config->moneyUnit.size(), 30u);
    // Compares the first six units in order: a unit inserted before "ab" fails, one appended at
    // the end does not.
    EXPECT_EQ(std::vector<std::string>(cm->Config->moneyUnit.begin(), cm->Config->moneyUnit.begin() + 6),
              (std::vector<std::string>{"K", "M", "B", "T", "aa", "ab"}));
    // Fatal on purpose, because the loop indexes rows 0 to 9.
    ASSERT_EQ(cm->ObjectCaps->size(), 10u);
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        // Row position and id are tied together: id 1 sits at index 0 and id 10 at index 9.
        EXPECT_EQ((*cm->ObjectCaps)[static_cast<size_t>(id - 1)].id, id);
        std::set<AddLable> labels;
        for (const ObjectLevelAdd& row : *cm->ObjectConfig->LevelAdds(id)) labels.insert(row.proAddLable);
        // The set folds repeated labels, so this counts distinct kinds: rows labelled levelUp,
        // levelUp and one other give 2 and fail.
        EXPECT_GE(labels.size(), 3u);
        EXPECT_TRUE(labels.count(AddLable::levelUp));
    }
    EXPECT_FALSE(cm->AllLevelUps.empty());
    EXPECT_TRUE(cm->GETAllLevelUp(ConfigManager::AllLevelUpTableEnd));
    EXPECT_EQ(cm->Evolves.size(), 10u);
    EXPECT_GE(cm->DevelopConfig->Intensifies.size(), 10u);
    for (size_t i = 0; i < cm->DevelopConfig->Intensifies.size(); ++i)
        EXPECT_EQ(cm->DevelopConfig->Intensifies[i].id, static_cast<int>(i + 1));
    // Must stop the test on a wrong size, since index 9 is read next.
    ASSERT_EQ(cm->epochConfig.size(), 10u);
    EXPECT_GT(cm->epochConfig[9].population, cm->epochConfig[0].population);
    EXPECT_TRUE(cm->Config->BossReward);
    EXPECT_FALSE(cm->ArenaStores.empty());
    EXPECT_FALSE(cm->RankConfigs.empty());
    EXPECT_TRUE(cm->GetHeroConfig(SoldierType::_VizoreRod));
    EXPECT_TRUE(cm->GetWorldBossConfig(SoldierType::WorldBoss1));
    EXPECT_EQ(cm->GetSoldierInCellCount(SoldierGroupType::Near), 9);
}

namespace broken_assets {

// Inside this namespace the fixture hides the checker of the same name, so the checker has to be
// written ::DataCheck here.
class DataCheck : public testsupport::EngineTest {
protected:
    // Writes the faulty tree before handing back the options that point to it. It uses root, so it
    // may only run once the fixture is fully constructed. Each folder is created first because
    // ofstream does not create parents, and each temporary stream closes at the end of its
    // statement, so the files are complete on return.
    engine::RuntimeOptions Options() override {
        std::filesystem::create_directories(root.path() / "Config");
        std::filesystem::create_directories(root.path() / "REFU");
        // The level falls from 20 to 10, which is reported against row 1 because rows count from
        // 0.
        std::ofstream(root.path() / "Config" / "ObjectConfig.json")
            << R"({"ObjectLevelAdd_3":[{"proLevel":20},{"proLevel":10}]})";
        std::ofstream(root.path() / "REFU" / "GSelfArmy.json") << R"({"lv":[1,2],"atk":[1.5]})";
        std::filesystem::create_directories(root.path() / "Config" / "Giant");
        std::ofstream(root.path() / "Config" / "Giant" / "CardConfig.json")
            << R"({"slotConfig":[{}],"rateConfig":[{"rarity":1,"star":1,"rate":1.1},{"rarity":1,"star":1,"rate":2}]})";
        // Shares its skill text and unit with the pool line in the next table, but has fixcode 1
        // where that one has 2, so the base line finds no candidate.
        std::ofstream(root.path() / "REFU" / "MiracleConfig.json")
            << R"({"id":[1],"Name":["a"],"icon":["a"],"desc":["a"],"skillCount":[2],"skill":["x兵种攻击增加百分之y"],)"
               R"("fixcode":["1"],"param":["0.1"],"unit":[1],"skillRarity":[1]})";
        std::ofstream(root.path() / "REFU" / "MiracleSkillConfig.json")
            << R"({"id":[1],"skill":["x兵种攻击增加百分之y"],"fixcode":["2"],"param":["0.1,0.2"],"unit":[1],)"
               R"("random":[true],"weight":[1],"skillRarity":[4]})";
        // Rarity 4 is covered by the single random line above; rarity 6 is not, and gives the
        // second pool problem.
        std::ofstream(root.path() / "REFU" / "MiracleMinimumSkillConfig.json")
            << R"({"targetRarity":[4,6],"count":[10,40]})";
        std::ofstream(root.path() / "REFU" / "AlogyConfig.json")
            << R"({"config_name":["main"],"mission_count":[3],"extra_mission_count":[1],"miracle_max_level":[3],)"
               R"("level_weight_rate":[2],"unlock_alogy_miracle_count":[1]})";
        // Holds four faults: the reward Gems, miracle 77 when only id 1 exists, member count 4,
        // and the condition epoch>=2. The condition 2#3 and the empty ones raise no message.
        std::ofstream(root.path() / "REFU" / "AlogyMissionConfig.json")
            << R"({"id":[7],"miracle_id":["77"],"miracle_lv":[1],"exp":[1],"difficulty":[1],"weight":[1],)"
               R"("fin_time":[1],"fixed_rd":[1],"flex_rd_id":["Gems"],"flex_rd_count":[1],"cond_member":[4],)"
               R"("cond_1":["epoch>=2"],"cond_2":["2#3"],"cond_3":[""],"cond_4":[""],"cond_5":[""]})";
        std::filesystem::create_directories(root.path() / "Config" / "Plot");
        // Only plot 9 is reported, since miracle 1 exists; the two leading lines draw no
        // complaint.
        std::ofstream(root.path() / "Config" / "Plot" / "Plot.csv") << "a,b\nc,d\n1,one\n9,nine\n";
        // The first card has id 2, two Skills for a maxLevel of 3, and an unknown type in both.
        // Its prop 9 is reported under the prop table instead.
        std::ofstream(root.path() / "Config" / "Giant" / "SuperCardConfig.json")
            << R"({"GiantCards":[{"id":"2","maxLevel":3,"giantProp":["1","9"],"Skills":[{"SkillType":"x"},{"SkillType":"x"}]}]})";
        std::ofstream(root.path() / "Config" / "GiantPropConfig.json")
            << R"({"itemList":[{"id":"1","rare":1,"weight":0,"inBottomPool":true}]})";
        std::filesystem::create_directories(root.path() / "Prefabs" / "UI");
        std::ofstream(root.path() / "Prefabs" / "UI" / "UI_Object.json")
            << R"({"name":"UI_Object","children":[{"name":"UIEffect","components":{"UI_2DEffect":{"TotalFrameCount":10}}}]})";
        std::filesystem::create_directories(root.path() / "Prefabs" / "IMItem");
        // 33 frames are numbered 0 to 32, one short of the 34 needed to reach frame 33.
        std::ofstream(root.path() / "Prefabs" / "IMItem" / "IMObjectItem.json")
            << R"({"name":"IMObjectItem","children":[{"name":"Picture","children":[)"
               R"({"name":"evoEffect","components":{"UI_2DEffect":{"TotalFrameCount":33}}}]}]})";
        engine::RuntimeOptions o;
        o.assetsRoot = root.str();
        return o;
    }
    testsupport::TempDir root;
};

// The result points into the caller's vector, so that vector must outlive it. Null means no entry,
// which is why callers assert before dereferencing.
const ::DataCheck::Table* Find(const std::vector<::DataCheck::Table>& tables, const std::string& asset) {
    for (const ::DataCheck::Table& t : tables)
        if (t.asset == asset) return &t;
    return nullptr;
}

TEST_F(DataCheck, NamesEveryFailingTable) {
    std::vector<::DataCheck::Table> tables = ::DataCheck::Run();
    const ::DataCheck::Table* objects = Find(tables, "Config/ObjectConfig");
    ASSERT_TRUE(objects);
    ASSERT_EQ(objects->problems.size(), 1u);
    EXPECT_NE(objects->problems[0].find("row 1: ObjectLevelAdd_3 proLevel 10 is not above 20"),
              std::string::npos);
    ASSERT_TRUE(Find(tables, "REFU/GSelfArmy"));
    // Comparing the whole list also fails on an extra or reordered message.
    EXPECT_EQ(Find(tables, "REFU/GSelfArmy")->problems,
              (std::vector<std::string>{"its columns differ in length"}));
    // A table with no file still gets an entry, with the absence as its problem.
    ASSERT_TRUE(Find(tables, "Config/Config"));
    EXPECT_FALSE(Find(tables, "Config/Config")->problems.empty());  // missing

    const ::DataCheck::Table* cards = Find(tables, "Config/Giant/SuperCardConfig");
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->problems,
              (std::vector<std::string>{"GiantCards[0] id 2: ids must run 1, 2, 3, … in order",
                                        "GiantCards[0] id 2: fewer Skills than its top star 3",
                                        "GiantCards[0] id 2 star 1: unknown SkillType x",
                                        "GiantCards[0] id 2 star 2: unknown SkillType x"}));
    const ::DataCheck::Table* settings = Find(tables, "Config/Giant/CardConfig");
    ASSERT_TRUE(settings);
    // Searches for single messages, so other problems in this table may come and go.
    EXPECT_NE(
        std::find(settings->problems.begin(), settings->problems.end(), "slotConfig has 1 entries, not 10"),
        settings->problems.end());
    EXPECT_NE(std::find(settings->problems.begin(), settings->problems.end(),
                        "rateConfig[1] repeats rarity 1 star 1"),
              settings->problems.end());

    const ::DataCheck::Table* pool = Find(tables, "REFU/MiracleSkillConfig");
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->problems, (std::vector<std::string>{
                                  "miracle 1: the base line x兵种攻击增加百分之y [1] has no candidate line",
                                  "pity rarity 6 has no random line"}));
    ASSERT_TRUE(Find(tables, "Config/Plot/Plot"));
    EXPECT_EQ(Find(tables, "Config/Plot/Plot")->problems,
              std::vector<std::string>{"plot 9 names no miracle"});
    const ::DataCheck::Table* props = Find(tables, "Config/GiantPropConfig");
    ASSERT_TRUE(props);
    EXPECT_EQ(props->problems,
              (std::vector<std::string>{
                  "itemList[0] id 1: a bottom-pool prop below the floor grade breaks the guarantee",
                  "the props have no positive weight to draw by",
                  "the bottom pool has no positive weight to draw by",
                  "a giant names the prop 9, which the table lacks"}));
    ASSERT_TRUE(Find(tables, "Config/GiantPropDrawConfig"));
    const ::DataCheck::Table* development = Find(tables, "Prefabs/UI/UI_Object");
    ASSERT_TRUE(development);
    EXPECT_EQ(development->problems,
              (std::vector<std::string>{"its evolution effect has 10 frames, fewer than 34"}));
    const ::DataCheck::Table* imRow = Find(tables, "Prefabs/IMItem/IMObjectItem");
    ASSERT_TRUE(imRow);
    EXPECT_EQ(imRow->problems,
              (std::vector<std::string>{"its evolution effect has 33 frames, fewer than 34"}))
        << "frame 33 would never come";

    ASSERT_TRUE(Find(tables, "REFU/AlogyConfig"));
    EXPECT_EQ(Find(tables, "REFU/AlogyConfig")->problems, std::vector<std::string>{"no row Default"});
    ASSERT_TRUE(Find(tables, "REFU/AlogyMissionConfig"));
    EXPECT_EQ(Find(tables, "REFU/AlogyMissionConfig")->problems,
              (std::vector<std::string>{
                  "mission 7: flex_rd_id Gems is no reward kind", "mission 7: miracle_id 77 names no miracle",
                  "mission 7: cond_member 4 is not 1 to 3", "mission 7: condition epoch>=2 does not read"}));

    std::ostringstream out;
    // One failing table is enough for exit code 1, against 0 for the authored set.
    EXPECT_EQ(::DataCheck::Print(out), 1);
    EXPECT_NE(out.str().find("check-data: failed: Config/Config"), std::string::npos);
    // The row count is printed for a failed table as well: the two ObjectLevelAdd_3 rows.
    EXPECT_NE(out.str().find("Config/ObjectConfig: 2 rows FAILED"), std::string::npos) << out.str();
}

}  // namespace broken_assets
