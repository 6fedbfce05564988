/*
 * Calls the push hooks and reads their effect from the captured log. The fixture pins the clock to
 * one moment and empties the log before each test, so a test can look for an exact notice time or
 * for complete silence.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/LocalPush.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "net/NetTime.h"
#include "support/EngineFixture.h"

namespace local_push_test {

namespace {

// Shares its name with the class under test, so calls to the real one need the leading ::.
class LocalPush : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NetTime::SetNowForTests(now);
        // Comes last, so lines logged during set-up don't count against a test that expects
        // silence.
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        NetTime::SetNowForTests(std::nullopt);
        EngineTest::TearDown();
    }
    const engine::DateTime now{2026, 3, 4, 10, 0, 0};
};

TEST_F(LocalPush, HooksScheduleAndLogNothing) {
    ::LocalPush::Awake();
    ::LocalPush::OnApplicationPause(true);
    ::LocalPush::OnApplicationPause(false);
    ::LocalPush::CleanNotification();
    ::LocalPush::NotificationMessage("m", 21, 30, 0, true);
    ::LocalPush::SendRevolutionNotification();  // no player record
    EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(LocalPush, DatedNoticeIsOnlyLogged) {
    ::LocalPush::NotificationMessage("m", engine::DateTime(2026, 3, 5, 8, 5, 0), false);
    EXPECT_TRUE(engine::Debug::CaptureContains("通知发送在: $2026/3/5 8:05:00", engine::LogType::Log));
}

TEST_F(LocalPush, RevolutionNoticeFallsAtTheEndOfTheWait) {
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->PlayerData = std::make_shared<PlayerData>();
    engine::Debug::ClearCapture();                // the root's own start-up lines
    gm->PlayerData->cacheTechnologyDuration = 0;  // nothing to wait for
    ::LocalPush::SendRevolutionNotification();
    EXPECT_TRUE(engine::Debug::Captured().empty());

    gm->PlayerData->lastTechnologyTime = PlayerData::Stamp(now);
    gm->PlayerData->cacheTechnologyDuration = 60;
    float wait = gm->PlayerData->getTechnologyResetTime();
    // With no wait there is no notice, as the zero case above shows, so the search below would be
    // pointless.
    ASSERT_GT(wait, 0);
    ::LocalPush::SendRevolutionNotification();
    // The expected time is the pinned now plus the wait the record itself reports, not a fixed 60
    // s.
    std::string at = now.AddSeconds(wait).ToString("yyyy/M/d H:mm:ss");
    EXPECT_TRUE(engine::Debug::CaptureContains("通知发送在: $" + at));
}

}  // namespace

}  // namespace local_push_test
