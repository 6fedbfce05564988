/*
 * Checks how the config holder indexes its tables, answers lookups past their end with generated
 * rows, and builds random research blocks that are cached and saved with the player. SetUp fills
 * small tables in code and then calls LoadData, so expected levels can be worked out from 10, 20
 * and 50. A test that edits an indexed table clears loadFinish and loads again, because a repeated
 * LoadData alone does not index anew. Research draws from the engine's shared random state, so
 * those tests search for a seed, replay the draws and reseed before the call.
 */
#include "data/ConfigManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "support/EngineFixture.h"

using engine::Debug;
using engine::LogType;

// The fixture is named after the class it tests, so it lives in a namespace of its own.
namespace holder {

// A holder over an assets folder of its own and a small industry table set in code: industry
// n's milestones at 10, 20 and 50 (levelUp at 20), all-industries rows at 100 and 50000, ten
// authored research entries.
class ConfigManager : public testsupport::EngineTest {
protected:
    engine::RuntimeOptions Options() override {
        std::filesystem::create_directories(root.path() / "Config" / "Skills");
        // Two header rows, field names and then titles, come before the data, and the reader skips
        // both.
        Write("Config/epoch.csv", "name,population\n名称,人口\n石器时代,20\n青铜时代,30\n");
        engine::RuntimeOptions o;
        o.assetsRoot = root.str();
        return o;
    }
    void Write(const std::string& relative, const std::string& text) {
        // Binary mode keeps line endings as written; the epoch test below needs its \r\n to reach
        // the reader unchanged.
        std::ofstream(root.path() / relative, std::ios::binary) << text;
        // Options also calls Write, possibly before a runtime exists, and there is then no cache
        // to clear.
        if (engine::Runtime::HasCurrent())
            engine::Resources::ClearCache();  // the engine keeps folder listings
    }
    ::ConfigManager* Make() {
        return engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
    }

    void SetUp() override {
        EngineTest::SetUp();
        auto tables = std::make_shared<ObjectConfig>();
        // LevelAdds(n) is dereferenced and assigned to, so the list inside the tables object is
        // filled in place.
        for (int n = 1; n <= 10; ++n)
            *tables->LevelAdds(n) = {{10, AddLable::intensify, n, "2", {}},
                                     {20, AddLable::levelUp, n, "3", {}},
                                     {50, AddLable::getThough, 0, "4", {}}};
        // The order matters to the tests: level 100 sits at position 0 and level 50000 at position
        // 1. The latter is also the end from which generated rows are counted.
        tables->AllLevelUps = {{100, 0, 2.0f}, {50000, 3, 8.0f}};
        tables->Evolves = {{1, 1.0, 100}, {2, 1.5, 200}};
        // The authored ids stop at 10, so 11 is the first id that has to be generated, and the
        // square of 4 is the base the generated squares grow from.
        auto research = std::make_shared<DevelopConfig>();
        for (int id = 1; id <= 10; ++id)
            research->Intensifies.push_back({id, id, IntensifyType::product, "2", 10.0 * id, 4, {}, {}});

        // The holder gets its tables before LoadData runs, since that call builds the indexes from
        // them.
        cm = Make();
        cm->Config = std::make_shared<Config>();
        cm->ObjectConfig = tables;
        cm->DevelopConfig = research;
        // getIntensifyById stores its entries in this manager's CacheIntensifies and in its
        // PlayerData, so both are set up here.
        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->PlayerData = std::make_shared<PlayerData>();
        gm->CacheIntensifies.emplace();
        // Cleared just before the load, so that a test can count the errors LoadData itself
        // reports.
        Debug::ClearCapture();
        cm->LoadData();
    }

    // A seed whose first draw of [0, 120) satisfies `want`.
    static int SeedWhere(bool (*want)(int)) {
        // Searching for a seed keeps the tests free of assumptions about the sequence a given seed
        // yields. Each try reseeds the shared state and uses up one draw, so the caller must call
        // InitState again with the result.
        for (int seed = 0; seed < 100000; ++seed) {
            engine::Random::InitState(seed);
            if (want(engine::Random::Range(0, 120))) return seed;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so a value must
        // still be returned.
        ADD_FAILURE() << "no seed found";
        return 0;
    }

    testsupport::TempDir root;
    ::ConfigManager* cm = nullptr;
    GameManager* gm = nullptr;
};

TEST_F(ConfigManager, IndexesTheLoadedTables) {
    EXPECT_TRUE(cm->loadFinish);
    EXPECT_EQ(::ConfigManager::Instance(), cm);
    ASSERT_EQ(cm->industryLevelAdd.size(), 10u);
    EXPECT_EQ(cm->industryLevelAdd[4], (std::vector<int>{10, 20, 50}));
    // AllLevelUps maps a level to the position of its row, here 1 for the second row, whereas
    // Evolves leads to the row itself.
    EXPECT_EQ(cm->AllLevelUps.at(50000), 1);
    EXPECT_EQ(cm->Evolves.at(2)->levelLimit, 200);
    // The addresses are compared, so the holder must share the table's own list and not a copy of
    // it.
    EXPECT_EQ(cm->ObjectCaps.get(), &cm->ObjectConfig->ObjectCaps);
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);
}

TEST_F(ConfigManager, LoadDataASecondTimeOnlyCallsBack) {
    // The extra row shows whether the lists are built again: a plain second call leaves three
    // levels, and one after clearing loadFinish gives four.
    cm->ObjectConfig->ObjectLevelAdd_1.push_back({90, AddLable::intensify, 1, "2", {}});
    int calls = 0;
    cm->LoadData([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cm->industryLevelAdd[1].size(), 3u);

    cm->loadFinish = false;  // the game root's teardown
    cm->LoadData([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(cm->industryLevelAdd[1].size(), 4u);
}

TEST_F(ConfigManager, AuthoredRowsAreTheSharedTableRows) {
    auto row = cm->GETObjectLevelAdd(3, 20);
    ASSERT_TRUE(row);
    // Equal addresses mean that an authored level is answered with the table's own row; nothing is
    // copied.
    EXPECT_EQ(row.get(), &cm->ObjectConfig->ObjectLevelAdd_3[1]);
    EXPECT_EQ(cm->GETObjectLevelAdd(3, 15), nullptr);  // at or below the end but not in the list
    // Industries run from 1 to 10, and the ids just outside give null instead of a generated row.
    EXPECT_EQ(cm->GETObjectLevelAdd(11, 10), nullptr);
    EXPECT_EQ(cm->GETObjectLevelAdd(0, 10), nullptr);
    EXPECT_EQ(cm->getObjectMaxConfigLevel(3), 50);
    EXPECT_EQ(cm->objectMaxConfig.at(3), 50);
}

TEST_F(ConfigManager, GeneratedIndustryRowsBeyondTheTableEnd) {
    const int max = 50;
    struct Case {
        // past is the distance beyond the table's last level, 50.
        int id, past;
        bool exists;
        AddLable label;
        int target;
        const char* num;
    };
    // Industry 1 has a row every 150 levels, and k is past ÷ 150 modulo 10: 1650 ÷ 150 = 11, so k
    // = 1 and the content equals that at 150. The other industries go by 300, so industry 3 has
    // nothing at 150; their levelUp rows here are the fifth and tenth steps, 1500 and 3000.
    const Case cases[] = {
        {1, 150, true, AddLable::intensify, 2, "70"},       // k = 1
        {1, 300, true, AddLable::intensify, 3, "70"},       // k = 2
        {1, 750, true, AddLable::levelUp, 6, "115"},        // k = 5
        {1, 1350, true, AddLable::intensify, 1, "80"},      // k = 9 targets itself
        {1, 1500, true, AddLable::levelUp, 10, "9999999"},  // k = 0
        {1, 1650, true, AddLable::intensify, 2, "70"},      // the cycle again
        {1, 100, false, {}, 0, ""},
        {2, 300, true, AddLable::intensify, 2, "4"},
        {2, 1500, true, AddLable::levelUp, 2, "5"},
        {3, 300, true, AddLable::intensify, 3, "20"},
        {3, 150, false, {}, 0, ""},
        {10, 3000, true, AddLable::levelUp, 10, "5"},
        {7, 600, true, AddLable::intensify, 7, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "industry " << c.id << " at max + " << c.past);
        auto row = cm->GETObjectLevelAdd(c.id, max + c.past);
        // Stops the test if a row is missing or unexpected, so the reads below cannot meet a null;
        // the rows expected to be absent leave by the continue.
        ASSERT_EQ(row != nullptr, c.exists);
        if (!row) continue;
        EXPECT_EQ(row->proLevel, max + c.past);
        EXPECT_EQ(row->proAddLable, c.label);
        EXPECT_EQ(row->proAddType, c.target);
        EXPECT_EQ(row->proAddNum, c.num);
    }
    // Generated rows are made anew on each call.
    EXPECT_NE(cm->GETObjectLevelAdd(1, max + 150).get(), cm->GETObjectLevelAdd(1, max + 150).get());
}

TEST_F(ConfigManager, NextLevelAtAndPastTheLastLevel) {
    struct Case {
        int id, unlock, next;
    };
    const Case cases[] = {
        {1, 10, 20},   {1, 20, 50},                  // inside the table
        {1, 15, 10},                                 // a level not in the list: the list's first
        {1, 0, 10},    {1, 50, 200},  {2, 50, 350},  // at the last level: the generated step
        {1, 200, 350}, {2, 350, 650},
    };
    // Past level 50 the steps match the spacing of the generated rows: 150 for industry 1, so 50,
    // 200, 350, and 300 for industry 2, so 50, 350, 650.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << "@" << c.unlock);
        EXPECT_EQ(cm->getNextLevel(c.id, c.unlock), c.next);
    }
    EXPECT_EQ(cm->GETNextObjectLevelUp(1, 10)->proLevel, 20);
    // The next level after 50 is 200, which is the generated row at max + 150 with the amount 70.
    EXPECT_EQ(cm->GETNextObjectLevelUp(1, 50)->proAddNum, "70");
}

TEST_F(ConfigManager, NextAdvanceFindsTheNextLevelUpRow) {
    // The row at 10 is an intensify row, so the walk passes it and stops at 20.
    EXPECT_EQ(cm->GETNextAdvanceObject(1, 0)->proLevel, 20);
    // Past the table the walk reaches the fifth generated row (k = 5).
    auto one = cm->GETNextAdvanceObject(1, 20);
    ASSERT_TRUE(one);
    // The walk starts after 20, and the row at 50 is labelled getThough, so it leaves the table
    // and takes five steps of 150.
    EXPECT_EQ(one->proLevel, 50 + 750);
    EXPECT_EQ(one->proAddLable, AddLable::levelUp);
    // The start level itself does not count: it already is a levelUp row, and the answer is the
    // one 1500 levels further on.
    EXPECT_EQ(cm->GETNextAdvanceObject(2, 50 + 1500)->proLevel, 50 + 3000);
    EXPECT_EQ(cm->GETNextAdvanceObject(11, 0), nullptr);  // no table: no endless walk
}

TEST_F(ConfigManager, AllLevelUpRowsAndTheGeneratedCycle) {
    EXPECT_EQ(cm->GETAllLevelUp(100).get(), &cm->ObjectConfig->AllLevelUps[0]);
    EXPECT_EQ(cm->GETAllLevelUp(50000)->addNum, 8.0f);
    EXPECT_EQ(cm->GETAllLevelUp(200), nullptr);
    // Generated rows lie 200 levels apart beyond 50000, so 50100 falls between two of them. Level
    // 200 lies below the end, where just the authored levels count.
    EXPECT_EQ(cm->GETAllLevelUp(50100), nullptr);
    // Every fourth step gives 4 instead of 2, first at 50000 + 4 × 200 = 50800.
    const float cycle[] = {2, 2, 2, 4, 2, 2, 2, 4};
    for (int i = 0; i < 8; ++i) {
        int level = 50200 + 200 * i;
        SCOPED_TRACE(level);
        auto row = cm->GETAllLevelUp(level);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->level, level);
        EXPECT_EQ(row->targetIndustry, 0);
        EXPECT_EQ(row->addNum, cycle[i]);
    }
    EXPECT_EQ(cm->GETAllLevelUp(50800)->addNum, 4.0f);
    EXPECT_EQ(cm->GETAllLevelUp(51000)->addNum, 2.0f);

    // Taking the row out is not enough, since the index still holds its position; clearing
    // loadFinish makes LoadData build it again.
    cm->ObjectConfig->AllLevelUps.pop_back();
    cm->loadFinish = false;
    cm->LoadData();
    EXPECT_EQ(cm->GETAllLevelUp(50000), nullptr);
}

TEST_F(ConfigManager, ResearchBlockOfTen) {
    // A first draw from 0 to 99 leads to a plain block with one entry for each of the ten
    // industries.
    int seed = SeedWhere([](int a) { return a <= 99; });
    engine::Random::InitState(seed);
    // Repeats the generator's draws in its own order: the kind of block, the cost factor, then the
    // amount. Changing that order or adding a draw in getIntensifyById breaks the values expected
    // below.
    engine::Random::Range(0, 120);
    int v = engine::Random::Range(1, 11);
    int amount = engine::Random::Range(6, 11);

    // Back to the same seed, so that the call draws the very numbers just read.
    engine::Random::InitState(seed);
    auto entry = cm->getIntensifyById(13);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->id, 13);
    // One id was asked for, but the whole block from 11 to 20 is made.
    ASSERT_EQ(gm->CacheIntensifies->size(), 10u);
    for (int j = 0; j < 10; ++j) {
        SCOPED_TRACE(j);
        const Intensify& e = *gm->CacheIntensifies->at(11 + j);
        EXPECT_EQ(e.id, 11 + j);
        // Industries run downwards while ids go up: id 11 is for industry 10 and id 20 for
        // industry 1.
        EXPECT_EQ(e.intensifyObject, 10 - j);
        EXPECT_EQ(e.intensifyType, IntensifyType::product);
        EXPECT_EQ(e.intensifyNum, std::to_string(amount));
        // With v = 3 the costs run 30, 40 and so on up to 120 for the last entry.
        EXPECT_EQ(e.intensifyCost, 10.0 * v + 10 * j);
        EXPECT_EQ(e.square, 4);  // the last authored square + 5 × (0 − 0) + 2 × 0
    }
    // Saved with the record, which is marked dirty.
    EXPECT_TRUE(gm->PlayerData->IsDitty());
    ASSERT_EQ(gm->PlayerData->CacheIntensifiesConfig.size(), 10u);
    EXPECT_EQ(gm->PlayerData->CacheIntensifiesConfig[0], gm->CacheIntensifies->at(11)->ToJson());

    // A second call returns the stored entry without drawing.
    engine::Random::InitState(7);
    // Notes the first number after seed 7 and then seeds again. If the call below drew anything,
    // the draw after it would no longer equal next.
    int next = engine::Random::Range(0, 1000000);
    engine::Random::InitState(7);
    EXPECT_EQ(cm->getIntensifyById(13), entry);
    EXPECT_EQ(engine::Random::Range(0, 1000000), next);
    // Authored entries come from the table.
    EXPECT_EQ(cm->getIntensifyById(10).get(), &cm->DevelopConfig->Intensifies[9]);
    EXPECT_EQ(cm->getIntensifyById(0), nullptr);
}

TEST_F(ConfigManager, ResearchBlockOfElevenWithTheAllIndustriesEntry) {
    // A first draw from 100 to 109 puts an entry for all industries, marked by object 0, ahead of
    // the usual ten.
    int seed = SeedWhere([](int a) { return a >= 100 && a <= 109; });
    engine::Random::InitState(seed);
    engine::Random::Range(0, 120);
    int v = engine::Random::Range(1, 11);
    // This draw is made just for the extra entry and comes between the cost factor and the shared
    // amount; the replay must keep it in that place.
    int extra = engine::Random::Range(10, 21);
    int amount = engine::Random::Range(6, 11);

    engine::Random::InitState(seed);
    ASSERT_TRUE(cm->getIntensifyById(11));
    ASSERT_EQ(gm->CacheIntensifies->size(), 11u);
    const Intensify& first = *gm->CacheIntensifies->at(11);
    EXPECT_EQ(first.intensifyObject, 0);
    EXPECT_EQ(first.intensifyType, IntensifyType::product);
    EXPECT_EQ(first.intensifyNum, std::to_string(extra));
    EXPECT_EQ(first.intensifyCost, 10.0 * v);
    EXPECT_EQ(first.square, 4);
    for (int j = 0; j < 10; ++j) {
        SCOPED_TRACE(j);
        // The extra entry takes id 11, so the industries move up by one and fill 12 to 21.
        const Intensify& e = *gm->CacheIntensifies->at(12 + j);
        EXPECT_EQ(e.intensifyObject, 10 - j);
        EXPECT_EQ(e.intensifyNum, std::to_string(amount));
        EXPECT_EQ(e.intensifyCost, 10.0 * v + 10 * j);
        EXPECT_EQ(e.square, 9);  // five square steps more
    }

    // The next block starts after the eleventh entry instead of replacing it.
    std::shared_ptr<Intensify> eleventh = gm->CacheIntensifies->at(21);
    // The pointer shows later that the entry was not replaced, and this copy that its content was
    // not changed in place.
    Intensify before = *eleventh;
    // A first draw of 110 or more gives the third kind of block, which reduces level-up cost by a
    // fixed 0.99 and has ten entries.
    engine::Random::InitState(SeedWhere([](int a) { return a >= 110; }));
    auto entry = cm->getIntensifyById(22);
    ASSERT_TRUE(entry);
    EXPECT_EQ(gm->CacheIntensifies->at(21), eleventh);
    EXPECT_EQ(eleventh->ToJson(), before.ToJson());
    // Eleven entries plus ten: the new block runs from 22 to 31.
    EXPECT_EQ(gm->CacheIntensifies->size(), 21u);
    EXPECT_EQ(gm->CacheIntensifies->rbegin()->first, 31);
    EXPECT_EQ(entry->intensifyType, IntensifyType::levelUpReduce);
    EXPECT_EQ(entry->intensifyNum, "0.99");
    EXPECT_EQ(entry->intensifyObject, 10);  // the block's first industry entry
    EXPECT_EQ(entry->square, 4 + 5 * 1);    // (22 − 10 − 1) ÷ 10 = 1
}

TEST_F(ConfigManager, ResearchBlockStartsAndTheGenerationCount) {
    struct Case {
        int id, start;
    };
    // On an empty cache 37 goes back to 31, the start of its ten, while 40 and 101 begin their own
    // blocks.
    for (Case c : {Case{37, 31}, Case{40, 40}, Case{101, 101}}) {
        SCOPED_TRACE(c.id);
        // Entries left from the row before would shift the start, since a new block begins after
        // the ones already cached.
        gm->CacheIntensifies->clear();
        engine::Random::InitState(SeedWhere([](int a) { return a >= 110; }));
        cm->getIntensifyById(c.id);
        EXPECT_EQ(gm->CacheIntensifies->begin()->first, c.start);
        EXPECT_EQ(gm->CacheIntensifies->size(), 10u);
    }
    gm->CacheIntensifies->clear();
    // Each generation takes one step of 5 off and adds 2. The division drops its remainder, 34 ÷
    // 10 = 3, so the square is 4 + 5 × (3 − 2) + 4 = 13.
    gm->PlayerData->formulaGenerationCount = 2;
    engine::Random::InitState(1);
    // 4 + 5 × ((45 − 10 − 1) ÷ 10 − 2) + 2 × 2
    EXPECT_EQ(cm->getIntensifyById(45)->square, 4 + 5 * (3 - 2) + 4);

    // reset empties the optional itself, while clear above left an empty map inside it.
    gm->CacheIntensifies.reset();  // torn down: a fresh cache is made
    EXPECT_TRUE(cm->getIntensifyById(50));
    EXPECT_TRUE(gm->CacheIntensifies);
}

TEST_F(ConfigManager, BrokenTableRowsAreReportedAndSkipped) {
    // A level must lie above the last one kept: after 30, both 20 and the second 30 are skipped,
    // and 40 is compared with 30 and kept.
    cm->ObjectConfig->ObjectLevelAdd_2 = {{10, AddLable::intensify, 2, "2", {}},
                                          {30, AddLable::levelUp, 2, "3", {}},
                                          {20, AddLable::intensify, 2, "2", {}},
                                          {30, AddLable::intensify, 2, "2", {}},
                                          {40, AddLable::getThough, 2, "9", {}}};
    // Positions 1 and 2 are refused, yet 200 at position 3 must still find its own row. In the
    // tables below, the first row with a repeated key wins.
    cm->ObjectConfig->AllLevelUps = {{100, 0, 2}, {100, 0, 3}, {50, 0, 4}, {200, 0, 5}};
    cm->ObjectConfig->Evolves = {{1, 1, 10}, {1, 2, 20}};
    cm->Config->Stores = {{1, GameRewardType::Coin, "1", 1, 1, 1}, {1, GameRewardType::Iron, "1", 1, 1, 1}};
    cm->Config->RankConfigs = {{1, "Diamond", 5}, {1, "Diamond", 6}};
    cm->DevelopConfig->Intensifies.clear();
    cm->loadFinish = false;
    Debug::ClearCapture();
    cm->LoadData();

    EXPECT_EQ(cm->industryLevelAdd[2], (std::vector<int>{10, 30, 40}));
    EXPECT_EQ(cm->GETObjectLevelAdd(2, 40)->proAddNum, "9");  // positions follow the skipped rows
    EXPECT_EQ(cm->GETObjectLevelAdd(2, 30)->proAddLable, AddLable::levelUp);
    EXPECT_EQ(cm->GETAllLevelUp(100)->addNum, 2.0f);
    EXPECT_EQ(cm->GETAllLevelUp(50), nullptr);
    EXPECT_EQ(cm->GETAllLevelUp(200)->addNum, 5.0f);
    EXPECT_EQ(cm->Evolves.at(1)->levelLimit, 10);
    EXPECT_EQ(cm->ArenaStores.at(1)->rewardType, GameRewardType::Coin);
    EXPECT_EQ(cm->RankConfigs.at(1)->rewardNumber, 5);

    // Row numbers in the messages count from 0 and include the skipped rows.
    for (const char* line :
         {"Config/ObjectConfig: row 2: ObjectLevelAdd_2 proLevel 20 is not above 30",
          "Config/ObjectConfig: row 3: ObjectLevelAdd_2 proLevel 30 is not above 30",
          "Config/ObjectConfig: row 1: AllLevelUps level 100", "Config/ObjectConfig: row 2: AllLevelUps",
          "Config/ObjectConfig: row 1: Evolves epochId repeated", "Config/Config: row 1: Stores id repeated",
          "Config/Config: row 1: RankConfigs rank repeated",
          "Config/DevelopConfig: the research list is empty"})
        EXPECT_TRUE(Debug::CaptureContains(line, LogType::Error)) << line;
    // Eight lines are listed above, so one more error from any table fails here.
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 8u);

    // With no authored research the generated square starts from 0.
    engine::Random::InitState(SeedWhere([](int a) { return a >= 110; }));
    EXPECT_EQ(cm->getIntensifyById(1)->square, 0);
}

TEST_F(ConfigManager, SoldierCellsAndGetConfig) {
    cm->battleConfig = std::make_shared<BattleConfig_AssetItem>();
    cm->battleConfig->soldierInCellCountConfig = {{SoldierGroupType::Near, 9, 3, 3},
                                                  {SoldierGroupType::Mount, 4, 2, 2}};
    cm->battleConfig->Init();
    EXPECT_EQ(cm->GetSoldierInCellCount(SoldierGroupType::Near), 9);
    EXPECT_EQ(cm->GetSoldierInCellConfig(SoldierGroupType::Mount)->arrayCol, 2);
    // A group without a row gives a count of 0 and a null configuration, so callers of the second
    // must check it.
    EXPECT_EQ(cm->GetSoldierInCellCount(SoldierGroupType::Machine), 0);
    EXPECT_EQ(cm->GetSoldierInCellConfig(SoldierGroupType::Machine), nullptr);

    auto own = std::make_shared<Config>();
    cm->Config = own;
    EXPECT_EQ(::ConfigManager::GetConfig(), own);
    // Destroyed at once rather than at a later frame, because the next line already expects no
    // instance.
    engine::Object::DestroyImmediate(cm->gameObject());
    EXPECT_EQ(::ConfigManager::Instance(), nullptr);
    Write("Config/Config.json", R"({"washCost":7})");
    auto fromAssets = ::ConfigManager::GetConfig();  // no holder: the asset itself
    ASSERT_TRUE(fromAssets);
    EXPECT_EQ(fromAssets->washCost, 7);
    // The same pointer comes back, so GetConfig hands out the loaded asset and not a copy of it.
    EXPECT_EQ(fromAssets, engine::Resources::Load<Config>("Config/Config"));
}

TEST_F(ConfigManager, EpochListSkipsHeadersAndReportsBadRows) {
    Write("Config/epoch.csv",
          "name,population\r\n名称,人口\r\n石器时代,20\r\n\r\n青铜时代,x\r\n封建时代,40,extra\r\n");
    ::ConfigManager* fresh = Make();
    Debug::ClearCapture();
    fresh->ReadEpochConfig();
    // Of the four lines after the headers two are usable; a bad one is reported and left out
    // without ending the read.
    ASSERT_EQ(fresh->epochConfig.size(), 2u);
    EXPECT_EQ(fresh->epochConfig[0].name, "石器时代");
    EXPECT_EQ(fresh->epochConfig[0].population, 20);
    // The third cell is ignored. This is row 3 of the text but position 1 in the list, so
    // positions do not match row numbers once a row is skipped.
    EXPECT_EQ(fresh->epochConfig[1].population, 40);
    // The "\r" line is a row of one empty cell, then the bad population.
    EXPECT_TRUE(Debug::CaptureContains("Config/epoch: row 1:", LogType::Error));
    EXPECT_TRUE(Debug::CaptureContains("Config/epoch: row 2:", LogType::Error));

    // The row c,1 is well formed and follows two header lines, so it would replace the list if the
    // text were read again.
    Write("Config/epoch.csv", "a\nb\nc,1\n");
    fresh->ReadEpochConfig();  // keeps the list it has
    EXPECT_EQ(fresh->epochConfig.size(), 2u);
}

TEST_F(ConfigManager, EpochTextWithOnlyHeadersIsEmpty) {
    Write("Config/epoch.csv", "name,population\n名称,人口\n");
    ::ConfigManager* fresh = Make();
    Debug::ClearCapture();
    fresh->ReadEpochConfig();
    // Headers without data are a valid empty list, hence no error either.
    EXPECT_TRUE(fresh->epochConfig.empty());
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);
}

TEST_F(ConfigManager, HeroConfigsAreCachedOnlyWhenFound) {
    ::ConfigManager* fresh = Make();
    EXPECT_EQ(fresh->GetHeroConfig(SoldierType::_VizoreRod), nullptr);
    // The miss is not stored, so the same holder can find the file once it has been written below.
    EXPECT_TRUE(fresh->heroConfigMaps.empty());
    Write("Config/Skills/_VizoreRod.json", R"({"soldierType":94,"heroSkills":[{"skillID":3}]})");
    auto hero = fresh->GetHeroConfig(SoldierType::_VizoreRod);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->heroSkills[0].skillID, 3);
    // The JSON does not set this field, so the value is the type's default.
    EXPECT_EQ(hero->heroScenePostion, (engine::Vector3{0, 0, -4}));
    // The second call returns the same object as the first.
    EXPECT_EQ(fresh->GetHeroConfig(SoldierType::_VizoreRod), hero);
    EXPECT_EQ(fresh->GetWorldBossConfig(SoldierType::WorldBoss1), nullptr);
}

}  // namespace holder
