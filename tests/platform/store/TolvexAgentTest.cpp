// The ads agent: a rewarded video through the facade's gate raises the mediation's events in
// order, on the store host's video network and with the remote no-ads switch; every other agent
// operation only logs.
#include "platform/TolvexAgent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/World.h"
#include "engine/sdk/SdkStandIns.h"
#include "platform/EditorManager.h"
#include "platform/store/StoreFixture.h"

namespace tolvex_agent_test {
namespace {

// The fixture shares its name with the class under test, so inside this namespace the bare name
// finds the fixture. The agent itself has to be written `::TolvexAgent`.
class TolvexAgent : public storetest::StoreTest {
protected:
    // The base fixture is set up first and the listeners are added after it, so they hang on the
    // hub that the test will use.
    void SetUp() override {
        StoreTest::SetUp();
        Listen();
    }
    // The hub's events, in the order raised.
    void Listen() {
        using Hub = engine::AdsMediationEvents;
        // The hub's events are static and the handlers hold a bare pointer to this fixture, so
        // they may be raised only while the test object lives.
        Hub::onRewardedVideoAdOpenedEvent.AddListener([this] { events.push_back("opened"); });
        Hub::onRewardedVideoAdRewardedEvent.AddListener([this](const engine::AdsPlacement& p) {
            // Amount, reward name and placement are joined by single spaces: 1, "video" and
            // "place-a" give "rewarded 1 video place-a". An empty placement leaves a trailing
            // space, which the no-ads test expects.
            events.push_back("rewarded " + std::to_string(p.rewardAmount) + " " + p.rewardName + " " +
                             p.placementName);
        });
        Hub::onRewardedVideoAdClosedEvent.AddListener([this] { events.push_back("closed"); });
        Hub::onRewardedVideoAvailabilityChangedEvent.AddListener(
            [this](bool available) { events.push_back(available ? "available" : "unavailable"); });
    }
    ::TolvexAgent* agent() { return ::TolvexAgent::Instance(); }

    // One list takes all four kinds of event, so a single comparison checks order, count and
    // content together.
    std::vector<std::string> events;
};

// The rewarded event comes in both cases. A video closed early is told apart by its amount of 0,
// so a listener has to read the amount and not take the event itself as the reward.
TEST_F(TolvexAgent, OneVideoRaisesOpenedRewardedAndClosedInOrder) {
    struct Case {
        const char* name;
        bool reward;
        std::vector<std::string> expected;
    } cases[] = {
        {"watched to the reward", true, {"opened", "rewarded 1 video place-a", "closed"}},
        {"closed early", false, {"opened", "rewarded 0 video place-a", "closed"}},
    };
    for (const Case& c : cases) {
        // The pieces join to one JSON object, for instance {"ads": {"showSeconds": 0.5, "reward":
        // true}}; the last literal closes both braces.
        RestartWithStandIns(std::string(R"({"ads": {"showSeconds": 0.5, "reward": )") +
                            (c.reward ? "true" : "false") + "}}");
        // Listening again has to follow this reset. If the earlier handlers were still attached,
        // each event would be recorded twice and neither expected list could match.
        storetest::ResetStoreStatics();
        Listen();
        // The list belongs to the fixture and outlives the restart, so the first case's three
        // events would otherwise count towards the second.
        events.clear();
        // Each case gets a host of its own, set as the current platform before the SDKs start and
        // the agent asks for a video.
        host = std::make_shared<Fennick::TapTapManager>();
        Fennick::PlatformManager::Instance()->currentPlatform = host;
        VideoNetwork(true);
        StartSdks();
        agent()->init(AppSecrets::Get("AdsAppKey"));
        agent()->showRewardedVideo("place-a");
        // Waiting on the count lets the half-second video play out. ASSERT ends the test on a
        // timeout, so a partial list is not compared.
        ASSERT_TRUE(RunUntil([&] { return events.size() == 3; })) << c.name;
        EXPECT_EQ(events, c.expected) << c.name;
        // The watching flag is static, so it has to be down again once the closed event is out,
        // whether or not the video was rewarded.
        EXPECT_FALSE(Fennick::SdkMgr::isWatchingAd) << c.name;
    }
}

// No opened event comes here, since nothing was shown. The caller still gets a rewarded event with
// amount 0 and a closed event, so code waiting for the close does not hang, and the availability
// change follows last.
TEST_F(TolvexAgent, WithoutAnAdTheResultComesFirstThenTheAvailability) {
    VideoNetwork(false);
    agent()->showRewardedVideo("place-b");
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded 0 video place-b", "closed", "unavailable"}));
}

TEST_F(TolvexAgent, NoAdsRewardsAndClosesAtOnceWithoutAStep) {
    // `emplace` builds a new remote configuration and returns it, so the switch is set on an
    // object that holds defaults otherwise.
    Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isNoAds = true;
    // Called without a placement, the agent passes on an empty name; hence the space at the end of
    // the expected text.
    agent()->showRewardedVideo();
    // No frame is run between the call and this check, so both events must be raised inside the
    // call itself. The amount is 1 although no video opened.
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded 1 video ", "closed"}));
    EXPECT_TRUE(engine::Debug::CaptureContains("showRewardedVideo"));
}

// With the editor's platform current the outcome is that of the no-ads switch: a full reward and a
// close inside the call, with no opened event. The placement name is still passed through.
TEST_F(TolvexAgent, TheDesktopWatchesEveryVideoAtOnce) {
    Fennick::PlatformManager::Instance()->currentPlatform = std::make_shared<Fennick::EditorManager>();
    agent()->showRewardedVideo("place-c");
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded 1 video place-c", "closed"}));
}

// The hub pointer is empty until `init` runs. Comparing addresses afterwards proves that the agent
// holds the very object found in the scene and not a second hub.
TEST_F(TolvexAgent, InitKeepsTheScenesEventHub) {
    EXPECT_FALSE(agent()->eventHub);
    agent()->init("key");
    ASSERT_TRUE(agent()->eventHub);
    EXPECT_EQ(agent()->eventHub.get(), engine::FindObjectOfType<engine::AdsMediationEvents>());
    // One agent per run, made by the package's facade.
    EXPECT_EQ(agent(), engine::AdsMediation::Agent());
}

// Besides the log line, the lambdas pin the fixed answers. Rewarded and interstitial placements
// report themselves capped while a banner placement does not, and the readiness questions answer
// false.
TEST_F(TolvexAgent, TheOtherOperationsOnlyLogUnsupportedPlatform) {
    ::TolvexAgent* a = agent();
    struct Case {
        const char* name;
        // The expectations inside a lambda run when the loop calls it, not when the table is
        // built. The agent pointer is captured by value.
        std::function<void()> call;
        bool debugLog;  ///< through the engine's debug log rather than the game's
    } cases[] = {
        {"setMediationSegment", [a] { a->setMediationSegment("s"); }, false},
        {"getAdvertiserId", [a] { EXPECT_EQ(a->getAdvertiserId(), ""); }, false},
        {"validateIntegration", [a] { a->validateIntegration(); }, false},
        {"shouldTrackNetworkState", [a] { a->shouldTrackNetworkState(true); }, false},
        {"setDynamicUserId", [a] { EXPECT_FALSE(a->setDynamicUserId("u")); }, false},
        {"setAdaptersDebug", [a] { a->setAdaptersDebug(true); }, false},
        {"setUserId", [a] { a->setUserId("u"); }, false},
        {"init with ad units", [a] { a->init("k", {"rv"}); }, false},
        {"initISDemandOnly", [a] { a->initISDemandOnly("k", {"rv"}); }, false},
        {"isRewardedVideoPlacementCapped", [a] { EXPECT_TRUE(a->isRewardedVideoPlacementCapped("p")); },
         false},
        {"getPlacementInfo", [a] { EXPECT_FALSE(a->getPlacementInfo("p")); }, false},
        {"setRewardedVideoServerParams",
         [a] {
             a->setRewardedVideoServerParams({{"k", "v"}});
         },
         false},
        {"clearRewardedVideoServerParams", [a] { a->clearRewardedVideoServerParams(); }, false},
        {"showISDemandOnlyRewardedVideo", [a] { a->showISDemandOnlyRewardedVideo("i"); }, false},
        {"loadISDemandOnlyRewardedVideo", [a] { a->loadISDemandOnlyRewardedVideo("i"); }, false},
        {"isISDemandOnlyRewardedVideoAvailable",
         [a] { EXPECT_FALSE(a->isISDemandOnlyRewardedVideoAvailable("i")); }, false},
        {"loadInterstitial", [a] { a->loadInterstitial(); }, false},
        {"showInterstitial", [a] { a->showInterstitial(); }, false},
        {"showInterstitial by name", [a] { a->showInterstitial("p"); }, false},
        {"isInterstitialReady", [a] { EXPECT_FALSE(a->isInterstitialReady()); }, false},
        {"isInterstitialPlacementCapped", [a] { EXPECT_TRUE(a->isInterstitialPlacementCapped("p")); }, false},
        {"loadISDemandOnlyInterstitial", [a] { a->loadISDemandOnlyInterstitial("i"); }, false},
        {"showISDemandOnlyInterstitial", [a] { a->showISDemandOnlyInterstitial("i"); }, false},
        {"isISDemandOnlyInterstitialReady", [a] { EXPECT_FALSE(a->isISDemandOnlyInterstitialReady("i")); },
         false},
        {"showOfferwall", [a] { a->showOfferwall(); }, false},
        {"showOfferwall by name", [a] { a->showOfferwall("p"); }, false},
        {"isOfferwallAvailable", [a] { EXPECT_FALSE(a->isOfferwallAvailable()); }, false},
        {"getOfferwallCredits", [a] { a->getOfferwallCredits(); }, false},
        {"loadBanner", [a] { a->loadBanner("BANNER", "BOTTOM"); }, false},
        {"loadBanner by name", [a] { a->loadBanner("BANNER", "BOTTOM", "p"); }, false},
        {"destroyBanner", [a] { a->destroyBanner(); }, false},
        {"displayBanner", [a] { a->displayBanner(); }, false},
        {"hideBanner", [a] { a->hideBanner(); }, false},
        {"isBannerPlacementCapped", [a] { EXPECT_FALSE(a->isBannerPlacementCapped("p")); }, false},
        {"setSegment", [a] { a->setSegment("{}"); }, false},
        {"setConsent", [a] { a->setConsent(true); }, false},
        {"setMetaData", [a] { a->setMetaData("k", "v"); }, true},
        {"setMetaData of values", [a] { a->setMetaData("k", std::vector<std::string>{"v"}); }, true},
        {"getConversionValue", [a] { EXPECT_FALSE(a->getConversionValue()); }, true},
        {"setManualLoadRewardedVideo", [a] { a->setManualLoadRewardedVideo(true); }, true},
        {"setNetworkData", [a] { a->setNetworkData("k", "{}"); }, true},
        {"SetPauseGame", [a] { a->SetPauseGame(true); }, true},
        {"loadRewardedVideo", [a] { a->loadRewardedVideo(); }, true},
        {"loadConsentViewWithType", [a] { a->loadConsentViewWithType("pre"); }, true},
        {"showConsentViewWithType", [a] { a->showConsentViewWithType("pre"); }, true},
        {"setAdRevenueData",
         [a] {
             a->setAdRevenueData("src", {{"k", "v"}});
         },
         true},
    };
    for (const Case& c : cases) {
        // Clearing before each call makes the count below belong to that call alone.
        engine::Debug::ClearCapture();
        c.call();
        const std::vector<engine::LogEntry> lines = engine::Debug::Captured();
        // This must be an ASSERT because the first entry is read next, and reading it from an
        // empty list would be undefined. It also fails when an operation logs twice.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        // The game's log puts its time stamp before the text; the engine's debug log does not.
        if (c.debugLog)
            EXPECT_EQ(lines[0].message, "Unsupported Platform") << c.name;
        else
            EXPECT_NE(lines[0].message, "Unsupported Platform") << c.name;
        // For the game's log this works with the inequality above: the text has to be in the line,
        // yet the line has to hold something more.
        EXPECT_NE(lines[0].message.find("Unsupported Platform"), std::string::npos) << c.name;
    }
    engine::Debug::ClearCapture();
    // Pausing and the availability question stand outside the table because they log texts of
    // their own.
    a->onApplicationPause(true);
    EXPECT_TRUE(engine::Debug::CaptureContains("webgl Platform pause: True"));
    // The answer is true although this test has requested no video, so it does not prove that an
    // ad is loaded.
    EXPECT_TRUE(a->isRewardedVideoAvailable());
    EXPECT_TRUE(engine::Debug::CaptureContains("isRewardedVideoAvailable"));
}

}  // namespace
}  // namespace tolvex_agent_test
