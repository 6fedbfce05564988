// The store host on its SDK stand-ins: the start chain, the publisher login and binding through
// the Java bridge, the fixed answers, and the videos' switch.
#include "platform/TapTapManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boot/LoadingSceneCtrl.h"
#include "engine/base/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/StoreSdk.h"
#include "platform/QerraSdkMgr.h"
#include "platform/TopOnSdkMgr.h"
#include "platform/store/StoreFixture.h"

namespace tap_tap_manager_test {
namespace {

// Adds nothing to StoreTest but the suite name. Inside this namespace the bare name means the
// fixture, so the host class has to be written Fennick::TapTapManager. SetUp makes a new host for
// each test and installs it as the current platform, so calls on host and calls through the SdkMgr
// facade meet the same object.
class TapTapManager : public storetest::StoreTest {};

// The publisher's answer decides whether the store and the ads start, but completion is reported
// either way. An answer counts as success only when it parses and holds an integer code of
// success: text that is no JSON and the string "0" both end like the failure code 2.
TEST_F(TapTapManager, TheStartChainSkipsTheStoreAndAdsAfterAFailedPublisherStartAndStillCompletes) {
    struct Case {
        const char* name;
        const char* publisherAnswer;  ///< the raw answer of "initSdk"; empty: the settings' success
        bool othersStarted;
    } cases[] = {
        {"publisher started", "", true},
        {"publisher failed", R"({"code": 2, "res": "init failed"})", false},
        {"answer is no JSON", "crashed", false},
        {"answer without an integer code", R"({"code": "0", "res": ""})", false},
    };
    for (const Case& c : cases) {
        RestartWithStandIns("{}");
        storetest::ResetStoreStatics();
        AppSecrets::Set("DesktopOpenId", "store-open-id");
        host = std::make_shared<Fennick::TapTapManager>();
        // Tests the first character, so an empty string scripts nothing.
        if (*c.publisherAnswer) engine::PublisherSdk::ScriptAnswer("initSdk", c.publisherAnswer);
        int completed = 0;
        host->initSdk({}, [&] { ++completed; });
        // Checked before any frame has run; a completion called from inside initSdk would fail
        // here.
        EXPECT_EQ(completed, 0) << c.name << ": the publisher answers on a later frame";
        Frames(10);
        // Ten frames leave room for the whole chain, and the exact count also catches a completion
        // that is reported twice.
        EXPECT_EQ(completed, 1) << c.name;
        // The start alone must not log in or bind; either would add a second entry to the
        // publisher's calls.
        EXPECT_EQ(engine::PublisherSdk::Calls(), std::vector<std::string>{"initSdk"}) << c.name;
        EXPECT_EQ(engine::StoreSdk::Initialized(), c.othersStarted) << c.name;
        EXPECT_EQ(engine::VideoNetworkSdk::Initialized(), c.othersStarted) << c.name;
        EXPECT_EQ(TopOnSdkMgr::Instance()->topOnVidoe != nullptr, c.othersStarted) << c.name;
        EXPECT_TRUE(engine::Debug::CaptureContains("TapTapManager initSdk")) << c.name;
        if (c.othersStarted) {
            // Read only where the store was started, since the failed rows hand it no
            // configuration.
            const engine::StoreSdk::Config& store = engine::StoreSdk::LastConfig();
            EXPECT_EQ(store.clientId, "mvtnzoeqhrdjsyklui");
            EXPECT_EQ(store.clientToken, AppSecrets::Get("StoreClientToken"));
            EXPECT_EQ(store.serverUrl, AppSecrets::Get("StoreServerUrl"));
            EXPECT_EQ(store.region, engine::StoreSdk::Region::MainlandChina);
        }
    }
    // Neither the store token nor the ads keys reach a log line.
    EXPECT_FALSE(engine::Debug::CaptureContains(AppSecrets::Get("StoreClientToken")));
    EXPECT_FALSE(engine::Debug::CaptureContains(AppSecrets::Get("VideoNetworkAppKey")));
}

// The answer is an envelope whose res is itself JSON text, hence the doubled escapes. A login
// succeeds only if both layers read: the last row has code 0 and still gives no record. Missing
// fields fall back, isAdult to false and age to 18.
TEST_F(TapTapManager, LogsInThePublishersAccount) {
    struct Case {
        const char* name;
        std::string answer;  ///< the raw answer of "login"; empty: the stand-in's own
        bool loggedIn;
        std::string openId;
        bool isAdult;
        int age;
    } cases[] = {
        {"the stand-in's full record", "", true, "store-open-id", true, 18},
        {"a minor",
         R"({"code":0,"res":"{\"authType\":1,\"isAdult\":0,\"age\":12,\"uniqueId\":\"u-7\",\"unionid\":\"un-7\"}"})",
         true, "u-7", false, 12},
        {"no isAdult: not an adult", R"({"code":0,"res":"{\"uniqueId\":\"u-8\",\"age\":30}"})", true, "u-8",
         false, 30},
        {"no age: 18", R"({"code":0,"res":"{\"uniqueId\":\"u-9\",\"isAdult\":1}"})", true, "u-9", true, 18},
        {"a failure code", R"({"code":1001,"res":"user cancelled"})", false, "", false, 0},
        {"no JSON", "<html>", false, "", false, 0},
        {"a result that does not read", R"({"code":0,"res":"not a record"})", false, "", false, 0},
    };
    // The one row without a scripted answer comes first, so no earlier row's script can reach it.
    for (const Case& c : cases) {
        if (!c.answer.empty()) engine::PublisherSdk::ScriptAnswer("login", c.answer);
        int answers = 0;
        std::optional<Fennick::LoginInfo> got;
        host->login({}, [&](const std::optional<Fennick::LoginInfo>& info) {
            // An empty record and no answer at all look the same in got; the counter tells them
            // apart.
            ++answers;
            got = info;
        });
        Frames(2);
        ASSERT_EQ(answers, 1) << c.name;
        ASSERT_EQ(got.has_value(), c.loggedIn) << c.name;
        // A refused login has no record, so the id, adult and age columns of those rows are not
        // compared.
        if (!got) continue;
        EXPECT_EQ(got->openId, c.openId) << c.name;
        EXPECT_EQ(got->isAdult, c.isAdult) << c.name;
        EXPECT_EQ(got->age, c.age) << c.name;
    }
    EXPECT_TRUE(engine::Debug::CaptureContains("QerraSdkMgr Login listenerRes 222222"));
    // The code of the "a failure code" row.
    EXPECT_TRUE(engine::Debug::CaptureContains("QerraSdkMgr Login listenerRes.code: 1001"));
    // The account ids travel only as their digest.
    EXPECT_FALSE(engine::Debug::CaptureContains("store-open-id"));
    // Searches for the id with its escaped quotes, the form it has inside the raw answer, so this
    // fails if that answer is logged as received.
    EXPECT_FALSE(engine::Debug::CaptureContains("\\\"u-7\\\""));
}

TEST_F(TapTapManager, TheFacadeAppendsTheClientIdToThePublishersAccountOnce) {
    std::optional<Fennick::LoginInfo> got;
    Fennick::SdkMgr::Instance()->login([&](const std::optional<Fennick::LoginInfo>& info) { got = info; },
                                       true);
    // The facade's login may take several frames; this stops at the first one with a result and
    // gives up after 600.
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    // The publisher's id followed directly by the client id, with no separator; appending twice
    // would break the match. The id as the publisher gave it stays in originalOpenId.
    EXPECT_EQ(got->openId, "store-open-idmvtnzoeqhrdjsyklui");
    EXPECT_EQ(got->originalOpenId, "store-open-id");
}

// A readable refusal passes on only its res text, while an answer that is no JSON is passed on
// whole, so the caller gets "oops" itself.
TEST_F(TapTapManager, BindsTheGameUserIdOrPassesThePublishersRefusalOn) {
    struct Case {
        const char* name;
        const char* answer;  ///< empty: the stand-in's own
        bool ok;
        const char* text;
    } cases[] = {
        {"bound", "", true, "bind success"},
        {"refused", R"({"code":5,"res":"already bound"})", false, "already bound"},
        {"no JSON", "oops", false, "oops"},
    };
    for (const Case& c : cases) {
        if (*c.answer) engine::PublisherSdk::ScriptAnswer("bindGameUserId", c.answer);
        std::vector<std::pair<bool, std::string>> answers;
        host->bindGameUserId("player-42",
                             [&](bool ok, const std::string& text) { answers.emplace_back(ok, text); });
        Frames(2);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0].first, c.ok) << c.name;
        EXPECT_EQ(answers[0].second, c.text) << c.name;
    }
    // The bound id is the account's from then on.
    std::optional<Fennick::LoginInfo> got;
    // Goes past host->login because the check needs the unparsed res text; openId merely carries
    // that text here. The binding comes from the first row, so this also shows that the two failed
    // attempts after it did not remove it.
    Tolvex::QerraSdkMgr::Instance()->Login([&](const std::string& text) {
        got.emplace().openId = Tolvex::QerraSdkMgr::ReadListenerRes(text).res;
    });
    Frames(2);
    ASSERT_TRUE(got);
    EXPECT_NE(got->openId.find(R"("gameUserId":"player-42")"), std::string::npos);
}

// No frame runs in this test, so every expected answer has to arrive inside the call itself.
TEST_F(TapTapManager, AnswersTheFixedOperationsAtOnce) {
    using Answer = std::vector<std::pair<int, std::optional<std::string>>>;
    // The returned callback keeps a reference to the vector, which must outlive it. That holds
    // because got lives for the whole loop pass and the answers come within the call.
    auto record = [](Answer& into) {
        return [&into](int code, const std::optional<std::string>& text) { into.emplace_back(code, text); };
    };
    struct Case {
        const char* name;
        std::function<void(Fennick::CodeTextCallback)> call;
        Answer expected;
    } cases[] = {
        {"checkCanNavigateScene",
         [this](Fennick::CodeTextCallback cb) { host->checkCanNavigateScene("x", cb); },
         {{1, "True"}}},
        {"navigateToScene",
         [this](Fennick::CodeTextCallback cb) { host->navigateToScene("x", cb); },
         {{1, std::nullopt}}},
        {"CheckSession",
         [this](Fennick::CodeTextCallback cb) { host->CheckSession(cb); },
         {{1, std::nullopt}}},
        {"two one-time templates",
         [this](Fennick::CodeTextCallback cb) {
             // The number after the ids is the request type. Type 0 answers with a JSON object
             // that accepts each id, type 1 with code 1 and no text, and type 2 never calls back.
             host->requestSubscribe({{"t-1", "t-2"}, 0}, cb);
         },
         {{1, R"({"t-1":"accept","t-2":"accept"})"}}},
        {"the long-term request",
         [this](Fennick::CodeTextCallback cb) {
             host->requestSubscribe({{"t-1"}, 1}, cb);
         },
         {{1, std::nullopt}}},
        {"another type is silent",
         [this](Fennick::CodeTextCallback cb) {
             host->requestSubscribe({{"t-1"}, 2}, cb);
         },
         {}},
        {"clearCache answers as on the desktop",
         [this](Fennick::CodeTextCallback cb) { host->clearCache(cb); },
         {{1, std::nullopt}}},
    };
    for (const Case& c : cases) {
        Answer got;
        c.call(record(got));
        // Compares the whole list, so the silent row passes only with no answer, and an absent
        // text differs from an empty one.
        EXPECT_EQ(got, c.expected) << c.name;
    }
    int clipboard = 0;
    host->setClipboardData("copied", [&](int code) { clipboard = code; });
    EXPECT_EQ(clipboard, 1);
    std::string nick;
    host->getUserInfo([&](const Fennick::PlatformUserInfo& info) { nick = info.nickName; });
    EXPECT_EQ(nick, "yk");
    int plain = 0;
    // The list compiles only while all six members share one signature. The raw pointer is needed
    // because shared_ptr has no ->* operator.
    for (auto op : {&Fennick::TapTapManager::share, &Fennick::TapTapManager::showBanner,
                    &Fennick::TapTapManager::hideBanner, &Fennick::TapTapManager::showInsertAd,
                    &Fennick::TapTapManager::otherFun, &Fennick::TapTapManager::shark})
        (host.get()->*op)({}, [&] { ++plain; });
    EXPECT_EQ(plain, 6);
    // Shares the counter with the loop above, so its callback brings 6 to 7.
    EXPECT_TRUE(host->hasVerify({}, [&] { ++plain; }));
    EXPECT_EQ(plain, 7);
    bool tip = false;
    host->showTips("hello", [&](bool ok) { tip = ok; });
    EXPECT_TRUE(tip);
    EXPECT_TRUE(engine::Debug::CaptureContains("editormgr showTips:  hello "));

    const Fennick::PlatformInfo info = host->getPlatformInfo();
    EXPECT_EQ(info.appid, "mvtnzoeqhrdjsyklui");
    EXPECT_EQ(info.name, "taptap");
    EXPECT_EQ(info.envVersionType, Fennick::PlatformEnvVersionType::Release);
    EXPECT_EQ(info.size, (std::array<int, 2>{375, 812}));
    EXPECT_TRUE(info.sysName.empty());
    EXPECT_TRUE(engine::Debug::CaptureContains("resolution1 width:375 height:812"));
    EXPECT_TRUE(host->getLaunchOptions().query.empty());
}

TEST_F(TapTapManager, WithTheVideoNetworkOffAVideoFindsNoAdAndTheFacadeSaysSo) {
    // Replaces the whole remote configuration, not just the switch, so it has to come before
    // anything else a test sets there.
    VideoNetwork(false);
    std::vector<Fennick::ShowVideoAdRes> steps;
    host->showVideoAd(std::string("ignored-id"),
                      [&](const Fennick::ShowVideoAdRes& res) { steps.push_back(res); });
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].adStep, 1);
    EXPECT_FALSE(steps[0].isSuc);
    EXPECT_EQ(steps[0].data, "当前没有广告!");

    std::vector<bool> watched;
    Fennick::SdkMgr::Instance()->playVideo(
        "", [&](bool ok) { watched.push_back(ok); }, nullptr);
    EXPECT_EQ(watched, std::vector<bool>{false});
    // Exactly one toast after both attempts: the host only reports the missing ad in its result,
    // and the facade turns that into the message.
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].message, "当前没有广告!");
    // A video that found no ad must not leave the facade marked as watching.
    EXPECT_FALSE(Fennick::SdkMgr::isWatchingAd);
}

TEST_F(TapTapManager, EndsOrRestartsAsTheDesktopDoes) {
    // A restart in place loads the loading scene again.
    int restarts = 0;
    // Registered before the restart so that the load it triggers is counted.
    engine::SceneManager::RegisterScene(LoadingSceneCtrl::kSceneName, [&] { ++restarts; });
    std::vector<int> codes;
    auto note = [&](int code, const std::optional<std::string>&) { codes.push_back(code); };
    host->killApplication(true, note);
    // The scene is loaded on a later frame, not inside killApplication.
    Frames(2);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(engine::Application::quitRequested());

    host->killApplication(false, note);
    // Both ways answer code 1, and the quit has answered before the player runs again.
    EXPECT_EQ(codes, (std::vector<int>{1, 1}));
    engine::RunOptions run;
    run.frames = 1000;
    engine::Player::Run(run);
    EXPECT_TRUE(engine::Application::quitRequested());
    // Without the quit the run would go on for its 1000 frames; a count below 100 shows that it
    // ended early.
    EXPECT_LT(engine::Time::frameCount(), 100);
}

TEST_F(TapTapManager, AnUnknownBridgeMethodLogsAndAnswersNothing) {
    int answers = 0;
    Tolvex::QerraSdkMgr::Instance()->QerraCallStatic(
        "openWebPage",
        {std::string("x"), Tolvex::Utils::CreateListener([&](const std::string&) { ++answers; })});
    // Bridge answers come on later frames, so zero answers means something only after some have
    // run.
    Frames(3);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(engine::Debug::CaptureContains("QerraSdkManager has no static method openWebPage"));
    // Guards the back() below, which is undefined on an empty list. The call is recorded even
    // though no method took it.
    ASSERT_FALSE(engine::JavaBridge::Calls().empty());
    EXPECT_EQ(engine::JavaBridge::Calls().back().method, "openWebPage");
}

}  // namespace
}  // namespace tap_tap_manager_test
