/*
 * Checks the lookups over the configuration tables, which DataMgr holds as JSON under their names.
 * Tables come in through SetTable(), Preload() or ReloadConfig(), and the getters then find rows
 * by position, by id or by an age folded into range, with a fixed answer or an empty result when
 * nothing fits. Soldier lists are the exception to reading the table each time: once found they
 * are cached and outlive a change of their table. The last test covers the sound component, which
 * maps sound ids to files and passes them to SoundMgr.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CogmarchFixture.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/DataMgr.h"
#include "support/SilentWav.h"
#include "ui/SoundMgr.h"

namespace cogmarch_datamgr_test {

using MiniGame::Cogmarch::AudioId;
using MiniGame::Cogmarch::AudioMgr;
using MiniGame::Cogmarch::CogmarchDataManager;
using Json = nlohmann::ordered_json;
using Mgr = MiniGame::Cogmarch::DataMgr;

// Table() parses the text and puts it straight into the manager, so most tests need no files and
// no frames. The alias Mgr is needed because the fixture hides the real DataMgr.
class DataMgr : public cogmarchtest::CogmarchTest {
protected:
    Mgr* mgr() { return Mgr::Instance(); }
    void Table(const std::string& name, const char* json) { mgr()->SetTable(name, Json::parse(json), false); }
};

// Numeric getters answer with a fixed number and row getters with an empty result, so callers of
// the row getters must test before use.
TEST_F(DataMgr, FixedFallbacksStandInForMissingTables) {
    EXPECT_EQ(mgr()->GetLevelMax(), 10);
    EXPECT_EQ(mgr()->GetBaseByAgeMax(13), 10);
    EXPECT_EQ(mgr()->GetDiamondByAgeMax(20), 0);
    EXPECT_FALSE(mgr()->GetParamsCfgById(1));
    EXPECT_EQ(mgr()->GetPayPointCfg(3), 0);
    EXPECT_FALSE(mgr()->GetSoldierCfgById(1));
    EXPECT_EQ(mgr()->GetCoinByAgeMax(2), 10);
    EXPECT_EQ(mgr()->GetDiamondByAge(1, 1).diamondLost, 0);
    EXPECT_EQ(mgr()->GetCardMaxConsumption(1), 100);
    EXPECT_EQ(mgr()->GetCardLevelUpPrice(1, 1), 1);
    EXPECT_FALSE(mgr()->GetCardsCfgList());

    // An empty table counts as a missing one and gives 10. With rows, the answer is their number.
    Table("LevelCfg", "[]");
    EXPECT_EQ(mgr()->GetLevelMax(), 10);
    Table("LevelCfg", R"([{"id":1},{"id":2}])");
    EXPECT_EQ(mgr()->GetLevelMax(), 2);
}

// The fold is the remainder by 10, with 0 turned into 10: 11 gives 1 and 20 gives 10. The
// remainder keeps its sign in C++, so -3 stays -3, while -10 leaves 0 and becomes 10.
TEST_F(DataMgr, AgesFoldToOneToTen) {
    const std::pair<int, int> cases[] = {{1, 1},   {9, 9},  {10, 10}, {11, 1},
                                         {20, 10}, {0, 10}, {-3, -3}, {-10, 10}};
    for (auto [age, folded] : cases) EXPECT_EQ(Mgr::AdjustAgeValue(age), folded) << age;

    // The folded age picks the table by name: 13 reads base3 and 20 reads diamond10. The maximum
    // is that table's row count.
    Table("base3", R"([{},{},{},{}])");
    Table("diamond10", R"([{},{},{}])");
    EXPECT_EQ(mgr()->GetBaseByAgeMax(13), 4);
    EXPECT_EQ(mgr()->GetDiamondByAgeMax(20), 3);
    EXPECT_EQ(mgr()->GetDiamondByAgeMax(10), 3);
}

// Here the first argument folds to 1 to 3, so 4 reads Soldier1Cfg and 6 reads Soldier3Cfg. The
// rows of the wanted type are sorted by level, which puts "a" at level 1 before "c" at level 3.
TEST_F(DataMgr, SoldiersOfAKindAreFoldedSortedAndCachedOnceFound) {
    EXPECT_FALSE(mgr()->GetSoldierById(4, 2));
    EXPECT_TRUE(mgr()->mapList.empty()) << "nothing found, nothing cached";
    // The failed lookup above left no cache entry. Had it stored an empty list, the same call
    // would not see the rows added here.
    Table("Soldier1Cfg",
          R"([{"type":2,"level":3,"n":"c"},{"type":1,"level":1},{"type":2,"level":1,"n":"a"}])");
    auto first = mgr()->GetSoldierById(4, 2);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0]["n"], "a");
    EXPECT_EQ((*first)[1]["n"], "c");
    // The cache key is made from the folded number and the type. That is why the call with 1 below
    // hits the list that was found with 4.
    EXPECT_TRUE(mgr()->mapList.contains("1-2"));

    Table("Soldier1Cfg", R"([])");
    EXPECT_EQ(mgr()->GetSoldierById(1, 2), first) << "the cached list comes back unchanged";
    Table("Soldier3Cfg", R"([{"type":5,"level":1}])");
    ASSERT_TRUE(mgr()->GetSoldierById(3, 5));
    EXPECT_EQ(mgr()->GetSoldierById(6, 5)->size(), 1u) << "type 6 folds to 3";
}

TEST_F(DataMgr, PositionAndKeyLookups) {
    // Positions in this table start at 1, so 0 and 3 both miss in a table of two rows. Values come
    // back as text, even the number 7.
    Table("paramsCfg", R"([{"value":"2,3"},{"value":7}])");
    EXPECT_FALSE(mgr()->GetParamsCfgById(0));
    EXPECT_EQ(mgr()->GetParamsCfgById(1), "2,3");
    EXPECT_EQ(mgr()->GetParamsCfgById(MiniGame::Cogmarch::CogmarchParamsType::GameFood), "2,3");
    EXPECT_EQ(mgr()->GetParamsCfgById(2), "7");
    EXPECT_FALSE(mgr()->GetParamsCfgById(3));

    // Searched by id, not by position. The first row with id 3 has no value and does not hide the
    // 120 of the second.
    Table("PayPointCfg", R"([{"id":3},{"id":3,"value":120},{"id":4,"value":9}])");
    EXPECT_EQ(mgr()->GetPayPointCfg(3), 120);
    EXPECT_EQ(mgr()->GetPayPointCfg(5), 0);

    // Unlike the parameters, cards are counted from 0.
    Table("CardsCfg", R"([{"influence":"atk"}])");
    ASSERT_TRUE(mgr()->GetCardsCfg(0));
    EXPECT_EQ(mgr()->GetCardsCfg(0)->influence, "atk");
    EXPECT_FALSE(mgr()->GetCardsCfg(1));

    // The wanted value comes before the name of the field it is compared with. A null list or a
    // null value gives an empty result.
    std::vector<Json> list{Json::parse(R"({"k":"a","v":1})"), Json::parse(R"({"k":"b","v":2})")};
    EXPECT_EQ(Mgr::GetConfigByPrimaryKey(&list, "b", "k")->at("v"), 2);
    EXPECT_FALSE(Mgr::GetConfigByPrimaryKey(&list, "c", "k"));
    EXPECT_FALSE(Mgr::GetConfigByPrimaryKey(nullptr, "a", "k"));
    EXPECT_FALSE(Mgr::GetConfigByPrimaryKey(&list, Json(), "k"));
}

// Both lookups go by position from 1, not by id: the task with id 5 is found at 1.
TEST_F(DataMgr, TaskAndStoryMissionRowsByPosition) {
    Table("TaskCfg", R"([{"id":5,"types":2,"luck":10,"param":3,"stage":1}])");
    ASSERT_TRUE(mgr()->GetTaskCfgById(1));
    EXPECT_EQ(mgr()->GetTaskCfgById(1)->types, MiniGame::Cogmarch::CogmarchTaskType::Task07);
    EXPECT_FALSE(mgr()->GetTaskCfgById(2));

    // The second row is an array where an object is expected. The failure is caught, logged with
    // the position asked for, and returned as an empty result.
    Table("StoryMissionCfg", R"([{"typeNum":3},[1,2]])");
    EXPECT_FALSE(mgr()->GetStoryMissionCfgById(0));
    ASSERT_TRUE(mgr()->GetStoryMissionCfgById(1));
    EXPECT_EQ(mgr()->GetStoryMissionCfgById(1)->typeNum, 3);
    EXPECT_FALSE(mgr()->GetStoryMissionCfgById(2));
    EXPECT_TRUE(engine::Debug::CaptureContains("获取剧情任务配置失败，ID:2，错误:", engine::LogType::Error));
    EXPECT_FALSE(mgr()->GetStoryMissionCfgById(3));
}

TEST_F(DataMgr, ReloadOfAOrCCallsBackAtOnce) {
    for (const char* type : {"A", "C"}) {
        // Starts empty to tell a callback that never came from one that reported false. No frame
        // runs before the check, so the answer must come inside the call.
        std::optional<bool> done;
        mgr()->ReloadConfig(type, [&](bool ok) { done = ok; });
        EXPECT_EQ(done, true) << type;
    }
    EXPECT_TRUE(CogmarchDataManager::Instance()->Data().empty());
    std::optional<bool> done;
    mgr()->ReloadConfig("Q", [&](bool ok) { done = ok; });
    EXPECT_EQ(done, false) << "a configuration without its resource fails";
}

// Only names that are already held are taken over, so NewCfg is dropped. Sorting by id also
// reaches OwnCfg, which the file does not contain, and puts -1 before 9. TextCfg is not sorted and
// keeps the file's order, 2 before 1.
TEST_F(DataMgr, ReloadTakesOverHeldTablesAndOrdersThemById) {
    Write("cogmarchcfgs/GameJsonCfgB.json",
          R"({"TaskCfg":[{"id":3},{"id":1},{"id":2}],"TextCfg":[{"id":2},{"id":1}],"NewCfg":[{"id":1}]})");
    // Empty placeholders are enough to make these names count as held.
    Table("TaskCfg", "[]");
    Table("TextCfg", "[]");
    Table("OwnCfg", R"([{"id":9},{"id":-1}])");
    std::optional<bool> done;
    mgr()->ReloadConfig("B", [&](bool ok) { done = ok; });
    ASSERT_EQ(done, true);
    EXPECT_EQ(mgr()->data.at("TaskCfg").json, Json::parse(R"([{"id":1},{"id":2},{"id":3}])"));
    EXPECT_EQ(mgr()->data.at("TextCfg").json, Json::parse(R"([{"id":2},{"id":1}])"));
    EXPECT_EQ(mgr()->data.at("OwnCfg").json, Json::parse(R"([{"id":-1},{"id":9}])"));
    EXPECT_FALSE(mgr()->data.contains("NewCfg"));
}

// A missing file must not block whoever waits for the preload: the callback still comes, an error
// names the file, and the table is present but without rows.
TEST_F(DataMgr, PreloadCallsBackWithoutTheSoldierTable) {
    bool done = false;
    mgr()->Preload([&] { done = true; });
    for (int i = 0; i < 5 && !done; ++i) Frames(1);
    ASSERT_TRUE(done);
    EXPECT_TRUE(mgr()->data.contains("SoldierCfg"));
    EXPECT_FALSE(mgr()->GetSoldierCfgById(1));
    EXPECT_TRUE(engine::Debug::CaptureContains("SoldierCfg.json", engine::LogType::Error));
}

TEST_F(DataMgr, PreloadReadsTheSoldierTable) {
    WriteTable("SoldierCfg.json", R"([{"id":2,"age":1,"SoldType":2,"prefab":"Archer_1"}])");
    bool done = false;
    mgr()->Preload([&] { done = true; });
    for (int i = 0; i < 5 && !done; ++i) Frames(1);
    ASSERT_TRUE(done);
    EXPECT_TRUE(engine::Debug::CaptureContains("SoldierCfg Count= 1"));
    // Soldiers are found by id: the single row is at position 1 but answers to 2.
    ASSERT_TRUE(mgr()->GetSoldierCfgById(2));
    EXPECT_EQ(mgr()->GetSoldierCfgById(2)->prefab, "Archer_1");
}

// The copy returned for a level carries the row's battle and time fields, and numbers that the row
// does not give stay 0. An id without a row gives an empty result.
TEST_F(DataMgr, LevelCopiesCarryEveryLevelField) {
    WriteChain();
    ASSERT_TRUE(Load());
    auto copy = mgr()->GetLevelCfgById(1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->battle1, "1,2");
    EXPECT_FLOAT_EQ(copy->time1, 5);
    EXPECT_EQ(copy->luck + copy->Skin + copy->FirstMeat, 0);
    // On a copy, ContainsKey() logs the key and answers true, whereas LevelCfg returns a whole
    // wave for it.
    EXPECT_TRUE(copy->ContainsKey("time9"));
    EXPECT_TRUE(engine::Debug::CaptureContains("CopyLevelConfig=time9"));
    EXPECT_FALSE(mgr()->GetLevelCfgById(5));
    ASSERT_TRUE(mgr()->GetBaseByAge(3, 1));
    EXPECT_FLOAT_EQ(mgr()->GetBaseByAge(3, 1)->hp, 300);
}

TEST_F(DataMgr, SoundsPlayFromTheCogmarchFolders) {
    // The files hold silent WAV data under the names that the sound ids lead to, so there is
    // something to load at both paths.
    Write("Sound/Cogmarch/SE/UI_Gear1.mp3", testsupport::SilentWav(0.1, 8000));
    Write("Sound/Cogmarch/BGM/BGM_Battle.mp3", testsupport::SilentWav(0.1, 8000));
    SoundMgr::Instance();
    AudioMgr* audio = engine::GameObject::Create("AudioMgr")->AddComponent<AudioMgr>();
    EXPECT_EQ(AudioMgr::Instance(), audio);
    // The id alone decides the file, and the text in front does not show up in the path. Effects
    // play once at volume 1, music loops at 0.5.
    audio->PlayAudioFromPath1("x加速", AudioId::GearCrash);
    audio->PlayMusic(AudioId::fightBGM);
    Frames(4);
    ASSERT_EQ(SoundMgr::Played().size(), 2u);
    EXPECT_EQ(SoundMgr::Played()[0].path, "Sound/Cogmarch/SE/UI_Gear1.mp3");
    EXPECT_FLOAT_EQ(SoundMgr::Played()[0].volume, 1);
    EXPECT_FALSE(SoundMgr::Played()[0].loop);
    EXPECT_EQ(SoundMgr::Played()[1].path, "Sound/Cogmarch/BGM/BGM_Battle.mp3");
    EXPECT_FLOAT_EQ(SoundMgr::Played()[1].volume, 0.5f);
    EXPECT_TRUE(SoundMgr::Played()[1].loop);
    EXPECT_TRUE(engine::Debug::CaptureContains("播放音效UI_Gear1"));
    // The object is gone only after the frame has run, and Instance() is null from then on, so
    // callers have to expect null once the component is destroyed.
    engine::Object::Destroy(audio->gameObject());
    Frames(1);
    EXPECT_EQ(AudioMgr::Instance(), nullptr);
}

}  // namespace cogmarch_datamgr_test
