// The server clock on the manual clock: replies are handed to the clock's handler directly and
// the network is switched off, so only the schedule of requests and the drift rule are seen.
#include <gtest/gtest.h>

#include <cmath>

#include "core/EventManager.h"
#include "engine/core/Time.h"
#include "net/Http.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "support/EngineFixture.h"

namespace net_time_test {

namespace {

using engine::DateTime;

class NetTime : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::NetTime::ResetForTests();
        Fennick::EventManager::ResetForTests();
        MonoExtension::ResetForTests();
        Http::ResetForTests();
        Http::SetIsNotNet(true);
        clock = ::NetTime::Instance();
    }
    void TearDown() override {
        ::NetTime::ResetForTests();
        Http::ResetForTests();
        EngineTest::TearDown();
    }

    static DateTime Server(double seconds) { return ::NetTime::BaseTime().AddSeconds(seconds); }
    static double SecondsFromBase() { return (::NetTime::Now() - ::NetTime::BaseTime()).TotalSeconds(); }

    ::NetTime* clock = nullptr;
};

// The previous synchronisation succeeded with stamp 500 and no ping; the reply comes 300.5 s later.
TEST_F(NetTime, DriftRuleKeepsASmallLagAndOtherwiseTakesTheServersTime) {
    struct Case {
        int64_t stamp;
        double ping;
        double now;
    };
    const Case cases[] = {
        {800, 0.5, 800.5},  // a small lag is kept: the clock never steps back
        {780, 0.0, 780.0},  // beyond the time-out: the server wins
        {900, 0.0, 900.0},  // the server is ahead: it wins rather than lagging for ever
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        ::NetTime::ResetForTests();
        clock = ::NetTime::Instance();
        Frames(1, 0.5);
        clock->OnTimeStamp(499, "Asia/Shanghai");  // the first success: ping 0 whatever the device says
        clock->OnTimeStamp(500, "Asia/Shanghai");
        ASSERT_DOUBLE_EQ(::NetTime::SyncPing(), 0.0);
        Frames(601, 0.5);
        EXPECT_NEAR(SecondsFromBase(), 800.5, 1e-3);
        clock->OnTimeStamp(c.stamp, "Asia/Shanghai");
        EXPECT_NEAR(::NetTime::SyncPing(), c.ping, 1e-6);
        EXPECT_NEAR(SecondsFromBase(), c.now, 1e-3);
        EXPECT_EQ(::NetTime::NetTimeStamp(), c.stamp);
    }
}

// The drift is measured against the new stamp alone: a lag kept by the previous sync must not be
// counted twice, which would step the clock back by it.
TEST_F(NetTime, ASyncAfterOneThatKeptALagDoesNotStepTheClockBack) {
    Frames(1, 0.5);
    clock->OnTimeStamp(499, "Asia/Shanghai");
    clock->OnTimeStamp(500, "Asia/Shanghai");
    Frames(601, 0.5);
    clock->OnTimeStamp(800, "Asia/Shanghai");
    ASSERT_NEAR(::NetTime::SyncPing(), 0.5, 1e-6);
    Frames(600, 0.5);  // 300 s on
    ASSERT_NEAR(SecondsFromBase(), 1100.5, 1e-3);
    clock->OnTimeStamp(1100, "Asia/Shanghai");
    EXPECT_NEAR(::NetTime::SyncPing(), 0.5, 1e-6);
    EXPECT_NEAR(SecondsFromBase(), 1100.5, 1e-3);
}

TEST_F(NetTime, ReadsTheDeviceClockUntilTheFirstSuccessThenRunsOnThroughFailures) {
    clock->Init();
    DateTime device = DateTime::UtcNow().AddHours(8);
    EXPECT_LT(std::abs((::NetTime::Now() - device).TotalSeconds()), 5.0);
    EXPECT_FALSE(::NetTime::Valid());

    int raised = 0;
    ::NetTime::AddFirstOverListener([&] { ++raised; });
    clock->OnTimeStamp(1000, "Asia/Shanghai");
    EXPECT_TRUE(::NetTime::Valid());
    EXPECT_TRUE(::NetTime::isFirsSynctOver());
    EXPECT_NEAR(SecondsFromBase(), 1000, 1e-3);

    Seconds(20, 0.5);
    for (auto [stamp, zone] : {std::pair<int64_t, const char*>{-1, "Asia/Shanghai"}, {1234, ""}}) {
        clock->OnTimeStamp(stamp, zone);
        EXPECT_FALSE(::NetTime::Valid());
    }
    // Not frozen: stamps and offline time stay true while the server cannot be reached.
    EXPECT_NEAR(SecondsFromBase(), 1020, 1e-3);
    Seconds(5, 0.5);
    EXPECT_NEAR(SecondsFromBase(), 1025, 1e-3);

    // The first success after a failure takes the server's time as it is.
    clock->OnTimeStamp(1030, "Asia/Shanghai");
    EXPECT_DOUBLE_EQ(::NetTime::SyncPing(), 0.0);
    EXPECT_NEAR(SecondsFromBase(), 1030, 1e-3);
    EXPECT_EQ(raised, 1);

    ::NetTime::USE_NET_TIME = false;
    clock->OnTimeStamp(-1, "");
    EXPECT_TRUE(::NetTime::Valid());
}

TEST_F(NetTime, FollowsTheUnscaledClockSoGameSpeedDoesNotMoveIt) {
    clock->OnTimeStamp(100, "Asia/Shanghai");
    engine::Time::timeScale(0);
    Seconds(10, 0.5);
    EXPECT_NEAR(SecondsFromBase(), 110, 1e-3);
    engine::Time::timeScale(1);
}

TEST_F(NetTime, ResyncsTenSecondsAfterAFailedRequestAndThreeHundredAfterASuccess) {
    Frames(1, 0.5);
    const double first = ::NetTime::LastSyncTime();
    EXPECT_DOUBLE_EQ(first, engine::Time::realtimeSinceStartup());  // the first frame sends

    // No reply yet counts as not synchronised: again 10 s after the request.
    Seconds(9.5, 0.5);
    EXPECT_DOUBLE_EQ(::NetTime::LastSyncTime(), first);
    Frames(1, 0.5);
    const double second = ::NetTime::LastSyncTime();
    EXPECT_DOUBLE_EQ(second - first, 10.0);

    // A success counts from its request, not from the reply.
    Seconds(4, 0.5);
    clock->OnTimeStamp(500, "Asia/Shanghai");
    Seconds(295, 0.5);
    EXPECT_DOUBLE_EQ(::NetTime::LastSyncTime(), second);
    Frames(2, 0.5);
    EXPECT_DOUBLE_EQ(::NetTime::LastSyncTime() - second, 300.0);

    // Back from the background sends at once; going into it sends nothing.
    Seconds(3, 0.5);
    const double before = ::NetTime::LastSyncTime();
    Fennick::EventManager::Instance()->DispatchEvent("Custom_OnApplicationPauseEvent", true);
    EXPECT_DOUBLE_EQ(::NetTime::LastSyncTime(), before);
    Fennick::EventManager::Instance()->DispatchEvent("Custom_OnApplicationPauseEvent", false);
    EXPECT_DOUBLE_EQ(::NetTime::LastSyncTime(), engine::Time::realtimeSinceStartup());
}

}  // namespace

}  // namespace net_time_test
