/*
 * Drives the platform facade through the scripted desktop host and the local devserver, from the
 * configuration fetch and login to video ads, subscriptions, main-scene entry and start. A test
 * sets what the host will answer, calls the facade, then reads the outcome from callbacks, from
 * static settings of the clients and from the captured log. The fixture resets those statics
 * before a test, but a loop over several cases has to put back the shared state itself. Where a
 * fetch is not the point, the configuration is emplaced or passed as text to SetPublicConfig.
 */
#include "platform/SdkMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/CustomLocalKey.h"
#include "platform/PlatformManager.h"
#include "platform/RecordCtrl.h"
#include "platform/facade/FacadeFixture.h"
#include "shop/AdFreeManager.h"
#include "support/AnalyticsLines.h"

namespace facadetest {
namespace {

// The suffix that login puts after the host's open id. It appears in LoginInfo::openId, while
// originalOpenId and the cache hold the id without it.
constexpr const char* kClientId = "mvtnzoeqhrdjsyklui";

// The fixture hides the facade's class of the same name, so static members have to be reached as
// Fennick::SdkMgr.
class SdkMgr : public FacadeTest {
protected:
    using Login = std::optional<Fennick::LoginInfo>;
    // Logs in and returns every answer the callback got.
    std::vector<Login> LogIn(bool isRefresh) {
        // All answers are kept, so a test can tell a callback that was not called (an empty list)
        // from a login that failed (one empty answer). The lambda refers to this local list, so
        // the answer has to arrive before the return.
        std::vector<Login> answers;
        sdk->login([&](const Login& info) { answers.push_back(info); }, isRefresh);
        Frames(1);
        return answers;
    }
    // The captured lines that hold `text`, in order.
    static std::vector<std::string> LinesWith(std::string_view text) {
        std::vector<std::string> lines;
        for (const auto& e : engine::Debug::Captured())
            if (e.message.find(text) != std::string::npos) lines.push_back(e.message);
        return lines;
    }
};

TEST_F(SdkMgr, FetchesTheConfigurationOfTheHostsEnvironmentAndAppliesIt) {
    // True here means only that the routine ended, which it also does when the configuration is
    // missing; the next assertion checks that a record arrived.
    ASSERT_TRUE(Fetch());
    ASSERT_TRUE(sdk->remotePublishCfg);
    const std::string self = BaseUrl();
    EXPECT_EQ(Fennick::AppCfg::CdnURL, self + "/cdn/tolvex/onlinetindel/taptap/v1_0_11");
    EXPECT_EQ(Fennick::AppCfg::CatalogURL, self + "/cdn/tolvex/onlinetindel/taptap/v1_0_11");
    EXPECT_EQ(Http::ReleaseServer, self + "/api/");
    EXPECT_EQ(Http::DefaultTestServer, self + "/api/");
    EXPECT_EQ(HttpOperate::operateUrl, self + "/mail/");
    EXPECT_EQ(Fennick::InviteFriendCtrl::url, self + "/side/");
    EXPECT_TRUE(NetTime::USE_NET_TIME);
    EXPECT_TRUE(Fennick::AppCfg::isLog);
    EXPECT_FALSE(Fennick::AppCfg::isHttpLog);
    EXPECT_FALSE(AnalyticsCfg::Analytics_ID.empty());
    EXPECT_EQ(sdk->remotePublishCfg->gameCfg->saveDataFixedCount, 60);
    EXPECT_TRUE(sdk->remotePublishCfg->payCfg.useRemoteCfg);
    EXPECT_FALSE(sdk->getAnnouncementText().empty());
    EXPECT_FALSE(sdk->canWaitForCompletion());
    // An assertion rather than an expectation, because the next check indexes the first line and
    // must not run on an empty list.
    ASSERT_EQ(LinesWith("getPublicConfig publishconfigJson:").size(), 1u);
    EXPECT_NE(LinesWith("getPublicConfig publishconfigJson:")[0].find(
                  "/cdn/tolvex/onlinetindel/taptap/v1_0_11/Configs/PublishConfig_Develop.json,  Develop"),
              std::string::npos);
    EXPECT_EQ(LinesWith("sharecfg: ").size(), 1u);
    EXPECT_EQ(LinesWith("GetPublicConfig End").size(), 1u);
    // An unknown key of the server table is named and ignored.
    // The two side addresses, the store's and the gift-code service's (read where they are used).
    EXPECT_EQ(LinesWith("setRemoteServerDict notFind item.Key:").size(), 4u);
}

TEST_F(SdkMgr, AMissingOrUnreadableConfigurationLeavesItUnset) {
    for (const char* folder : {"/cdn/missing", "/cdn/broken"}) {
        // Each folder gets a new manager, so a record left by one pass cannot be mistaken for the
        // result of the next.
        Fennick::SdkMgr::ResetForTests();
        Fennick::PlatformManager::Instance()->currentPlatform = host;
        sdk = Fennick::SdkMgr::Instance();
        ASSERT_TRUE(Fetch(BaseUrl() + folder)) << folder;
        EXPECT_FALSE(sdk->remotePublishCfg) << folder;
        // With no record to apply, the address compiled into Http stays in force.
        EXPECT_EQ(Http::ReleaseServer, Http::kReleaseGateway) << folder;
    }
}

TEST_F(SdkMgr, LogLevelsAndTestModeFollowTheConfiguration) {
    struct Case {
        const char* text;
        bool isLog, isHttpLog;
        int level;  ///< LogMgr's level after, from 0 before
        bool useNetTime;
    } cases[] = {
        {R"({"logLevel": 0})", false, false, 3, true},
        {R"({"logLevel": 1, "debugLogLevel": 1})", true, true, 0, true},
        {R"({"logLevel": 2, "devTest": true})", false, false, 3, false},
    };
    // Only logLevel 1 turns the log on in these cases: 0 and 2 both end with isLog false and
    // LogMgr at level 3. Net time depends on devTest alone, which switches it off.
    for (const Case& c : cases) {
        // Both settings are static and outlive a case. Starting from level 0 and net time on means
        // that the 3 and the false expected above can only come from the text.
        Fennick::LogMgr::SetLogLevel(0);
        NetTime::USE_NET_TIME = true;
        sdk->SetPublicConfig(std::string(c.text));
        EXPECT_EQ(Fennick::AppCfg::isLog, c.isLog) << c.text;
        EXPECT_EQ(Fennick::AppCfg::isHttpLog, c.isHttpLog) << c.text;
        EXPECT_EQ(Fennick::LogMgr::logLevel(), c.level) << c.text;
        EXPECT_EQ(NetTime::USE_NET_TIME, c.useNetTime) << c.text;
    }
}

TEST_F(SdkMgr, LoginAsksThePlatformOrTheCacheAndAppendsTheClientIdOnce) {
    const std::string raw = "desk-open-id_editor_1";
    // A refresh asks the platform and writes the cache.
    std::vector<Login> answers = LogIn(true);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->openId, raw + kClientId);
    EXPECT_EQ(answers[0]->originalOpenId, raw);
    EXPECT_TRUE(answers[0]->isAdult);
    EXPECT_EQ(host->logins, 1);
    // The cache gets the id without the client id; a login from the cache, as in the cases below,
    // adds it when it answers.
    EXPECT_EQ(PlayerPrefsExtend::GetString(Fennick::CustomLocalKey::LocalKey_UserOpenid), raw);
    EXPECT_EQ(PlayerPrefsExtend::GetString(Fennick::CustomLocalKey::LocalKey_UserUnionid), "");
    // A second refresh replaces the login; the id still carries the client id once.
    LogIn(true);
    EXPECT_EQ(sdk->loginInfo->openId, raw + kClientId);

    struct Case {
        const char* name;
        const char* cachedId;
        const char* cachedUnion;
        bool needUnion;  ///< isGetUnionId
        bool fromCache;
    } cases[] = {
        {"a cached id", "cached-id", "", false, true},
        {"a cached id without the union id it needs", "cached-id", "", true, false},
        {"a cached id with its union id", "cached-id", "u-1", true, true},
        {"no cached id", "", "", false, false},
    };
    // The cache serves a login that is no refresh if it holds an open id and, when isGetUnionId is
    // set, a union id as well. In the second case "cached-id" is stored but the union id is empty
    // and needed, so the host is asked once and the answer is the raw id plus the client id.
    for (const Case& c : cases) {
        // Both keys are written for every case, since a host login in an earlier case has replaced
        // the cached values.
        PlayerPrefsExtend::SetString(Fennick::CustomLocalKey::LocalKey_UserOpenid, c.cachedId);
        PlayerPrefsExtend::SetString(Fennick::CustomLocalKey::LocalKey_UserUnionid, c.cachedUnion);
        sdk->remotePublishCfg.emplace().isGetUnionId = c.needUnion;
        host->logins = 0;
        answers = LogIn(false);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        ASSERT_TRUE(answers[0]) << c.name;
        EXPECT_EQ(host->logins, c.fromCache ? 0 : 1) << c.name;
        if (c.fromCache) {
            EXPECT_EQ(answers[0]->openId, std::string(c.cachedId) + kClientId) << c.name;
            EXPECT_EQ(answers[0]->unionid, c.cachedUnion) << c.name;
            EXPECT_FALSE(answers[0]->isAdult) << c.name;  // a cached login carries no age
            EXPECT_EQ(answers[0]->age, 0) << c.name;
        } else {
            EXPECT_EQ(answers[0]->openId, raw + kClientId) << c.name;
        }
    }
}

TEST_F(SdkMgr, ASessionOfCodeTwoOrAFailedPlatformLoginLeavesNoLogin) {
    // With code 2 the login stops at the session check: the host is not asked and the callback
    // gets nothing, not even an empty answer.
    host->session = 2;
    EXPECT_TRUE(LogIn(true).empty());
    EXPECT_EQ(host->logins, 0);
    EXPECT_FALSE(sdk->loginInfo);

    host->session = 1;
    host->loginFails = true;
    // A failed host login does answer, once and without a record. No open id is cached either, so
    // a later login without refresh would have to ask the host again.
    std::vector<Login> answers = LogIn(true);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
    EXPECT_FALSE(sdk->loginInfo);
    EXPECT_FALSE(PlayerPrefsExtend::HasKey(Fennick::CustomLocalKey::LocalKey_UserOpenid));
}

TEST_F(SdkMgr, TheVideoGatePlaysOneVideoAtATime) {
    using Step = Fennick::ShowVideoAdRes;
    // The first callback gets the verdict, the second each step the host reports. In "shown then
    // closed", code 2 adds the one ad_show line and code 3 with true gives the verdict, which
    // makes two step calls and a single true. In "closed without reward" the same code 3 carries
    // false, and so does the verdict.
    struct Case {
        const char* name;
        bool noAds;
        std::vector<Step> steps;
        std::vector<bool> callbacks;
        size_t exCalls;
        size_t adShows;
        const char* toast;   ///< "" for none
        bool watchingAfter;  ///< the gate is still busy (and touches blocked)
    } cases[] = {
        {"no ads", true, {}, {true}, 1, 0, "", false},
        {"shown then closed",
         false,
         {{2, true, R"({"adSourceId":"s"})"}, {3, true, ""}},
         {true},
         2,
         1,
         "",
         false},
        {"closed without reward", false, {{3, false, ""}}, {false}, 1, 0, "", false},
        {"no ad at all", false, {{1, false, "当前没有广告!"}}, {false}, 1, 0, "当前没有广告!", false},
        {"still playing", false, {{0, true, ""}, {2, true, "{}"}}, {}, 2, 1, "", true},
    };
    for (const Case& c : cases) {
        // The gate, the touch block and the toasts are shared state. A gate left busy by one case
        // would make the next playVideo refuse at once.
        Fennick::SdkMgr::isWatchingAd = false;
        UIMgr::Instance()->SetBlockTouch(false);
        TipManager::ResetForTests();
        AnalyticsCtrl::ResetForTests();
        sdk->remotePublishCfg.emplace().isNoAds = c.noAds;
        // playVideo is called with an empty id below, and the host must then be asked for this
        // one.
        sdk->remotePublishCfg->defaultADVideoId = "default-id";
        host->videoSteps = c.steps;
        host->videoIds.clear();
        // Taken before the call and subtracted afterwards, so ad_show lines from earlier cases do
        // not count.
        const size_t adShowsBefore = testsupport::AnalyticsLines("ad_show").size();
        std::vector<bool> callbacks;
        std::vector<std::optional<Step>> steps;
        sdk->playVideo(
            "", [&](bool ok) { callbacks.push_back(ok); },
            [&](const std::optional<Step>& res) { steps.push_back(res); });
        EXPECT_EQ(callbacks, c.callbacks) << c.name;
        EXPECT_EQ(steps.size(), c.exCalls) << c.name;
        EXPECT_EQ(testsupport::AnalyticsLines("ad_show").size() - adShowsBefore, c.adShows) << c.name;
        EXPECT_EQ(host->videoIds,
                  c.noAds ? std::vector<std::string>{} : std::vector<std::string>{"default-id"})
            << c.name;
        if (*c.toast) {
            ASSERT_EQ(TipManager::Shown().size(), 1u) << c.name;
            EXPECT_EQ(TipManager::Shown()[0].message, c.toast);
        } else {
            EXPECT_TRUE(TipManager::Shown().empty()) << c.name;
        }
        EXPECT_EQ(Fennick::SdkMgr::isWatchingAd, c.watchingAfter) << c.name;
        EXPECT_EQ(UIMgr::Instance()->blockTouch, c.watchingAfter) << c.name;
        // With ads switched off the reward is granted without asking the host, and the step
        // callback gets an empty optional, which a caller must not dereference.
        if (c.noAds) {
            EXPECT_FALSE(steps[0]) << "no result";
        }
    }
    // Busy: a toast, no callback, no request.
    int calls = 0;
    // The gate is still held by "still playing", so that case has to stay last in the table. Both
    // callbacks raise the same counter, so zero rules out either of them.
    host->videoIds.clear();
    TipManager::ResetForTests();
    sdk->playVideo(
        "id", [&](bool) { ++calls; }, [&](const std::optional<Step>&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(host->videoIds.empty());
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].message, "当前处于播放状态!");
}

TEST_F(SdkMgr, VideoIdsByKeyFallBackToTheFirstNonEmptyInFileOrder) {
    // The keys are out of alphabetical order on purpose. For a missing key the search skips the
    // empty "a" and takes "z", which comes next in the text; a container sorted by key would give
    // "vid-b" instead.
    sdk->SetPublicConfig(
        std::string(R"({"logLevel": 1, "videoIdDict": {"a": "", "z": "vid-z", "b": "vid-b"}})"));
    EXPECT_EQ(sdk->getVideoIdByKey("b"), std::optional<std::string>("vid-b"));
    // A key that is present is answered as it stands, even when its id is empty; the fallback is
    // for absent keys only.
    EXPECT_EQ(sdk->getVideoIdByKey("a"), std::optional<std::string>(""));
    EXPECT_EQ(sdk->getVideoIdByKey("missing"), std::optional<std::string>("vid-z"));
    EXPECT_TRUE(engine::Debug::CaptureContains("getVideoIdByKey result: vid-z"));
    // With nothing but empty ids, or with no table at all as in the last text, the result is
    // nullopt and not an empty string.
    sdk->SetPublicConfig(std::string(R"({"videoIdDict": {"a": "", "b": ""}})"));
    EXPECT_EQ(sdk->getVideoIdByKey("missing"), std::nullopt);
    sdk->SetPublicConfig(std::string("{}"));
    EXPECT_EQ(sdk->getVideoIdByKey("a"), std::nullopt);
}

TEST_F(SdkMgr, SubscriptionTemplatesGetTheirNextSendTimeAndTheSecondItsDates) {
    // Now is 2024-03-05 07:08:09 on the server clock.
    sdk->SetPublicConfig(std::string(R"({"openSubscribe": true, "subscribeList": [
        {"template_id": "ahead", "start_date": "2024-03-05 07:18:09", "cycle_time": 86400},
        {"template_id": "once", "start_date": "2024-03-01 10:00:00", "cycle_time": 0,
         "data": {"thing1": {"value": "x"}, "date2": {"value": ""}, "date3": {"value": ""}}},
        {"template_id": "later", "start_date": "2024-03-01 10:00:00", "cycle_time": 3600,
         "data": {"date2": {"value": ""}, "date3": {"value": ""}}}]})"));
    ASSERT_TRUE(sdk->remotePublishCfg);
    const auto& list = *sdk->remotePublishCfg->subscribeList;
    ASSERT_EQ(list.size(), 3u);
    // Accepts a time from 60 seconds before the base up to, but not including, 60 seconds after
    // it.
    auto within = [](engine::DateTime got, engine::DateTime base) {
        const double s = (got - base).TotalSeconds();
        return s >= -60 && s < 60;
    };
    // "ahead" starts ten minutes from now and still gets one whole cycle of 86400 seconds added,
    // hence the next day. "once" has cycle 0 and keeps its start although that has passed. "later"
    // started 93 hours, 8 minutes and 9 seconds ago, so its 94th hourly cycle is the next one, at
    // 08:00.
    EXPECT_TRUE(within(list[0].invoke_time, engine::DateTime(2024, 3, 6, 7, 18, 9)))
        << list[0].invoke_time.ToString("yyyy-MM-dd HH:mm:ss");
    EXPECT_TRUE(within(list[1].invoke_time, engine::DateTime(2024, 3, 1, 10, 0, 0)));
    EXPECT_TRUE(within(list[2].invoke_time, engine::DateTime(2024, 3, 5, 8, 0, 0)));
    // date2 takes the send time as text and date3 the time two days later; other fields such as
    // thing1 are left alone.
    EXPECT_EQ(list[1].data.find("date2")->second.value, list[1].invoke_time.ToString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(list[1].data.find("date3")->second.value,
              list[1].invoke_time.AddDays(2).ToString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(list[1].data.find("thing1")->second.value, "x");
    EXPECT_EQ(list[2].data.find("date2")->second.value, "");  // only the second template is dated

    // A second template without its dates keeps what it has.
    Fennick::LogMgr::SetLogLevel(0);
    // The template to date is found by its position in the list, as these two have no ids. Since
    // date3 is absent, date2 is not written either and "k" stays.
    sdk->SetPublicConfig(std::string(R"({"logLevel": 1, "openSubscribe": true, "subscribeList": [
        {"start_date": "2024-03-01 10:00:00"}, {"start_date": "2024-03-01 10:00:00", "data": {"date2": {"value": "k"}}}]})"));
    ASSERT_TRUE(sdk->remotePublishCfg);
    EXPECT_EQ(sdk->remotePublishCfg->subscribeList->at(1).data.find("date2")->second.value, "k");
    EXPECT_TRUE(engine::Debug::CaptureContains("the second template lacks date2 or date3"));
}

TEST_F(SdkMgr, SizeRatiosComeFromTheHostSizeTheScreenAndTheCanvas) {
    // The screen and the host size differ only in height, so the y values tell the two apart: 0.5
    // is 812 over the screen's 1624, while 812 over the host's 1334 is about 0.609.
    engine::Screen::SetResolution(750, 1624);
    sdk->refreshPlatfromSizeRatio(750, 1334);
    const Fennick::PlatformInfo& info = sdk->getPlatformInfo();
    EXPECT_FLOAT_EQ(info.posRatio[0], 0.5f);
    EXPECT_FLOAT_EQ(info.posRatio[1], 0.5f);
    EXPECT_FLOAT_EQ(info.sizeRatio[0], 0.5f);
    EXPECT_FLOAT_EQ(info.sizeRatio[1], 812.0f / 1334.0f);
}

TEST_F(SdkMgr, MainSceneEntryRunsTheHostFeatureHooksInOrder) {
    sdk->onEnterMain();
    const char* order[] = {
        "GameManager_LoadMainScne onEnterMain", "ShortcutCtrl OnEnterMain",  "MiniGameManager OnEnterMain",
        "MicroPaymentManager OnEnterMain",
        "OnRefreshLaunchOptions 1111",  // the feed launch is read on every host
        "FirstChargeManager OnEnterMain",       "refreshPlatfromSizeRatio",  "SidebarCtrl OnEnterMain",
        "InviteFriendCtrl OnEnterMain",         "ShareCtrl CheckShareQuery",
    };
    // Walks the log once and moves on only when the next expected text turns up. Other lines may
    // lie in between, but a hook that logs too early is passed over, and the failure then names
    // the first text not found in its place.
    size_t at = 0;
    for (const auto& e : engine::Debug::Captured())
        if (at < std::size(order) && e.message.find(order[at]) != std::string::npos) ++at;
    EXPECT_EQ(at, std::size(order)) << "stopped before " << (at < std::size(order) ? order[at] : "");
}

TEST_F(SdkMgr, MainSceneEntrySetsTheNewAdFreeModeOnlyOnTheHostThatSellsAdFreeUses) {
    struct Case {
        const char* platform;
        bool newMode;
    };
    for (const Case& c : {Case{"ks", true}, Case{"taptap", false}, Case{"dy", false}}) {
        Fennick::PlatformManager::currentPlatformId = c.platform;
        // Set to the opposite first, so the check passes only if onEnterMain writes the flag, also
        // where the value is false.
        AdFreeManager::Instance()->IsNewModeEnabled = !c.newMode;
        sdk->onEnterMain();
        EXPECT_EQ(AdFreeManager::Instance()->IsNewModeEnabled, c.newMode) << c.platform;
    }
}

TEST_F(SdkMgr, StartsOnceAndPassesTheHostEventsToTheBus) {
    // Two calls of init raise the count once, so code that may come second should ask isInited
    // rather than wait for its callback.
    int started = 0;
    sdk->init([&] { ++started; });
    sdk->init([&] { ++started; });
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(sdk->isInited());
    EXPECT_FALSE(sdk->isInitializing);
    EXPECT_FALSE(Fennick::RecordCtrl::Instance()->enabled);  // the "taptap" tag

    std::vector<std::string> shown;
    int touches = 0;
    auto* bus = Fennick::EventManager::Instance();
    bus->RegisterEvent(Fennick::PlatformEventName::PlatformOnShow,
                       [&](const std::string& text) { shown.push_back(text); });
    bus->RegisterEvent(Fennick::PlatformEventName::PlatformOnTouchEnd,
                       [&](const Fennick::TouchInfo&) { ++touches; });
    // The event is raised with an empty argument, yet the bus delivers the host's launch options
    // as JSON text.
    Fennick::EditorManager::InvokeEditorOnShow({});
    EXPECT_EQ(shown, std::vector<std::string>{Fennick::EditorManager::LaunchJson()});

    // The handler reaches the host when the facade hooks up its events; calling an empty
    // std::function would throw, so the test stops here if it is not set.
    ASSERT_TRUE(host->touchEnd);
    for (bool devTest : {false, true}) {
        auto& cfg = sdk->remotePublishCfg.emplace();
        cfg.devTest = devTest;
        cfg.openSubscribe = true;  // with no templates the prompt has nothing to ask
        // Armed by hand before each touch, because a touch outside test mode uses it up. The log
        // is cleared as well, so the second pass cannot match the line of the first.
        sdk->canSendSubscribe = true;
        engine::Debug::ClearCapture();
        host->touchEnd({});
        EXPECT_TRUE(engine::Debug::CaptureContains("没有配置订阅id或已经订阅过了"));
        EXPECT_EQ(sdk->canSendSubscribe, devTest) << "armed again only in test mode";
    }
    EXPECT_EQ(touches, 2);
}

TEST_F(SdkMgr, ClearingTheCacheMarksTheContentVersionChangedThenAsksThePlatform) {
    // Starts empty, so a callback that does not come is told apart from any code it could bring.
    std::optional<int> answered;
    sdk->clearCache([&](int code, const std::optional<std::string>&) { answered = code; });
    EXPECT_EQ(answered, std::optional<int>(1));
    // Read through engine::PlayerPrefs, not through PlayerPrefsExtend as the login keys are.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Fennick::CustomLocalKey::LocalKey_BuildVersion), "1.0.0");
    EXPECT_TRUE(engine::Debug::CaptureContains("清理资源完成"));
}

TEST_F(SdkMgr, NoLineAfterALoginAndAFetchCarriesTheTokenALoginCodeOrAnOpenId) {
    // The log has to be on, or the search below would pass simply because little was written. The
    // three checks for non-empty lines guard against the same thing.
    Fennick::AppCfg::isLog = true;
    host->loginCode = "c0de-secret-77";
    LogIn(true);
    ASSERT_TRUE(Fetch());
    sdk->getLaunchOptions();
    // An empty text is found at position 0 of every string, so with an empty id the search below
    // would fail on each line.
    ASSERT_FALSE(AnalyticsCfg::Analytics_ID.empty());
    EXPECT_FALSE(LinesWith("onLoginOver: ").empty());
    EXPECT_FALSE(LinesWith("getLaunchOptions: ").empty());
    EXPECT_FALSE(LinesWith("GetJsonNotCache url: ").empty());
    for (const auto& e : engine::Debug::Captured()) {
        EXPECT_EQ(e.message.find(AnalyticsCfg::Analytics_ID), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("c0de-secret-77"), std::string::npos) << e.message;
        // This is the beginning of the host's open id, so it catches the raw form as well as the
        // one with the client id appended.
        EXPECT_EQ(e.message.find("desk-open-id"), std::string::npos) << e.message;
    }
}

}  // namespace
}  // namespace facadetest
