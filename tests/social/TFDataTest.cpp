// The friends-and-mentors record: the mission ids merged from the settings, claims and their
// save, the synced fields and the stored keys.
#include "social/TFData.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/GameObject.h"
#include "social/TFConfig.h"
#include "social/TFMgr.h"
#include "support/EngineFixture.h"

namespace tf_data_test {

class TFData : public testsupport::EngineTest {
protected:
    // The settings are in place before a test first touches TFMgr, because the record takes in the
    // configured mission ids when it is loaded.
    void SetUp() override {
        EngineTest::SetUp();
        Forget();
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        Configure(R"({"friendTaskList":[{"id":"f1"},{"id":"f2"}],"teacherTaskList":[{"id":"t1"}]})");
    }
    void TearDown() override {
        Forget();
        EngineTest::TearDown();
    }
    // Swaps in a whole new settings object. The test that changes the settings midway restarts
    // afterwards, so that the record is loaded against the new ids. A failed ASSERT leaves only
    // this helper, with the former settings still in place.
    void Configure(const char* json) {
        auto c = std::make_shared<::TFConfig>();
        ASSERT_TRUE(engine::FromJson(json, *c));
        c->Init();
        configs->tfConfig = c;
    }
    // A restart: the service and the save manager go; the next access loads from the store.
    static void Forget() {
        // HeldInstance is asked instead of Instance, so that clearing up does not create the
        // service it is meant to remove.
        if (TFMgr* live = TFMgr::HeldInstance()) engine::Object::DestroyImmediate(live->gameObject());
        TFMgr::ResetForTests();
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        SaveDataMgr::ResetForTests();
    }
    static std::shared_ptr<::TFData> Restart() {
        // Written first, since Forget drops the save manager and whatever it has not yet stored.
        // The access after it builds a new service, whose record comes from the store.
        SaveDataMgr::Instance()->WriteDirtyNow();
        Forget();
        return TFMgr::Instance()->tfData;
    }
    ConfigManager* configs = nullptr;
};

TEST_F(TFData, AFirstStartHoldsEveryConfiguredMissionUnclaimed) {
    ::TFData& d = TFMgr::Instance()->GetTFData();
    EXPECT_EQ(d.friendTaskMap, (engine::OrderedMap<std::string, bool>{{"f1", false}, {"f2", false}}));
    EXPECT_EQ(d.teacherTaskMap, (engine::OrderedMap<std::string, bool>{{"t1", false}}));
    EXPECT_FALSE(d.HaveTeacher());
}

TEST_F(TFData, AClaimSurvivesARestartAndALaterMissionArrivesUnclaimed) {
    TFMgr::Instance()->GetTFData().CompleteFriendTask("f2");
    TFMgr::Instance()->GetTFData().CompleteTeacherTask("t1");
    Configure(R"({"friendTaskList":[{"id":"f1"},{"id":"f3"}],"teacherTaskList":[{"id":"t1"}]})");
    std::shared_ptr<::TFData> back = Restart();
    EXPECT_TRUE(back->IsClaimedTask_Friend("f2")) << "an id no longer configured stays";
    EXPECT_FALSE(back->IsClaimedTask_Friend("f1"));
    EXPECT_FALSE(back->IsClaimedTask_Friend("f3"));
    // Needed beside the check above: an id the record does not hold also reads as unclaimed, so
    // only contains proves that f3 was merged in.
    EXPECT_TRUE(back->friendTaskMap.contains("f3"));
    EXPECT_TRUE(back->IsClaimedTask_Teacher("t1"));
}

TEST_F(TFData, AnUnknownMissionReadsUnclaimedAndItsClaimIsLoggedAndIgnored) {
    ::TFData& d = TFMgr::Instance()->GetTFData();
    engine::Debug::ClearCapture();
    d.CompleteFriendTask("f9");
    d.CompleteTeacherTask("t9");
    EXPECT_TRUE(engine::Debug::CaptureContains("找不到此好友任务：f9", engine::LogType::Error));
    EXPECT_TRUE(engine::Debug::CaptureContains("找不到此师徒任务：t9", engine::LogType::Error));
    EXPECT_FALSE(d.IsClaimedTask_Friend("f9"));
    EXPECT_FALSE(d.IsClaimedTask_Teacher("t9"));
    // The sizes show that neither the claim nor the read added a row for the unknown id.
    EXPECT_EQ(d.friendTaskMap.size(), 2u);
    EXPECT_EQ(d.teacherTaskMap.size(), 1u);
}

TEST_F(TFData, TheSyncedFieldsAreSavedAndTheKeysRoundTrip) {
    ::TFData& d = TFMgr::Instance()->GetTFData();
    // Nothing is marked for saving by hand here. Restart writes what is dirty, so the values come
    // back only if the Sync calls mark the record themselves.
    d.SyncFriendAmount(3);
    d.SyncDiscipleAmount(2);
    d.SyncTeacherId("10000007");
    std::shared_ptr<::TFData> back = Restart();
    EXPECT_EQ(back->friendAmount, 3);
    EXPECT_EQ(back->discipleAmount, 2);
    EXPECT_EQ(back->teacherId, "10000007");
    EXPECT_TRUE(back->HaveTeacher());

    ::TFData parsed;
    // Written with f2 ahead of f10, the reverse of string order, so the text found below proves
    // that the map keeps the order it was read in.
    ASSERT_TRUE(parsed.FromJsonText(
        R"({"teacherId":"7","friendAmount":1,"discipleAmount":0,"teacherTaskMap":{"t1":true},)"
        R"("friendTaskMap":{"f2":false,"f10":true},"later":5})"));
    std::string text;
    ASSERT_TRUE(parsed.ToJsonText(text));
    EXPECT_NE(text.find(R"("friendTaskMap":{"f2":false,"f10":true})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("later":5)"), std::string::npos) << "a member this build does not know stays";
}

}  // namespace tf_data_test
