// The video network wrapper on its stand-in: the start, the steps of one video with their real
// time, the reward flag, the preloads, and the failures.
#include "platform/TopOnVidoe.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "engine/sdk/SdkStandIns.h"
#include "platform/TopOnSdkMgr.h"
#include "platform/store/StoreFixture.h"

namespace top_on_vidoe_test {
namespace {

using Sdk = engine::VideoNetworkSdk;

// Holds one callback of a video request. The recorders that do not care about timing put 0 in
// `at`.
struct Step {
    int adStep;
    bool isSuc;
    std::string data;
    double at;  ///< real seconds since start-up
    // The time is left out of the comparison, so expected rows can write 0 for it. Tests that care
    // about timing check `at` separately with a tolerance.
    bool operator==(const Step& o) const { return adStep == o.adStep && isSuc == o.isSuc && data == o.data; }
};

// As the fixture has the wrapper's name, the wrapper is written `::TopOnVidoe` throughout.
class TopOnVidoe : public storetest::StoreTest {
protected:
    // Starts the network on these settings (merged over the stand-ins' own).
    void Start(const std::string& ads) {
        // The settings go in before `Init`, so the start and its first preload already run on
        // them.
        engine::SdkStandIns::Override(R"({"ads": )" + ads + "}");
        bool answered = false;
        TopOnSdkMgr::Instance()->Init([&](bool ok) { answered = ok; });
        // ASSERT compiles only in a function that returns void, so `Start` returns nothing and the
        // tests reach the helper through `video()`.
        ASSERT_TRUE(RunUntil([&] { return answered; }));
        ASSERT_TRUE(video());
        Frames(2);  // the first preload answers
    }
    ::TopOnVidoe* video() { return TopOnSdkMgr::Instance()->topOnVidoe.get(); }
    // A video request whose steps land in `steps`.
    void Show(std::vector<Step>& steps) {
        // The first argument has no effect on what the tests see: the network is asked for the
        // placement from the app's secrets. `steps` is captured by reference and has to outlive
        // the request.
        TopOnSdkMgr::Instance()->ShowVideo("ignored", [&steps](const Fennick::ShowVideoAdRes& res) {
            steps.push_back({res.adStep, res.isSuc, res.data, engine::Time::realtimeSinceStartup()});
        });
    }
    // Folds the success flag into the number. A successful step 2 stays 2, a failed one becomes -2
    // - 10 = -12. The offset of 10 is needed for step 0, whose failure would otherwise be -0 and
    // look like success.
    static std::vector<int> StepsOf(const std::vector<Step>& steps) {
        std::vector<int> out;
        for (const Step& s : steps) out.push_back(s.isSuc ? s.adStep : -s.adStep - 10);
        return out;
    }
};

TEST_F(TopOnVidoe, StartsTheNetworkAndPreloadsTheRewardedPlacement) {
    Start(R"({"showSeconds": 1})");
    const Sdk::Asked& asked = Sdk::LastAsked();
    EXPECT_EQ(asked.channel, "taptap");
    EXPECT_FALSE(asked.logDebug);
    EXPECT_EQ(::TopOnVidoe::mPlacementId_rewardvideo_all(), AppSecrets::Get("VideoPlacementId"));
    EXPECT_EQ(::TopOnVidoe::showingScenario(), "");
    EXPECT_EQ(asked.placementCustomMap.at(AppSecrets::Get("VideoPlacementId")),
              (Sdk::Extras{{"placement_custom_key", "placement_custom"}}));
    EXPECT_EQ(asked.lastLoadExtras,
              (Sdk::Extras{{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}}));
    // One load has been counted after the start alone, which is the baseline for the load counts
    // in the other tests.
    EXPECT_EQ(Sdk::Loads(), 1);
    EXPECT_TRUE(Sdk::HasAdReady(AppSecrets::Get("VideoPlacementId")));
    EXPECT_TRUE(engine::Debug::CaptureContains("Developer Develop callback SDK initSuccess"));
    EXPECT_TRUE(engine::Debug::CaptureContains("TopOnVidoe init mPlacementId 11111:"));
    // The log shows that the start happened, but the placement id and the app key must stay out of
    // it.
    EXPECT_FALSE(engine::Debug::CaptureContains(AppSecrets::Get("VideoPlacementId")));
    EXPECT_FALSE(engine::Debug::CaptureContains(AppSecrets::Get("VideoNetworkAppKey")));
}

TEST_F(TopOnVidoe, ARewardedVideoClosesWithTrueATenthAfterItsCloseAndPreloadsTheNextAfterFourTenths) {
    Start(R"({"showSeconds": 1, "reward": true})");
    std::vector<Step> steps;
    // Taken before the request, so the measured span covers the whole video and the delay of its
    // report.
    const double asked = engine::Time::realtimeSinceStartup();
    Show(steps);
    ASSERT_TRUE(RunUntil([&] { return steps.size() == 3; }));
    // A watched video reports start, show record and close as steps 0, 2 and 3, all successful.
    // Step 1 belongs to loading and does not occur here.
    EXPECT_EQ(StepsOf(steps), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(Sdk::LastAsked().scenarios.back(), "123");
    EXPECT_EQ(Sdk::LastAsked().lastShowExtras, (Sdk::Extras{{"Scenario", ""}}));
    // The show record of the start.
    const nlohmann::json show = nlohmann::json::parse(steps[1].data);
    EXPECT_EQ(show["adUnionType"], "topon");
    EXPECT_EQ(show["adPlacementId"], AppSecrets::Get("VideoPlacementId"));
    EXPECT_EQ(show["adSourceId"], "standin-source-1");
    EXPECT_EQ(show["adType"], "reward");
    EXPECT_EQ(show["adnType"], "8");
    EXPECT_EQ(show["ecpm"], 12);
    // The network closes after a second; the report follows a tenth later.
    EXPECT_NEAR(steps[2].at - asked, 1.1, 0.05);
    // After the last report the wrapper drops the callback and lowers the reward flag, so neither
    // leaks into the next video.
    EXPECT_EQ(video()->videoCB, nullptr);
    EXPECT_FALSE(video()->isReward);
    // The count is taken at the report, 0.1 s after the close. Another 0.2 s makes 0.3 s, still
    // short of the 0.4 s delay; the next 0.2 s makes 0.5 s, and by then the preload has started.
    const int loads = Sdk::Loads();
    Seconds(0.2);
    EXPECT_EQ(Sdk::Loads(), loads) << "the preload waits 0.4 s from the close";
    Seconds(0.2);
    EXPECT_EQ(Sdk::Loads(), loads + 1);
    // The preload answers no one: the finished request gets no fourth step.
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(TopOnVidoe, TheRewardFlagLivesUntilEachCloseSoAVideoWithoutRewardReportsFalse) {
    Start(R"({"showSeconds": 0.5, "reward": true})");
    std::vector<Step> first, second;
    Show(first);
    ASSERT_TRUE(RunUntil([&] { return first.size() == 3; }));
    EXPECT_TRUE(first[2].isSuc);
    Seconds(0.5);  // the next video is preloaded
    // The setting changes after the second video is preloaded and still decides its reward, so the
    // flag comes from the showing and not from the load.
    engine::SdkStandIns::Override(R"({"ads": {"reward": false}})");
    Show(second);
    ASSERT_TRUE(RunUntil([&] { return second.size() == 3; }));
    // The close is reported either way; the missing reward shows as a false flag on step 3. The 0
    // is the time, which the comparison ignores.
    EXPECT_EQ(second[2], (Step{3, false, "", 0}));
    // The second video must not report to the first request's callback.
    EXPECT_EQ(first.size(), 3u);
}

// Both failures end on a failed step 2, so a caller can take that as the end of its request. With
// no fill nothing starts and step 2 comes alone; a play failure has already reported step 0.
TEST_F(TopOnVidoe, FailuresEndTheRequestWithTheirText) {
    struct Case {
        const char* name;
        const char* ads;
        std::vector<Step> expected;
        // A request that finds no ad ready starts one load, so its difference is 1. A play failure
        // starts none in the time watched.
        int extraLoads;  ///< loads the request itself started
    } cases[] = {
        {"no fill: not ready", R"({"fill": false})", {{2, false, "当前广告还没有准备好!请稍后再试!", 0}}, 1},
        {"play failure",
         R"({"playFails": true})",
         {{0, true, "", 0}, {2, false, "4003_video_play_error", 0}},
         0},
    };
    for (const Case& c : cases) {
        RestartWithStandIns("{}");
        storetest::ResetStoreStatics();
        Start(c.ads);
        // Read after `Start`, so its preload is already counted and the difference belongs to the
        // request.
        const int loads = Sdk::Loads();
        std::vector<Step> steps;
        Show(steps);
        // A fixed wait instead of a wait for a count, so that a late extra step or load would show
        // up in the checks below.
        Seconds(3);
        EXPECT_EQ(steps, c.expected) << c.name;
        EXPECT_EQ(Sdk::Loads() - loads, c.extraLoads) << c.name;
        EXPECT_EQ(video()->videoCB, nullptr) << c.name;
    }
}

TEST_F(TopOnVidoe, ALoadFailureEndsARequestInFlight) {
    Start(R"({"fill": false})");
    std::vector<Step> steps;
    // The callback is planted directly. A normal request without a ready ad would end at once with
    // the not-ready text and leave nothing in flight for the load to fail.
    video()->videoCB = [&](const Fennick::ShowVideoAdRes& res) {
        steps.push_back({res.adStep, res.isSuc, res.data, 0});
    };
    video()->loadVideo();
    Frames(2);
    // A load failure is reported as step 1, its text made of the error code, an underscore and the
    // message. The callback is then released.
    EXPECT_EQ(steps, (std::vector<Step>{{1, false, "4001_no_fill", 0}}));
    EXPECT_EQ(video()->videoCB, nullptr);
}

// The wrapper holds a single callback. The later request overwrites it, and the earlier one gets
// no step at all, not even a failure.
TEST_F(TopOnVidoe, ASecondRequestReplacesTheCallbackInFlight) {
    Start(R"({"showSeconds": 0.5})");
    std::vector<Step> earlier, later;
    video()->videoCB = [&](const Fennick::ShowVideoAdRes& res) {
        earlier.push_back({res.adStep, res.isSuc, res.data, 0});
    };
    Show(later);
    ASSERT_TRUE(RunUntil([&] { return later.size() == 3; }));
    EXPECT_TRUE(earlier.empty());
    EXPECT_EQ(StepsOf(later), (std::vector<int>{0, 2, 3}));
}

TEST_F(TopOnVidoe, AFailedStartStillMakesTheHelper) {
    engine::SdkStandIns::Override(R"({"ads": {"init": "network down"}})");
    // A counter and not a flag, so that a second answer to the same start would be caught.
    int answers = 0;
    bool result = false;
    TopOnSdkMgr::Instance()->Init([&](bool ok) {
        ++answers;
        result = ok;
    });
    Frames(3);
    EXPECT_EQ(answers, 1);
    // `Init` answers true although the network refused to start. Its result therefore does not
    // tell whether the network runs; the SDK's own state does, and that is false here.
    EXPECT_TRUE(result);
    ASSERT_NE(video(), nullptr);
    EXPECT_FALSE(Sdk::Initialized());
    // The preload is attempted even after the failed start.
    EXPECT_EQ(Sdk::Loads(), 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("Developer callback SDK initFail:network down"));
}

// `Start` is not called, so there is no helper. The failure arrives within the call, as a failed
// step 1, before any frame runs.
TEST_F(TopOnVidoe, WithoutAHelperAVideoFindsNoAd) {
    std::vector<Step> steps;
    Show(steps);
    EXPECT_EQ(steps, (std::vector<Step>{{1, false, "当前没有广告!", 0}}));
}

TEST_F(TopOnVidoe, TheAutoLoadVariantReportsItsLoadAndShows) {
    Start(R"({"showSeconds": 0.5})");
    std::vector<Step> steps;
    video()->videoCB = [&](const Fennick::ShowVideoAdRes& res) {
        steps.push_back({res.adStep, res.isSuc, res.data, 0});
    };
    // The ordinary registration is taken off before the automatic one is added, so the step that
    // follows belongs to the automatic load.
    video()->remove();
    video()->addAutoLoadAdPlacementID();
    Frames(2);
    EXPECT_EQ(steps, (std::vector<Step>{{1, true, "", 0}}));
    video()->autoReadyForPlacementID();
    EXPECT_EQ(Sdk::LastAsked().localExtra.at(AppSecrets::Get("VideoPlacementId")),
              (Sdk::Extras{{"placement_custom_key", "placement_custom"}}));
    EXPECT_TRUE(engine::Debug::CaptureContains("Developer auto isReady: True"));
    video()->showAutoAd();
    ASSERT_TRUE(RunUntil([&] { return steps.size() == 3; }));
    // The list still begins with the load's step 1; the show adds 2 and 3 without a step 0. A
    // successful load keeps the callback, unlike a failed one, which is why the same recorder
    // hears the show.
    EXPECT_EQ(StepsOf(steps), (std::vector<int>{1, 2, 3}));
    video()->removeAutoLoadAdPlacementID();
    EXPECT_FALSE(Sdk::AutoLoadReady(AppSecrets::Get("VideoPlacementId")));
}

}  // namespace
}  // namespace top_on_vidoe_test
