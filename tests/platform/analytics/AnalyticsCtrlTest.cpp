/*
 * Drives the analytics controller directly and compares the lines it writes, each flattened to
 * "event {json}". The fixture resets the controller and its settings and empties the line buffer
 * before a test. The reading helper empties the buffer again after each read, so a comparison
 * covers just the calls made since the previous one.
 */
#include "platform/AnalyticsCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/AnalyticsSdk.h"
#include "platform/host/PlatformFixture.h"
#include "support/AnalyticsLines.h"

namespace analyticstest {
namespace {

// The kind filters what is returned, but the clear takes no kind, so two calls can't fetch two
// kinds written by one step.
std::vector<std::string> CtrlTestLines(std::string_view kind = "track") {
    std::vector<std::string> out;
    for (const auto& e : testsupport::AnalyticsLines(kind)) out.push_back(e.eventId + " " + e.data);
    engine::AnalyticsSdk::ClearLinesForTests();
    return out;
}

class AnalyticsCtrl : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ::AnalyticsCtrl::ResetForTests();
        AnalyticsCfg::ResetForTests();
        CtrlTestLines();
    }
};

TEST_F(AnalyticsCtrl, PlayTimeMilestonesAndTheMinuteEstimate) {
    // The seconds run upward on one controller. The estimate carries whole minutes (1860 / 60 =
    // 31), while game_time carries the seconds and comes at 1, 60 and 1800 but not at 1860. Where
    // both are due, the estimate is written first.
    struct Case {
        int seconds;
        std::vector<std::string> events;
    } cases[] = {
        {0, {R"(online_estimate {"play_time":0})"}},
        {1, {R"(game_time {"play_time":1})"}},
        {2, {}},
        {60, {R"(online_estimate {"play_time":1})", R"(game_time {"play_time":60})"}},
        {1800, {R"(online_estimate {"play_time":30})", R"(game_time {"play_time":1800})"}},
        {1860, {R"(online_estimate {"play_time":31})"}},
    };
    for (const Case& c : cases) {
        ::AnalyticsCtrl::Instance()->OnUpdateTrack(c.seconds);
        EXPECT_EQ(CtrlTestLines(), c.events) << c.seconds;
    }
}

TEST_F(AnalyticsCtrl, DebugTrackIsSilentWhileTheRemoteSwitchIsOff) {
    ::AnalyticsCtrl::Instance()->DebugTrack("a line");
    EXPECT_TRUE(CtrlTestLines().empty());
    // The same call is repeated with just the switch changed, so the silence above can be put down
    // to the switch.
    AnalyticsCfg::Debug = true;
    ::AnalyticsCtrl::Instance()->DebugTrack("a line");
    EXPECT_EQ(CtrlTestLines(), std::vector<std::string>{R"(DebugEvent {"DebugEventLog":"a line"})"});
}

TEST_F(AnalyticsCtrl, MilestonesOfTheGameBecomeTheSdksConversionEvents) {
    // UpdateLevel data is split at the underscore: 12_345 gives level 12 and power 345, a power
    // that isn't a number becomes 0, and one or three parts send nothing.
    struct Case {
        const char* type;
        const char* data;
        std::vector<std::string> conversions;
    } cases[] = {
        {"UpdateLevel", "12_345", {R"(update_level {"level":12,"power":345})"}},
        {"UpdateLevel", "12", {}},
        {"UpdateLevel", "12_x", {R"(update_level {"level":12,"power":0})"}},
        {"UpdateLevel", "1_2_3", {}},
        {"CreateRole", "10000001", {R"(create_role {"role_name":"10000001"})"}},
        {"TrackMPShare", "friend", {R"(share {"target":"friend"})"}},
        {"TrackMPAddFavorites", "", {R"(add_to_favorites {"wish_type":"default"})"}},
        {"ViewMallContent", "", {"view_content_mall {}"}},
        {"ViewActivityContent", "", {"view_content_activity {}"}},
        {"TutorialFinish", "", {"tutorial_finish {}"}},
        {"SomethingElse", "x", {}},
    };
    for (const Case& c : cases) {
        ::AnalyticsCtrl::Instance()->DNTrack(c.type, c.data);
        EXPECT_EQ(CtrlTestLines("conversion"), c.conversions) << c.type << " " << c.data;
    }
    EXPECT_EQ(::AnalyticsCtrl::Instance()->GetDistinctId(), std::optional<std::string>("phtu360767"));
}

}  // namespace
}  // namespace analyticstest
