// The store build's SDK stand-ins: the Java bridge with the publisher SDK behind it, the video
// network's loads and shows on real time, and the ads mediation's facade and event hub.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdsMediation.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/SdkStandIns.h"
#include "engine/sdk/VideoNetworkSdk.h"
#include "support/EngineFixture.h"

namespace store_stand_ins_test {
namespace {

// Keeps the raw answers in order of arrival, so a test can check both their number and their exact
// text.
class RecordingListener : public engine::JavaListenerProxy {
public:
    void OnCallback(const std::string& json) override { answers.push_back(json); }
    std::vector<std::string> answers;
};

class StoreStandIns : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base set-up, so messages logged while it ran do not count for the test.
        engine::Debug::ClearCapture();
        // The hub's events are static members and are not tied to one test's fixture, which is why
        // they are reset both before and after a test.
        engine::AdsMediationEvents::ResetForTests();
    }
    void TearDown() override {
        engine::AdsMediationEvents::ResetForTests();
        EngineTest::TearDown();
    }
    // Calls the publisher's Java class and answers what its listener heard after two frames.
    std::vector<std::string> CallPublisher(const std::string& method,
                                           std::vector<engine::JavaArg> args = {}) {
        auto listener = std::make_shared<RecordingListener>();
        // The listener goes last, after the method's own arguments.
        args.push_back(listener);
        engine::JavaObject(engine::PublisherSdk::kJavaClass).CallStatic(method, std::move(args));
        // An answer given inside the call would already be in the list here, before any frame has
        // run.
        EXPECT_TRUE(listener->answers.empty()) << method << " answered inside the call";
        Frames(2);
        return listener->answers;
    }
};

TEST_F(StoreStandIns, ThePublisherAnswersEachCallOnceOnALaterFrameAsTheSettingsSay) {
    engine::PublisherSdk::SetAccount("device-account");
    // Code 0 stands for success in these settings; age is passed through into the login result.
    engine::SdkStandIns::Override(R"({"publisher": {"init": 0, "login": 0, "isAdult": 0, "age": 15}})");
    EXPECT_EQ(CallPublisher("initSdk", {std::string("wx"), std::string("pkg")}),
              std::vector<std::string>{R"({"code":0,"res":"init success"})"});
    const std::vector<std::string> login = CallPublisher("login");
    ASSERT_EQ(login.size(), 1u);
    const nlohmann::json answer = nlohmann::json::parse(login[0]);
    EXPECT_EQ(answer["code"], 0);
    // The login's "res" is itself JSON packed into a string, so the answer has to be parsed twice
    // to reach the account.
    const nlohmann::json result = nlohmann::json::parse(answer["res"].get<std::string>());
    EXPECT_EQ(result["uniqueId"], "device-account");
    EXPECT_EQ(result["isAdult"], 0);
    EXPECT_EQ(result["age"], 15);

    // A code other than 0 comes back unchanged, here 7, with plain failure text in place of the
    // packed result.
    engine::SdkStandIns::Override(R"({"publisher": {"login": 7}})");
    EXPECT_EQ(CallPublisher("login"), std::vector<std::string>{R"({"code":7,"res":"login failed"})"});
    // A scripted answer is sent as it stands, even when it is not JSON, and serves one call: the
    // next logout gets the usual answer again.
    engine::PublisherSdk::ScriptAnswer("logout", "not json");
    EXPECT_EQ(CallPublisher("logout"), std::vector<std::string>{"not json"});
    EXPECT_EQ(CallPublisher("logout"), std::vector<std::string>{R"({"code":0,"res":"logout success"})"});
    // Calls are listed by method name in order, the failed login and the scripted logout among
    // them.
    EXPECT_EQ(engine::PublisherSdk::Calls(),
              (std::vector<std::string>{"initSdk", "login", "login", "logout", "logout"}));
}

TEST_F(StoreStandIns, AnUnknownClassOrMethodLogsAndAnswersNothing) {
    // Here the class is known and the method is not; the call further down has an unknown class.
    // Both log an error and leave the listener without an answer.
    EXPECT_TRUE(CallPublisher("pay").empty());
    EXPECT_TRUE(
        engine::Debug::CaptureContains("QerraSdkManager has no static method pay", engine::LogType::Error));
    auto listener = std::make_shared<RecordingListener>();
    engine::JavaBridge::CallStatic("NoSuchClass", "login", {listener});
    Frames(2);
    EXPECT_TRUE(listener->answers.empty());
    EXPECT_TRUE(engine::Debug::CaptureContains("no Java class NoSuchClass", engine::LogType::Error));
    // The bridge records a call even when it finds nothing to run it.
    ASSERT_EQ(engine::JavaBridge::Calls().size(), 2u);
    EXPECT_EQ(engine::JavaBridge::Calls()[1].className, "NoSuchClass");
}

class VideoNetworkSdk : public StoreStandIns {
protected:
    using Kind = engine::VideoNetworkSdk::EventKind;
    void SetUp() override {
        StoreStandIns::SetUp();
        // Handlers are registered per kind, but all of them append to one list, so heard shows the
        // order of events across kinds.
        for (Kind kind : {Kind::PlayStart, Kind::PlayEnd, Kind::Reward, Kind::Close, Kind::PlayFailed,
                          Kind::Loaded, Kind::LoadFail, Kind::AdSourceLoadFail})
            engine::VideoNetworkSdk::On(kind, [this](const engine::VideoNetworkSdk::Event& e) {
                // The time is taken when the event arrives, which lets a test measure the gap
                // between a show and its close.
                heard.push_back({e.kind, e.errorCode, engine::Time::realtimeSinceStartup()});
            });
    }
    struct Heard {
        Kind kind;
        std::string code;
        double at;
    };
    // Leaves out codes and times so that a sequence of events can be compared in one step.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> out;
        for (const Heard& h : heard) out.push_back(h.kind);
        return out;
    }
    std::vector<Heard> heard;
};

TEST_F(VideoNetworkSdk, AShownVideoStartsThenRewardsAndClosesAfterItsSecondsOfRealTime) {
    engine::SdkStandIns::Override(R"({"ads": {"showSeconds": 1.5}})");
    engine::Time::timeScale(0);  // real time: a paused game still sees its video end
    engine::VideoNetworkSdk::Load("p", {});
    Frames(1);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Loaded}));
    ASSERT_TRUE(engine::VideoNetworkSdk::HasAdReady("p"));
    // Drops the Loaded event, so the list below holds what the show alone caused.
    heard.clear();
    const double shown = engine::Time::realtimeSinceStartup();
    engine::VideoNetworkSdk::Show("p", {{"Scenario", "s"}});
    // Showing uses the loaded video up: it was ready a moment ago and would need another Load.
    EXPECT_FALSE(engine::VideoNetworkSdk::HasAdReady("p"));
    // Longer than the 1.5 seconds of the video, so its end falls within the wait.
    Seconds(2);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::PlayStart, Kind::PlayEnd, Kind::Reward, Kind::Close}));
    // The close has to come between 1.48 and 1.52 seconds after the show; the slack allows for
    // events arriving on frame boundaries.
    EXPECT_NEAR(heard.back().at - shown, 1.5, 0.02);
    EXPECT_EQ(engine::VideoNetworkSdk::Shows(), 1);
    // Time's scale is set through a static call, so it is put back to normal for whatever runs
    // next.
    engine::Time::timeScale(1);
}

TEST_F(VideoNetworkSdk, TheSettingsDecideFillRewardAndPlayFailures) {
    // A row names again what the one before it switched off: fill is true in the second row and
    // reward is true in the third. That way no row leans on what an earlier Override left behind.
    struct Case {
        const char* name;
        const char* ads;
        std::vector<Kind> expected;
    } cases[] = {
        {"no fill", R"({"fill": false})", {Kind::AdSourceLoadFail, Kind::LoadFail, Kind::PlayFailed}},
        {"no reward",
         R"({"fill": true, "reward": false})",
         {Kind::Loaded, Kind::PlayStart, Kind::PlayEnd, Kind::Close}},
        {"play fails", R"({"playFails": true, "reward": true})", {Kind::Loaded, Kind::PlayFailed}},
    };
    for (const Case& c : cases) {
        heard.clear();
        // Wraps the row's text, so {"fill": false} becomes {"ads": {"fill": false}}.
        engine::SdkStandIns::Override(std::string(R"({"ads": )") + c.ads + "}");
        engine::VideoNetworkSdk::Load("p", {});
        Frames(1);
        // Show is called even when the load found no video. That is where the first row's closing
        // PlayFailed comes from, after the two load failures.
        engine::VideoNetworkSdk::Show("p", {});
        Seconds(3);
        // A failed play ends the sequence at once: the third row expects neither a reward nor a
        // close, although reward is on.
        EXPECT_EQ(Kinds(), c.expected) << c.name;
    }
}

class AdsMediation : public StoreStandIns {};

TEST_F(AdsMediation, TheHubRaisesTheRewardedPlacementAndIgnoresATextThatIsNone) {
    // Both lists are captured by reference in the listeners below, so they are declared before
    // them and live until the test ends.
    std::vector<engine::AdsPlacement> rewarded;
    std::vector<bool> availability;
    engine::AdsMediationEvents::onRewardedVideoAdRewardedEvent.AddListener(
        [&](const engine::AdsPlacement& p) { rewarded.push_back(p); });
    engine::AdsMediationEvents::onRewardedVideoAvailabilityChangedEvent.AddListener(
        [&](bool v) { availability.push_back(v); });
    engine::AdsMediationEvents* hub = engine::AdsMediationEvents::FindOrCreate();
    // A second call finds the existing hub and makes no other.
    EXPECT_EQ(engine::AdsMediationEvents::FindOrCreate(), hub);
    // The hub takes plain text, reads the placement from it and raises the typed event that the
    // listeners hear.
    hub->onRewardedVideoAdRewarded(
        R"({"placement_reward_amount": 1, "placement_reward_name": "video", "placement_name": "Shop"})");
    // Text that is no placement raises no event, so the count below stays at 1, and an error is
    // logged.
    hub->onRewardedVideoAdRewarded("garbage");
    // Availability arrives as the words "true" and "false", which listeners receive as booleans in
    // the same order.
    hub->onRewardedVideoAvailabilityChanged("true");
    hub->onRewardedVideoAvailabilityChanged("false");
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0].placementName, "Shop");
    EXPECT_EQ(rewarded[0].rewardName, "video");
    EXPECT_EQ(rewarded[0].rewardAmount, 1);
    EXPECT_TRUE(
        engine::Debug::CaptureContains("the rewarded placement does not read", engine::LogType::Error));
    EXPECT_EQ(availability, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace store_stand_ins_test
