// The rewarded-video flow: the order of its short-cuts in both callback forms, with the player
// record's counters, the mission counters and the analytics events of each; one request at a
// time; the finish; the cool-down and the reload counter.
#include "platform/ADHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sdk/SdkStandIns.h"
#include "platform/TapTapManager.h"
#include "platform/ads/AdsFixture.h"
#include "shop/UI_ADTicket_2.h"
#include "shop/UI_ADTicket_Use.h"

namespace ad_helper_test {
namespace {

// An agent without a video to show.
class NoVideoAgent : public TolvexAgent {
public:
    // The flow then ends after the request is reported: the row using this agent expects
    // ad_request, but no ad_show.
    bool isRewardedVideoAvailable() override { return false; }
};

// The counters a short-cut may move.
struct Counts {
    // The rows fill these by position, so {0, 0, 1, 1, 0, 1, 1} means type3 1, adFree 1, rewardAd
    // 0, both mission counters 1 and no uses left. A member moved or inserted here shifts the
    // meaning of those lists, and Now has to follow the same order.
    int noAD_Type1 = 0, noAD_Type2 = 0, noAD_Type3 = 0, adFreeCount = 0, rewardAdCount = 0;
    int watched = 0, skipped = 0;  ///< mission counters 10005 and 10006
    int adFreeUses = 0;            ///< cardAdFreeCount
    bool operator==(const Counts&) const = default;
};

// The test framework finds this through the argument's namespace and prints the counters by name
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << "{type1 " << c.noAD_Type1 << ", type2 " << c.noAD_Type2 << ", type3 " << c.noAD_Type3
               << ", adFree " << c.adFreeCount << ", rewardAd " << c.rewardAdCount << ", 10005 " << c.watched
               << ", 10006 " << c.skipped << ", uses " << c.adFreeUses << "}";
}

class ADHelper : public adstest::AdsTest {
protected:
    Counts Now() {
        return {record().noAD_Type1,
                record().noAD_Type2,
                record().noAD_Type3,
                record().adFreeCount,
                record().rewardAdCount,
                Mission(MissionType::观看广告),
                Mission(MissionType::跳过广告),
                record().cardAdFreeCount};
    }
    // The open ticket pop-up, or null.
    UI_ADTicket_Use* TicketPopup() {
        // A pop-up may still be found while its object is inactive, so being found is not enough
        // to count as open.
        UI_ADTicket_Use* ui = UIMgr::Instance()->FindUI<UI_ADTicket_Use>();
        return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
    }
};

// Every path, in both callback forms: what the caller hears, what is counted, what is reported.
TEST_F(ADHelper, TheShortCutsComeInOrderAndEachCountsWhatItShould) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> answerPopup;  ///< the ticket pop-up's answer, when it opens
        bool rewarded;
        bool withoutAd;  ///< the two-bool form's second value (the skips answer through the pending
                         ///< callback, which says a video)
        Counts counts;
        std::vector<std::string> events;
        const char* toast;  ///< "" for none
    };
    // The steps are stored as functions because they have to run after the loop's SetUp, on the
    // record that exists by then. The events show where a path leaves the flow: the no-ads card
    // reports no ad_request, so it is decided before the request is reported, while the other rows
    // report the request first.
    const Case cases[] = {
        {"no-ads card",
         [] { Purchaser::activeCards.insert(ShopCard::免广告卡); },
         nullptr,
         true,
         true,
         {1, 0, 0, 0, 0, 1, 1},
         {"noAds"},
         "已拥有免广告卡，直接获得奖励"},
        {"no video available",
         [] { engine::AdsMediation::SetAgentForTests(std::make_unique<NoVideoAgent>()); },
         nullptr,
         false,
         false,
         {},
         {"ad_request"},
         "广告加载中"},
        {"an ad-free use",
         [this] { record().cardAdFreeCount = 2; },
         nullptr,
         true,
         true,
         {0, 0, 0, 0, 0, 0, 0, 1},
         {"ad_request"},
         ""},
        {"the owed free ad beats a lucky draw",
         [this] {
             // Both skips are armed together, yet the expected counts move once: type3 and adFree
             // end at 1, not 2.
             record().isAdFree = true;
             adstest::CreditAdSkipTo("12", 1);
         },
         nullptr,
         true,
         false,
         {0, 0, 1, 1, 0, 1, 1},
         {"ad_request", "noAds"},
         ""},
        {"a lucky skip",
         [] { adstest::CreditAdSkipTo("12", 1); },
         nullptr,
         true,
         false,
         {0, 0, 1, 1, 0, 1, 1},
         {"ad_request", "noAds"},
         ""},
        {"a ticket spent",
         [this] { record().adTicketCount = 3; },
         [this] { std::exchange(TicketPopup()->cbk, nullptr)(true); },
         true,
         false,
         {0, 1, 0, 0, 1, 2, 1},
         {"ad_request", "gt_ad_show_end", "noAds"},
         ""},
        {"the ticket pop-up closed without a ticket: the video",
         [this] { record().adTicketCount = 3; },
         [this] { TicketPopup()->CloseSelf(); },
         true,
         false,
         {0, 0, 0, 0, 1, 1, 0},
         {"ad_request", "ad_show", "ad_show_end", "gt_ad_show_end"},
         ""},
        {"a watched video",
         [] {},
         nullptr,
         true,
         false,
         {0, 0, 0, 0, 1, 1, 0},
         {"ad_request", "ad_show", "ad_show_end", "gt_ad_show_end"},
         ""},
    };
    for (bool twoBools : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (twoBools ? " (two bools)" : ""));
            // The framework has already called SetUp for this test, so each row first tears that
            // state down and builds a new one, which starts the counters and events from nothing.
            // The SetUp of the last row is matched by the framework's own TearDown.
            TearDown();
            SetUp();
            c.arrange();
            // Read after arrange, which is what hands out the tickets.
            const int ticketsBefore = record().adTicketCount;
            std::vector<std::pair<bool, bool>> heard;
            // The one-bool form has no second value, so false is stored for it and the check below
            // expects true only in the two-bool form.
            if (twoBools)
                ::ADHelper::showReward(
                    "offline",
                    [&](bool rewarded, bool withoutAd) { heard.emplace_back(rewarded, withoutAd); },
                    "多倍奖励_离线双倍", 3);
            else
                ::ADHelper::showReward(
                    "offline", [&](bool rewarded) { heard.emplace_back(rewarded, false); },
                    "多倍奖励_离线双倍", 3);
            Frames(3);
            if (c.answerPopup) {
                // Only the two ticket rows have an answer to give. The request waits at the pop-up
                // until then, and answering while it is closed would dereference null.
                ASSERT_NE(TicketPopup(), nullptr);
                c.answerPopup();
                Frames(3);
            }
            // Exactly one answer per request; the assertion also guards the reads of heard[0] that
            // follow.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].first, c.rewarded);
            EXPECT_EQ(heard[0].second, twoBools && c.withoutAd);
            // The spent ticket is the row to watch: 10005 reads 2 there. Its numbers are those of
            // a skip (10005 and 10006 up by 1) and of a rewarded finish (rewardAd and 10005 up by
            // 1) added together, with type2 marking the ticket.
            EXPECT_EQ(Now(), c.counts);
            EXPECT_EQ(Events(), c.events);
            EXPECT_EQ(record().adTicketCount, ticketsBefore) << "the server takes the ticket";
            // An empty string begins with its terminator, so "" takes the other branch, where no
            // toast at all may have been shown.
            if (*c.toast) {
                ASSERT_FALSE(TipManager::Shown().empty());
                EXPECT_EQ(TipManager::Shown().back().message, c.toast);
            } else {
                EXPECT_TRUE(TipManager::Shown().empty());
            }
            EXPECT_FALSE(::ADHelper::_onClose) << "nothing left pending";
        }
    }
}

TEST_F(ADHelper, TheFreeAdIsClearedAndSavedBeforeTheTipAndTheTipNamesTheGiantAndTheChance) {
    record().isAdFree = true;
    // Clears the mark left by setting isAdFree above, so a dirty record in the callback can only
    // come from the request itself.
    record().ResetDirty();
    adstest::CreditAdSkipTo("12");
    // This 0.025 makes up 2.5 points of the 12.5% in the tip.
    CardManager::Instance()->addition["21"] = {AdditionData{{}, {0.025}}};  // the chance bonus
    // Both start at the value that fails, so a callback that never ran cannot pass the two checks.
    // They are sampled inside the callback because the state at that moment is what counts, not
    // the state after showReward returns.
    bool flagWhenHeard = true, dirtyWhenHeard = false;
    ::ADHelper::showReward("doublereward", [&](bool) {
        flagWhenHeard = record().isAdFree;
        dirtyWhenHeard = record().IsDitty();
    });
    EXPECT_FALSE(flagWhenHeard);
    EXPECT_TRUE(dirtyWhenHeard);
    ASSERT_EQ(TipsMgr::Queued().size(), 1u);
    EXPECT_EQ(TipsMgr::Queued()[0].cardId, "12");
    EXPECT_EQ(TipsMgr::Queued()[0].text, "此次触发免广告！当前免广告总几率：12.5%");
}

TEST_F(ADHelper, WithoutAGiantOfTheSkipEffectTheSkipsFinishAtOnceWithoutATip) {
    for (bool freeAd : {true, false}) {
        SCOPED_TRACE(freeAd ? "free ad" : "lucky skip");
        TearDown();
        SetUp();
        record().isAdFree = freeAd;
        // With an empty card id there is no giant to name, which is what leaves the tip queue
        // empty below.
        if (!freeAd) adstest::CreditAdSkipTo("", 1);
        int heard = 0;
        ::ADHelper::showReward("food", [&](bool rewarded) { heard += rewarded; });
        EXPECT_EQ(heard, 1);
        EXPECT_TRUE(TipsMgr::Queued().empty());
        EXPECT_EQ(Now(), (Counts{0, 0, 1, 1, 0, 1, 1}));
        EXPECT_EQ(Events(), (std::vector<std::string>{"ad_request", "noAds"}));
    }
}

// Step 2 shows the video and step 3 closes it. Step 2 carries true in both rows, so the outcome
// has to come from the flag of step 3: true gives a reward and a count of 1, false gives neither.
// The same five events are reported either way.
TEST_F(ADHelper, AVideoClosedEarlyFinishesWithFalseAndCountsNoReward) {
    struct Case {
        const char* name;
        std::vector<Fennick::ShowVideoAdRes> steps;
        bool rewarded;
        int rewardAdCount;
    } cases[] = {
        {"amount 1", {{2, true, "{}"}, {3, true, ""}}, true, 1},
        {"amount 0", {{2, true, "{}"}, {3, false, ""}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto host = std::make_shared<adstest::ScriptedVideoHost>();
        host->steps = c.steps;
        Fennick::PlatformManager::Instance()->currentPlatform = host;
        std::vector<bool> heard;
        ::ADHelper::showReward(
            "battlewin", [&](bool rewarded) { heard.push_back(rewarded); }, "多倍奖励_双倍钻石", 3);
        // No frames run in this test, so the scripted steps and the answer happen inside
        // showReward.
        EXPECT_EQ(heard, std::vector<bool>{c.rewarded});
        EXPECT_EQ(::ADHelper::Instance()->canReward, c.rewarded);
        EXPECT_EQ(record().rewardAdCount, c.rewardAdCount);
        EXPECT_EQ(Events(), (std::vector<std::string>{"ad_request", "ad_show", "gt_ad_show", "ad_show_end",
                                                      "gt_ad_show_end"}));
    }
    // The report position names the placement; the "gt_" events carry the caller's key and "rv".
    ::ADHelper::showReward(
        "battlewin", [](bool) {}, "", 0);
    EXPECT_EQ(LastEvent("ad_show"), R"({"ad_type":"IronSource","ad_position":"battlewin"})");
    EXPECT_EQ(LastEvent("gt_ad_show"), R"({"ad_position":"battlewin","channel":"en","ad_type":"rv"})");
    EXPECT_EQ(LastEvent("ad_show_end"), R"({"ad_type":"IronSource","ad_position":"battlewin"})");
    // The host of the last row, amount 0, is still installed after the loop, which is why the
    // result here is false.
    EXPECT_EQ(LastEvent("gt_ad_show_end"),
              R"({"ad_position":"battlewin","channel":"en","result":false,"ad_type":"rv"})");
}

TEST_F(ADHelper, ASecondRequestWhileOneIsPendingHearsNoAndTheFirstGoesOn) {
    auto host = std::make_shared<adstest::ScriptedVideoHost>();
    host->steps = {{2, true, "{}"}};  // the video plays on
    Fennick::PlatformManager::Instance()->currentPlatform = host;
    std::vector<std::string> heard;
    ::ADHelper::showReward("offline", [&](bool rewarded) {
        heard.push_back(std::string("first ") + (rewarded ? "yes" : "no"));
    });
    ::ADHelper::showReward("food", [&](bool rewarded, bool withoutAd) {
        heard.push_back(std::string("second ") + (rewarded ? "yes" : "no") + (withoutAd ? " card" : ""));
    });
    // The refusal arrives inside the second call, while the first request has heard nothing yet.
    // The refused caller gets false for both values, so no " card" is added.
    EXPECT_EQ(heard, std::vector<std::string>{"second no"});
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, "当前处于播放状态!");
    // Plays the closing step by hand through the callback the host kept, which completes the first
    // request.
    host->pending({3, true, ""});
    EXPECT_EQ(heard, (std::vector<std::string>{"second no", "first yes"}));
    // One video was rewarded, and the refused request added nothing.
    EXPECT_EQ(record().rewardAdCount, 1);
}

TEST_F(ADHelper, AFinishWithoutAPendingCallbackOnlyLogs) {
    // Empties the log so that the line found below was written by this finish.
    engine::Debug::ClearCapture();
    ::ADHelper::Instance()->RewardShowFinish(true, false);
    EXPECT_TRUE(engine::Debug::CaptureContains("the callback is empty"));
    // The finish says rewarded, but without a callback to answer it must not move the counter or
    // report an event.
    EXPECT_EQ(record().rewardAdCount, 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(ADHelper, ARewardedVideoOffersTheFreeAdGiftWhenItIsOnOffer) {
    for (bool onOffer : {false, true}) {
        SCOPED_TRACE(onOffer);
        TearDown();
        SetUp();
        // Shopping is enabled in both runs, so the new mode is the only difference between them.
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        AdFreeManager::Instance()->IsNewModeEnabled = onOffer;
        ::ADHelper::showReward("walletDiamond", [](bool) {});
        Frames(3);
        UI_ADTicket_2* gift = UIMgr::Instance()->FindUI<UI_ADTicket_2>();
        // The pop-up may be missing altogether or exist but be inactive; both count as not
        // offered.
        EXPECT_EQ(gift != nullptr && gift->gameObject()->activeInHierarchy(), onOffer);
    }
}

TEST_F(ADHelper, TheAvailabilityReportsOnlyWhenAVideoBecameAvailable) {
    ::ADHelper::Instance();
    // The singleton is created just before this so that its listeners are attached; the events are
    // then raised on the hub by hand, with the state passed as text.
    engine::AdsMediationEvents* hub = engine::AdsMediationEvents::FindOrCreate();
    hub->onRewardedVideoAvailabilityChanged("false");
    EXPECT_TRUE(Events().empty());
    hub->onRewardedVideoAvailabilityChanged("true");
    EXPECT_EQ(LastEvent("ad_send"), R"({"ad_type":"IronSource"})");
    // The listeners go with the singleton.
    ::ADHelper::Instance()->DestroyInstance();
    // The earlier "true" has left an ad_send line, which would hide whether the event after the
    // destruction still reports.
    engine::AnalyticsSdk::ClearLinesForTests();
    hub->onRewardedVideoAvailabilityChanged("true");
    EXPECT_TRUE(Events().empty());
}

// The result is the reset time less the time passed, kept between 0 and the reset time. With 30
// seconds set, 12 seconds ago leaves 18, 45 seconds ago gives 0 rather than -15, and a stamp 100
// seconds ahead gives 30 rather than 130.
TEST_F(ADHelper, TheCoolDownIsWhatIsLeftOfTheResetTimeSinceTheLastVideo) {
    settings().ADLoadResetTime = 30;
    ::ADHelper* ads = ::ADHelper::Instance();
    struct Case {
        const char* name;
        int coolingSwitch;
        std::optional<double> secondsAgo;  ///< none: lastADTime "0"
        float expected;
    } cases[] = {
        {"switch off", 0, 10, 0.0f},
        {"never watched", 1, std::nullopt, 0.0f},
        {"mid cool-down", 1, 12, 18.0f},
        {"over", 1, 45, 0.0f},
        {"a stamp in the future", 1, -100, 30.0f},
    };
    for (const Case& c : cases) {
        record().adCoolingSwitch = c.coolingSwitch;
        // Negative secondsAgo moves the stamp past the pinned clock, and the text "0" stands for
        // no video yet.
        ads->lastADTime =
            c.secondsAgo ? PlayerData::Stamp(gametest::kNow - engine::TimeSpan::FromSeconds(*c.secondsAgo))
                         : "0";
        EXPECT_FLOAT_EQ(ads->GetNextADResetTime(), c.expected) << c.name;
    }
    // Without a player record there is no cool-down.
    root->PlayerData = nullptr;
    EXPECT_FLOAT_EQ(ads->GetNextADResetTime(), 0.0f);
}

TEST_F(ADHelper, AClosedVideoStampsItsEndAndTheReloadTimerRunsOnUnscaledTime) {
    settings().ADLoadResetTime = 30;
    record().adCoolingSwitch = 1;
    ::ADHelper* ads = ::ADHelper::Instance();
    ::ADHelper::showReward("offline", [](bool) {});
    // The clock is pinned, so the stamp can be compared exactly and the whole 30 seconds are still
    // left.
    EXPECT_EQ(ads->lastADTime, PlayerData::Stamp(gametest::kNow));
    EXPECT_FLOAT_EQ(ads->GetNextADResetTime(), 30.0f);
    // With the scale at 0, scaled time stands still, so a timer that used it would never reach its
    // reload.
    engine::Time::timeScale(0);
    // The pinned clock does not follow the frames. It is moved 31 seconds by hand and the frames
    // are run for as long, so both are past the 30-second reset.
    NetTime::SetNowForTests(gametest::kNow + engine::TimeSpan::FromSeconds(31));
    Seconds(31);
    EXPECT_EQ(ads->reloadCount, 1);
    // The scale is engine-wide state; left at 0 it would still be in force for code that runs
    // after this test.
    engine::Time::timeScale(1);
}

TEST_F(ADHelper, OnTheStoreHostTheVideoNetworkDecidesTheOutcome) {
    struct Case {
        const char* name;
        const char* ads;  ///< the video network's stand-in settings
        bool rewarded;
        const char* toast;
    } cases[] = {
        {"watched", R"({"showSeconds": 1})", true, ""},
        {"closed without reward", R"({"showSeconds": 1, "reward": false})", false, ""},
        {"no fill", R"({"fill": false})", false, "当前广告还没有准备好!请稍后再试!"},
        {"play failure", R"({"playFails": true})", false, "4003_video_play_error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Wraps the row's settings, giving for example {"ads": {"fill": false}}, and puts them in
        // place before the host starts its SDK.
        engine::SdkStandIns::Override(std::string(R"({"ads": )") + c.ads + "}");
        auto host = std::make_shared<Fennick::TapTapManager>();
        Fennick::PlatformManager::Instance()->currentPlatform = host;
        // The emplace replaces the whole remote configuration, so only this switch differs from
        // the defaults; it is set before initSdk runs.
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnabelTopOn = true;
        bool started = false;
        host->initSdk({}, [&] { started = true; });
        Frames(5);
        ASSERT_TRUE(started);
        std::vector<bool> heard;
        ::ADHelper::showReward(
            "offline", [&](bool rewarded) { heard.push_back(rewarded); }, "多倍奖励_离线双倍", 3);
        // A shown video lasts 1 second by the settings, so 3 seconds cover its showing and its
        // closing.
        Seconds(3);
        EXPECT_EQ(heard, std::vector<bool>{c.rewarded});
        EXPECT_EQ(record().rewardAdCount, c.rewarded ? 1 : 0);
        if (*c.toast) {
            ASSERT_FALSE(TipManager::Shown().empty());
            EXPECT_EQ(TipManager::Shown().back().message, c.toast);
        } else {
            EXPECT_TRUE(TipManager::Shown().empty());
        }
        // The watching flag must be cleared on the two failing paths as well, not only after a
        // video that was shown.
        EXPECT_FALSE(Fennick::SdkMgr::isWatchingAd);
    }
}

TEST_F(ADHelper, TheReloadCounterCountsToFifteenThenStartsAgain) {
    ::ADHelper* ads = ::ADHelper::Instance();
    std::vector<int> seen;
    for (int i = 0; i < 17; ++i) {
        ads->LoadReward();
        seen.push_back(ads->reloadCount);
    }
    // The sixteenth call gives 0, not 1, so a full round takes sixteen calls; the seventeenth
    // shows the count going on from there.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1}));
}

}  // namespace
}  // namespace ad_helper_test
