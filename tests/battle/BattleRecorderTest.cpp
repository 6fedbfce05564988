/*
 * Records a marching battle, writes the recording as JSON, reads it back and plays it again. A
 * recording lies between BeginSample and EndSample, which returns the sampled frames together with
 * the armies. BeginReply takes such a record, brings up its scene, spawns the armies and applies
 * one frame after another until the last, when the replay ends by itself. Since the start and the
 * steps of a replay take several engine frames, the tests wait for them in loops with an upper
 * limit.
 */
#include "battle/BattleRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleManager.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace battle_recorder_test {

class BattleRecorder : public battletest::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        recorder = ::BattleRecorder::Instance();
    }
    // The recorder is reset before the scene goes, so that a recording or replay left running by a
    // failed test does not reach the next one.
    void TearDown() override {
        ::BattleRecorder::ResetForTests();
        BattleSceneTest::TearDown();
    }
    // Two marching soldiers a side, the battle started. The templates are kept across a replay's
    // scene load, on both sides: stored armies spawn from the player's.
    void Fight() {
        for (const char* id : {"A1", "A2"})
            for (SoldierAssetType side : {SoldierAssetType::Player, SoldierAssetType::Enemy})
                engine::Object::DontDestroyOnLoad(Template(id, side)->gameObject());
        for (auto [id, camp] : {std::pair{"A1", BattleCamp::PC}, std::pair{"A2", BattleCamp::AI}}) {
            for (float x : {-2.f, 2.f}) {
                // Attack is 0 and health is huge, so nobody dies and each frame holds two records
                // a side.
                BaseSoldier* s = Unit(id, camp, BigNumber(1, 9), 0);
                s->transform()->position({x, 0, camp == BattleCamp::PC ? -10.f : 10.f});
            }
        }
        Start();
        // The enemy's army as an arena battle stores it.
        mgr->CurPVPEnemyData = mgr->GetCurAI_GSData().value_or(GroupSerializeData{});
        // Must follow the assignment above, which would overwrite the name. If the manager had no
        // enemy army to give, an empty one is stored.
        mgr->CurPVPEnemyData.hostScene = "Scene_grass_plain";
    }
    // value() throws on text that is not a vector, so a broken record fails the test instead of
    // being compared as some default position.
    static engine::Vector3 At(const std::string& text) { return Utils::StringToVector3(text).value(); }

    ::BattleRecorder* recorder = nullptr;
};

// Sampling runs on the fixed step in game time: the battle's speed does not change the count.
TEST_F(BattleRecorder, SamplesTwentyTimesAGameSecondAtEitherSpeed) {
    Fight();
    for (float speed : {1.f, 2.f}) {
        SCOPED_TRACE(speed);
        mgr->BattleTimeScale(speed);
        recorder->BeginSample();
        // Always 1.03 s of game time: 1.03 s of real time at speed 1 and 0.515 s at speed 2.
        // Samples are 0.05 s apart, and the extra 0.03 keeps the end clear of the twentieth at
        // 1.00 s.
        Seconds(1.03 / speed);
        const ReplyData record = recorder->EndSample();
        EXPECT_EQ(record.GetFrameCount(), 21) << "20 samples and the last one";
        EXPECT_FALSE(recorder->isSampling) << "the recording stopped";
        // FrameIndex counts from 1 while GetFrame counts from 0. The 21 frames are therefore 0 to
        // 20, and asking for 21 gives null.
        EXPECT_EQ(record.GetFrame(0)->FrameIndex, 1);
        EXPECT_EQ(record.GetFrame(0)->pcRecords.size(), 2u);
        EXPECT_EQ(record.GetFrame(0)->aiRecords.size(), 2u);
        EXPECT_EQ(record.GetFrame(21), nullptr);
    }
}

TEST_F(BattleRecorder, ARecordingReadsBackAsItWasWrittenThroughTheArmyReader) {
    Fight();
    recorder->BeginSample();
    Seconds(0.2);
    ReplyData record = recorder->EndSample();
    ASSERT_GT(record.GetFrameCount(), 0);
    ASSERT_FALSE(record.aiGroupSizeData.soldierDatas.empty());
    const std::string text = record.ToJson();
    ReplyData back;
    ASSERT_TRUE(ReplyData::FromJson(text, back));
    // Compared as text, so a field lost or changed in reading shows up without being named here.
    EXPECT_EQ(back.ToJson(), text);
    EXPECT_EQ(back.GetFrame(0)->pcRecords[0].postion, record.GetFrame(0)->pcRecords[0].postion);

    // The armies take the army JSON's rules: an attack-speed rate below 0 reads as 1.
    record.aiGroupSizeData.soldierDatas[0].soldierAtkSpd = -3;
    ASSERT_TRUE(ReplyData::FromJson(record.ToJson(), back));
    EXPECT_EQ(back.aiGroupSizeData.soldierDatas[0].soldierAtkSpd, 1);
    // Text that breaks off inside the list is reported by the return value.
    EXPECT_FALSE(ReplyData::FromJson("{\"frames\": [", back));
}

// The replay spawns both armies in the recording's scene and puts every recorded soldier where
// and in the state it was, one frame per sample.
TEST_F(BattleRecorder, AReplayRestoresPositionsAndStatesFrameByFrame) {
    Fight();
    recorder->BeginSample();
    Seconds(0.6);
    ReplyData record = recorder->EndSample();
    // 0.6 s gives about 12 samples, so 10 leaves some room.
    ASSERT_GE(record.GetFrameCount(), 10);
    // The test unit idles while it marches: the states change from frame to frame here.
    for (size_t i = 0; i < record.frames.size(); ++i)
        for (SoldierRecords& r : record.frames[i].pcRecords) r.state = i % 2 ? "Run" : "Attack";
    // Even frames now say Attack and odd ones Run, so a replay stuck in one state fails at the
    // next frame. The enemy's states stay as recorded.
    const BattleFrame& first = *record.GetFrame(0);
    const BattleFrame& last = *record.GetFrame(record.GetFrameCount() - 1);
    EXPECT_NE(first.pcRecords[0].postion, last.pcRecords[0].postion) << "the soldiers marched";

    mgr->EndBattle();
    recorder->BeginReply(record);
    // The replay is ready only once its scene is up and the armies stand. After 300 frames the
    // wait gives up and the assertion fails instead of hanging.
    for (int i = 0; i < 300 && !recorder->isReplay; ++i) Frames(1);
    ASSERT_TRUE(recorder->isReplay);
    EXPECT_EQ(mgr->CurBattleMode, BattleMode::REPLAY);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Scene_grass_plain");
    for (int i = 0; i < record.GetFrameCount(); ++i) {
        SCOPED_TRACE(i);
        for (int f = 0; f < 20 && recorder->replayFrameIndex <= i; ++f) Frames(1);
        // replayFrameIndex is the number of frames already applied, so it is i + 1 while frame i
        // is on show. Equality also catches a replay that skips a sample.
        ASSERT_EQ(recorder->replayFrameIndex, i + 1);
        const BattleFrame& frame = *record.GetFrame(i);
        for (auto [records, camp] :
             {std::pair{&frame.pcRecords, BattleCamp::PC}, std::pair{&frame.aiRecords, BattleCamp::AI}})
            for (const SoldierRecords& r : *records) {
                // Soldiers are matched by side and selfIndex, not by their place in the list of
                // records.
                BaseSoldier* s = mgr->FindSoldierByGroupIndex(camp, r.selfIndex);
                ASSERT_NE(s, nullptr);
                const engine::Vector3 want = At(r.postion), got = s->transform()->position();
                EXPECT_NEAR(got.x, want.x, 1e-3);
                EXPECT_NEAR(got.z, want.z, 1e-3);
                EXPECT_EQ(s->modelAnimator->GetCurrentAnimatorStateInfo(0).name, r.state);
            }
    }
    for (int f = 0; f < 20 && recorder->isReplay; ++f) Frames(1);
    EXPECT_FALSE(recorder->isReplay);
    EXPECT_TRUE(engine::Debug::CaptureContains("回放结束"));
}

TEST_F(BattleRecorder, ARecordingNamingAnotherSceneIsRefused) {
    ReplyData record;
    record.aiGroupSizeData.hostScene = "Main";
    recorder->BeginReply(record);
    // Some frames pass first, so that a scene load begun in spite of the refusal would show in the
    // checks below.
    Frames(5);
    EXPECT_FALSE(recorder->isReplay);
    EXPECT_EQ(mgr->CurBattleMode, BattleMode::PVE);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Scene_grass_plain");
    EXPECT_TRUE(engine::Debug::CaptureContains("EnterReplay: not a battle scene: Main"));
}

}  // namespace battle_recorder_test
