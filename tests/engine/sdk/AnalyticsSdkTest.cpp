/*
 * Follows analytics events from Track to a file of one JSON line per event in the profile folder.
 * Events tracked before Launch are held back, Launch releases them, and the file is written at the
 * end of the frame. The fixture points the runtime at a temporary profile folder, so FileText
 * reads just what the test produced.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Debug.h"
#include "support/EngineFixture.h"

namespace analytics_sdk_test {
namespace {

class AnalyticsSdk : public testsupport::EngineTest {
protected:
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions options;
        options.profileDir = profile.str();
        return options;
    }
    std::string FileText() const {
        std::ifstream in(profile.path() / engine::AnalyticsSdk::kFileName);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    testsupport::TempDir profile;
};

TEST_F(AnalyticsSdk, HoldsEventsUntilTheLaunchAndFlushesAtTheEndOfTheFrame) {
    engine::AnalyticsSdk::Track("early", {{"n", 1}});
    EXPECT_TRUE(engine::AnalyticsSdk::Lines().empty());
    engine::AnalyticsSdk::Launch("secret-token", "client-1", engine::AnalyticsSdk::RunMode::Debug, "taptap");
    engine::AnalyticsSdk::Track("late", {{"n", 2}});
    // Two events were tracked, but Launch adds a line of its own. The held event sits at index 1.
    ASSERT_EQ(engine::AnalyticsSdk::Lines().size(), 3u);
    EXPECT_EQ(engine::AnalyticsSdk::Written(), 3u);
    EXPECT_EQ(nlohmann::json::parse(engine::AnalyticsSdk::Lines()[1])["event"], "early");
    EXPECT_EQ(FileText(), "") << "written at the end of the frame";
    Frames(1);
    const std::string file = FileText();
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 3);
    // The token and client id must not reach the file; it notes merely that a token was given.
    EXPECT_EQ(file.find("secret-token"), std::string::npos);
    EXPECT_EQ(file.find("client-1"), std::string::npos);
    EXPECT_NE(file.find(R"("token":"given")"), std::string::npos);
}

TEST_F(AnalyticsSdk, ARunThatNeverLaunchesWritesNothingAndSaysHowManyItDropped) {
    engine::AnalyticsSdk::Track("a", {});
    engine::AnalyticsSdk::Track("b", {});
    Frames(1);
    // The dropped events are reported when the runtime is destroyed, so it has to go before the
    // capture is read.
    runtime.reset();
    EXPECT_TRUE(engine::Debug::CaptureContains("AnalyticsSdk: never launched; 2 events dropped"));
    EXPECT_EQ(FileText(), "");
}

TEST_F(AnalyticsSdk, TheDeviceIdIsMadeOnceAndKeptInTheProfile) {
    const std::string id = engine::AnalyticsSdk::GetDeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(engine::AnalyticsSdk::GetDeviceId(), id);
    // A second runtime on the same folder acts as a restart: the id must come from the profile and
    // not from memory alone.
    runtime = std::make_unique<engine::Runtime>(Options());
    EXPECT_EQ(engine::AnalyticsSdk::GetDeviceId(), id);
}

}  // namespace
}  // namespace analytics_sdk_test
