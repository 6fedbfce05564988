// The friends-and-mentors settings: the maps Init builds in list order with the first entry
// winning, the authored asset, and the data check's refusal of each broken rule.
#include "social/TFConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/AppSecrets.h"
#include "core/SaveDataMgr.h"
#include "data/DataCheck.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"
#include "military/CrusadeManager.h"
#include "support/EngineFixture.h"

namespace tf_config_test {

// The fixture has the same name as the type it tests, so within this namespace plain TFConfig
// means the fixture and the settings type has to be written ::TFConfig.
class TFConfig : public testsupport::EngineTest {
protected:
    // The data check over a folder of its own wakes holders that keep what they read there
    // (the settings without a save key); none of them outlives the test.
    void TearDown() override {
        EngineTest::TearDown();
        AppSecrets::ResetForTests();
        CrusadeManager::ResetForTests();
        SaveDataMgr::ResetForTests();
    }
};

TEST_F(TFConfig, InitKeepsListOrderAndTheFirstEntryOfAnEpochOrId) {
    ::TFConfig c;
    // The input tells the possible orders and winners apart: a sorted map would begin with epoch 1
    // and put f10 ahead of f2, and a map where the last entry wins would hold amount 99 and coe 7.
    ASSERT_TRUE(engine::FromJson(R"({"teacherRewardList":[{"epoch":2,"rewardList":[{"type":1,"amount":5}]},
        {"epoch":1},{"epoch":2,"rewardList":[{"type":1,"amount":99}]}],
        "friendTaskList":[{"id":"f2","coe":["5"]},{"id":"f10","coe":["20"]},{"id":"f2","coe":["7"]}],
        "teacherTaskList":[{"id":"t1","coe":["1","2"],"icon":"Sprites/Friends/task_teacher"}]})",
                                 c));
    // Cleared after parsing, so the two errors counted below come from Init: one for the second
    // epoch 2, one for the second f2.
    engine::Debug::ClearCapture();
    c.Init();
    ASSERT_EQ(c.teacherRewardMap.size(), 2u);
    EXPECT_EQ(c.teacherRewardMap.begin()->first, 2) << "list order, not sorted";
    ASSERT_EQ(c.teacherRewardMap.find(2)->second->rewardList.size(), 1u);
    EXPECT_EQ(c.teacherRewardMap.find(2)->second->rewardList[0].amount, 5) << "the first epoch 2 wins";
    std::vector<std::string> ids;
    for (const auto& [id, task] : c.friendTaskMap) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"f2", "f10"}));
    EXPECT_EQ(c.friendTaskMap.find("f2")->second->coe, std::vector<std::string>{"5"});
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 2u) << "each repeat is reported";
    EXPECT_NE(c.teacherTaskMap.find("t1")->second->GetIcon(), nullptr)
        << "a path with no picture: a placeholder";
}

TEST_F(TFConfig, TheAuthoredAssetHoldsTheLimitsMissionsAndEveryRewardEpoch) {
    auto c = engine::Resources::Load<::TFConfig>(::TFConfig::AssetPath);
    ASSERT_TRUE(c);
    c->Init();
    EXPECT_EQ(c->friendUL, 20);
    EXPECT_EQ(c->discipleUL, 5);
    EXPECT_EQ(c->teacherRewardAmount, 5);
    EXPECT_EQ(c->reduceGrowupTime_CoinCarrot, 600);
    // Ten reward rows stand against a teacherRewardAmount of 5 and Problems stays empty, so rows
    // above the amount are allowed.
    EXPECT_EQ(c->teacherRewardMap.size(), 10u);
    EXPECT_TRUE(c->Problems().empty());
    ASSERT_EQ(c->friendTaskList.size(), 2u);
    EXPECT_EQ(c->friendTaskList[1].coe, std::vector<std::string>{"20"});
    ASSERT_EQ(c->teacherTaskList.size(), 2u);
    EXPECT_EQ(c->teacherTaskList[1].coe, (std::vector<std::string>{"3", "5"}));
    for (const auto& t : c->teacherTaskList) EXPECT_FALSE(t.rewardList.empty()) << t.id;
    for (const auto& t : c->friendTaskList) EXPECT_FALSE(t.icon.empty()) << t.id;
}

TEST_F(TFConfig, TheDataCheckFailsOnEachBrokenRule) {
    // Epochs 1 to 3 satisfy an amount of 3, so in the first two cases only the repeated id breaks
    // a rule. The same list with an amount of 1 falls under the minimum, and with 4 it has no row
    // for epoch 4. The last case has three rows for an amount of 3 but epoch 1 twice, so comparing
    // the row count with the amount would not reveal that epoch 2 is absent.
    const std::string rewards = R"("teacherRewardList":[{"epoch":1},{"epoch":2},{"epoch":3}])";
    struct Case {
        std::string json;
        std::string problem;
    } cases[] = {
        {"{" + rewards + R"(,"teacherRewardAmount":3,"friendTaskList":[{"id":"f1"},{"id":"f1"}]})",
         "row 1: id repeated in friendTaskList"},
        {"{" + rewards + R"(,"teacherRewardAmount":3,"teacherTaskList":[{"id":"t1"},{"id":"t1"}]})",
         "row 1: id repeated in teacherTaskList"},
        {"{" + rewards + R"(,"teacherRewardAmount":1})", "teacherRewardAmount is below 2"},
        {"{" + rewards + R"(,"teacherRewardAmount":4})", "teacherRewardList lacks epoch 4"},
        {R"({"teacherRewardList":[{"epoch":1},{"epoch":1},{"epoch":3}],"teacherRewardAmount":3})",
         "teacherRewardList lacks epoch 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        testsupport::TempDir root;
        std::filesystem::create_directories(root.path() / "Config" / "Friends");
        // The stream is a temporary, closed at the end of this statement, so the whole file is
        // written before the check reads it.
        std::ofstream(root.path() / "Config" / "Friends" / "TFConfig.json") << c.json;
        // The old runtime is destroyed first; the assignment below would otherwise build the new
        // one while the old one still lives.
        runtime.reset();
        engine::RuntimeOptions o;
        o.assetsRoot = root.str();
        runtime = std::make_unique<engine::Runtime>(o);
        // Points into tables, so it is valid only while that vector lives unchanged.
        const DataCheck::Table* found = nullptr;
        std::vector<DataCheck::Table> tables = DataCheck::Run();
        for (const DataCheck::Table& t : tables)
            if (t.asset == ::TFConfig::AssetPath) found = &t;
        ASSERT_TRUE(found);
        bool named = false;
        // One matching substring is enough, so further problems of the same table do not disturb
        // the case.
        for (const std::string& p : found->problems) named = named || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(named) << testing::PrintToString(found->problems);
    }
}

}  // namespace tf_config_test
