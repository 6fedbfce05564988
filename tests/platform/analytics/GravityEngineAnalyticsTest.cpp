/*
 * Checks the analytics SDK's start as the controller drives it, through the lines it writes, the
 * file they are stored in and the debug log. Events tracked before InitAnalytics are held until
 * the launch has been written. Without a token nothing starts and nothing is written. The token
 * and mode come from static settings, so they must be set before InitAnalytics and are reset
 * around each test.
 */
#include "platform/GravityEngineAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/SdkStandIns.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/host/PlatformFixture.h"

namespace analyticstest {
namespace {

// The tests search the file and the log for this text, so it has to be one that nothing else there
// would contain.
constexpr const char* kGravityToken = "ge-token-Zq81";

class GravityEngineAnalytics : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ::AnalyticsCtrl::ResetForTests();
        AnalyticsCfg::ResetForTests();
    }
    void TearDown() override {
        // The settings are static; without this reset the token and the debug switch would carry
        // over into whichever test runs next.
        AnalyticsCfg::ResetForTests();
        PlatformTest::TearDown();
    }
    // kind + event of every line written, in order.
    static std::vector<std::string> Kinds() {
        // The event name is added only when there is one: a tracked event reads "track
        // before_login", the launch just "launch".
        std::vector<std::string> out;
        for (const std::string& text : engine::AnalyticsSdk::Lines()) {
            auto line = nlohmann::json::parse(text);
            out.push_back(line["kind"].get<std::string>() +
                          (line["event"] == "" ? "" : " " + line["event"].get<std::string>()));
        }
        return out;
    }
    std::string FileText() const {
        // A file that doesn't exist reads as an empty string, so an empty result covers both no
        // file and a file without content.
        std::ifstream in(profile.path() / engine::AnalyticsSdk::kFileName);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(GravityEngineAnalytics, WithoutATokenItLogsOnceAndWritesNothing) {
    ::AnalyticsCtrl::Instance()->Track("early", {{"a", 1}});
    ::AnalyticsCtrl::Instance()->InitAnalytics("player-open-id");
    // Two frames pass so that work put off to a later frame would have shown itself before the
    // checks.
    Frames(2);
    // The SDK's object is created even without a token; only the start is withheld.
    EXPECT_NE(engine::GameObject::Find("GravityEngine"), nullptr);
    EXPECT_FALSE(engine::AnalyticsSdk::Started());
    EXPECT_TRUE(engine::AnalyticsSdk::Lines().empty());
    EXPECT_EQ(FileText(), "");
    // Both a tracked event and the initialisation ran without a token, yet the message may appear
    // only once, so the matches are counted.
    size_t logged = 0;
    for (const auto& e : engine::Debug::Captured())
        logged += e.message.find("accessToken.IsNullOrEmpty()") != std::string::npos;
    EXPECT_EQ(logged, 1u);
}

TEST_F(GravityEngineAnalytics, ASuccessfulStartWritesTheHeldEventsAfterLaunchAndInitialiseAndNeverTheToken) {
    AnalyticsCfg::Analytics_ID = kGravityToken;
    ::AnalyticsCtrl::Instance()->Track("before_login", {{"n", 1}});
    ::AnalyticsCtrl::Instance()->Track("before_login", {{"n", 2}});
    ::AnalyticsCtrl::Instance()->InitAnalytics("player-open-id");
    ::AnalyticsCtrl::Instance()->Track("after_login", {{"n", 3}});
    Frames(1);
    // The two early events keep their order and come straight after the launch, before the
    // initialisation. The one tracked after InitAnalytics comes behind user_set_once. The checks
    // below index into this order, so a new start-up line shifts their numbers.
    EXPECT_EQ(Kinds(),
              (std::vector<std::string>{"launch", "track before_login", "track before_login", "silent_period",
                                        "auto_track", "initialize", "user_set_once", "track after_login"}));
    const auto lines = engine::AnalyticsSdk::Lines();
    auto launch = nlohmann::json::parse(lines[0]);
    // The line records only that a token was supplied, not its text.
    EXPECT_EQ(launch["properties"]["token"], "given");
    EXPECT_EQ(launch["properties"]["mode"], "normal");
    EXPECT_EQ(launch["properties"]["channel"], "taptap");
    // The open id passed in has 14 characters and this value 8, so it can't be the id itself.
    EXPECT_EQ(launch["properties"]["client"].get<std::string>().size(), 8u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["properties"], (nlohmann::json{{"n", 1}}));
    auto init = nlohmann::json::parse(lines[5]);
    EXPECT_EQ(init["properties"]["nickname"], "taptap_onlinetindel");
    EXPECT_EQ(init["properties"]["version"], 1);
    EXPECT_EQ(nlohmann::json::parse(lines[6])["properties"],
              (nlohmann::json{{"user_pag", "taptap_onlinetindel"}}));
    EXPECT_EQ(nlohmann::json::parse(lines[4])["properties"],
              (nlohmann::json{{"auto_track_key", "auto_track_value"}}));
    // ISO 8601 UTC with milliseconds.
    EXPECT_EQ(launch["time"].get<std::string>().size(), 24u);
    // Ten characters of date, the T, twelve of time with milliseconds and this Z make up the 24.
    EXPECT_EQ(launch["time"].get<std::string>().back(), 'Z');
    EXPECT_TRUE(engine::Debug::CaptureContains("initialize success"));
    EXPECT_TRUE(engine::Debug::CaptureContains("initialize call end"));

    const std::string file = FileText();
    // One line break for each of the eight lines listed above: the file holds the same lines as
    // the buffer.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 8);
    EXPECT_EQ(file.find(kGravityToken), std::string::npos);
    EXPECT_EQ(file.find("player-open-id"), std::string::npos);
    for (const auto& e : engine::Debug::Captured()) {
        EXPECT_EQ(e.message.find(kGravityToken), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("player-open-id"), std::string::npos) << e.message;
    }
}

TEST_F(GravityEngineAnalytics, AFailedInitialiseIsLogged) {
    AnalyticsCfg::Analytics_ID = kGravityToken;
    AnalyticsCfg::Debug = true;
    // The scripted answer must be in place before InitAnalytics, which makes the call it replaces.
    engine::SdkStandIns::Override(R"({"analytics": {"initialize": "network unreachable"}})");
    ::AnalyticsCtrl::Instance()->InitAnalytics("player-open-id");
    // The initialize line is written even though the call fails, but user_set_once does not
    // follow, as it does after a success.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"launch", "silent_period", "auto_track", "initialize"}));
    // The debug switch set above turns the mode from normal to debug.
    EXPECT_EQ(nlohmann::json::parse(engine::AnalyticsSdk::Lines()[0])["properties"]["mode"], "debug");
    EXPECT_TRUE(engine::Debug::CaptureContains("initialize failed  with message network unreachable"));
}

TEST_F(GravityEngineAnalytics, AnAdShowIsReportedWithItsSixFields) {
    AnalyticsCfg::Analytics_ID = kGravityToken;
    ::AnalyticsCtrl::Instance()->InitAnalytics("player-open-id");
    // Drops the start-up lines, so the ad report is the only line left to count.
    engine::AnalyticsSdk::ClearLinesForTests();
    ::AnalyticsCtrl::Instance()->TrackADShowEvent(
        "reward",
        R"({"adUnionType":"topon","adPlacementId":"pl","adSourceId":"src","adType":"reward","adnType":"8","ecpm":12})");
    ASSERT_EQ(engine::AnalyticsSdk::Lines().size(), 1u);
    auto line = nlohmann::json::parse(engine::AnalyticsSdk::Lines()[0]);
    EXPECT_EQ(line["kind"], "ad_show");
    // The JSON comparison treats 12 and 12.0 as equal, but adnType must stay the string "8": a
    // number there would fail.
    EXPECT_EQ(line["properties"], (nlohmann::json{{"adUnionType", "topon"},
                                                  {"adPlacementId", "pl"},
                                                  {"adSourceId", "src"},
                                                  {"adType", "reward"},
                                                  {"adnType", "8"},
                                                  {"ecpm", 12.0}}));
    EXPECT_TRUE(engine::Debug::CaptureContains("TrackADShowEvent customData: 22222"));
}

}  // namespace
}  // namespace analyticstest
