// The server clock against a devserver whose "game/getTimeStamp" answers are scripted: the
// requests really go out on the schedule and the replies go through the client.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "net/ApiService.h"
#include "net/Http.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "support/DevServerFixture.h"

namespace net_time_server_test {

namespace {

using nlohmann::ordered_json;

// Checks the server clock's resync interval and drift rule with requests that really go out.
// Script queues time stamps on the devserver, and the clock fetches them by itself as frames pass.
// AwaitStamp waits for a reply in wall time without moving the game clock, while Seconds and
// Frames move it in between. Answers must be queued before the clock starts, because its first
// frame already sends.
class NetTimeServer : public testsupport::DevServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
    void SetUp() override {
        DevServerFixture::SetUp();
        // Leaving the base SetUp early does not leave this one, and the rest needs a running
        // server.
        if (IsSkipped() || HasFatalFailure()) return;
        NetTime::ResetForTests();
        Fennick::EventManager::ResetForTests();
        MonoExtension::ResetForTests();
        Http::ResetForTests();
        Http::AccountServer = BaseUrl() + "/";
    }
    void TearDown() override {
        NetTime::ResetForTests();
        Http::ResetForTests();
        DevServerFixture::TearDown();
    }

    void Script(const ordered_json& stamps) {
        ordered_json answers = ordered_json::array();
        for (auto& s : stamps)
            answers.push_back({{"code", 1}, {"data", {{"timeStamp", s}, {"timeZone", "Asia/Shanghai"}}}});
        auto req = engine::WebRequest::Post(
            ApiUrl("test/script"),
            ordered_json{{"path", ApiService::GetTimeStamp}, {"answers", answers}}.dump());
        req->SetRequestHeader("Content-Type", "application/json");
        req->SendWebRequest();
        // Measured in wall time, since frames of length zero would never bring a deadline on the
        // game clock nearer.
        testsupport::WallDeadline until(10);
        while (!req->isDone() && !until.Passed()) Frames(1, 0);
        ASSERT_EQ(req->result(), engine::WebRequest::Result::Success);
    }
    // Frames that do not move the clock until the server stamp is `stamp`.
    bool AwaitStamp(int64_t stamp) {
        testsupport::WallDeadline until(10);
        while (NetTime::NetTimeStamp() != stamp || !NetTime::Valid()) {
            if (until.Passed()) return false;
            Frames(1, 0);
        }
        return true;
    }
    static double SecondsFromBase() { return (NetTime::Now() - NetTime::BaseTime()).TotalSeconds(); }
};

TEST_F(NetTimeServer, SyncsOnTheFirstFrameAndAgainThreeHundredSecondsLaterWithTheDriftRule) {
    struct Case {
        int64_t stamp;
        double ping;
        double now;
    };
    // The second reply comes 300 s after the first, when the running estimate reads 800.
    const Case cases[] = {{799, 1, 800}, {780, 0, 780}, {900, 0, 900}};
    // At 500 + 300 s the estimate is 800. A reply of 799 is 1 s behind, so the lag is kept as ping
    // and 799 + 1 stays 800. A reply of 780 is 20 s behind, too far, so the clock drops to 780. A
    // reply of 900 is ahead and is taken as it is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        Script(ordered_json::array({500, c.stamp}));
        NetTime::ResetForTests();
        NetTime::Instance()->Init();
        ASSERT_TRUE(AwaitStamp(500));
        const double synced = engine::Time::realtimeSinceStartup();
        // Stops half a second short; the single frame that follows makes it exactly 300 s.
        Seconds(299.5, 0.5);
        EXPECT_EQ(NetTime::NetTimeStamp(), 500);  // not due yet
        Frames(1, 0.5);
        ASSERT_TRUE(AwaitStamp(c.stamp));
        EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup() - synced, 300.0);
        EXPECT_NEAR(NetTime::SyncPing(), c.ping, 1e-6);
        EXPECT_NEAR(SecondsFromBase(), c.now, 1e-3);
    }
}

}  // namespace

}  // namespace net_time_server_test
