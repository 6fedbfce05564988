/*
 * Calls the editor host directly and checks the codes, texts and log lines it answers with. Most
 * answers arrive inside the call, so the tests read their captured variables straight after it,
 * while the show after navigation, reportScene and the restart need Seconds or Frames first.
 * Launch options draw on state outside the editor object: the login record in SdkMgr and the
 * IsTest flag of DirectOutcomeManager. A test therefore sets these before it asks for the options.
 */
#include "platform/EditorManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/LoadingSceneCtrl.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Clipboard.h"
#include "platform/host/PlatformFixture.h"

namespace platformtest {
namespace {

class EditorManager : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The base SetUp resets AppSecrets, so the id has to be set after it or login would find
        // none.
        AppSecrets::Set("DesktopOpenId", "desk-open-id");
    }
    Fennick::EditorManager editor;
};

TEST_F(EditorManager, LogsInAnAdultWhoseOpenIdEndsInTheEditorSuffixOnce) {
    std::optional<Fennick::LoginInfo> got;
    editor.login({}, [&](const std::optional<Fennick::LoginInfo>& info) { got = info; });
    // Login answers before it returns. The ASSERT stops the test here because the lines below
    // dereference the record.
    ASSERT_TRUE(got);
    EXPECT_EQ(got->openId, "desk-open-id_editor_1");
    EXPECT_TRUE(got->isAdult);
    EXPECT_TRUE(got->originalOpenId.empty());
    EXPECT_TRUE(got->code.empty());

    Fennick::PlatformInfo info = editor.getPlatformInfo();
    EXPECT_EQ(info.appid, "mvtnzoeqhrdjsyklui");
    EXPECT_EQ(info.name, "editor");
    EXPECT_EQ(info.envVersionType, Fennick::PlatformEnvVersionType::Develop);
    EXPECT_EQ(info.size, (std::array<int, 2>{375, 812}));
    EXPECT_FALSE(info.sysName.empty());  // the host's own system name: not taken for iOS
    EXPECT_TRUE(engine::Debug::CaptureContains("resolution1 width:375 height:812"));
}

TEST_F(EditorManager, LaunchOptionsCarryTheInvitationAndInTestModeTheFeedEntry) {
    // The invitation embeds this open id, so it must be in SdkMgr before the first
    // getLaunchOptions call.
    Fennick::SdkMgr::Instance()->loginInfo.emplace().openId = "me_editor_1mvtnzoeqhrdjsyklui";
    const std::string invite =
        R"({"openId":"me_editor_1mvtnzoeqhrdjsyklui","type":"InviteFriend","data":null})";
    // The invitation is a JSON text carried as a string value inside the query. Dumping it once
    // more adds the quotes and escapes that this nesting needs.
    EXPECT_EQ(engine::ToJson(editor.getLaunchOptions()),
              R"({"scene":"","query":{"InviteFriend":)" + nlohmann::json(invite).dump() + "}}");

    // Test mode fills in the scene and adds two feed keys; feed_game_scene reads "0" until a feed
    // request has named a scene.
    DirectOutcomeManager::Instance()->IsTest = true;
    EXPECT_EQ(engine::ToJson(editor.getLaunchOptions()),
              R"({"scene":"013041","query":{"InviteFriend":)" + nlohmann::json(invite).dump() +
                  R"(,"feed_game_scene":"0","feed_game_extra":"[\"1\"]"}})");
    Fennick::RequestFeedSubscribeData request;
    request.Type = "play";
    // The editor remembers the scene of the last request, so the number 7 comes back as the text
    // "7". The null callback is accepted.
    request.Scene = 7;
    editor.requestFeedSubscribe(request, nullptr);
    EXPECT_EQ(editor.getLaunchOptions().query["feed_game_scene"], "7");
}

TEST_F(EditorManager, NavigationCountsAsFromTheSidebarAndShowsTwoRealSecondsLater) {
    std::vector<std::string> shown;
    editor.onShow([&](const std::string& json) { shown.push_back(json); });
    engine::Time::timeScale(0);  // the delay runs on real time
    std::vector<int> codes;
    editor.navigateToScene("sidebar", [&](int code, const std::optional<std::string>& text) {
        codes.push_back(code);
        EXPECT_FALSE(text);
    });
    // The sidebar flag and code 1 are there as soon as the call returns; just the show event
    // waits.
    EXPECT_TRUE(editor.getIsFromSidebar());
    EXPECT_EQ(codes, std::vector<int>{1});
    // 1.9 s and then 0.2 s more bracket the two seconds: nothing at 1.9, one event by 2.1.
    Seconds(1.9);
    EXPECT_TRUE(shown.empty());
    Seconds(0.2);
    const std::string launch =
        R"({"query":{},"refererInfo":{},"scene":"021036","launchFrom":"homepage","location":"sidebar_card"})";
    EXPECT_EQ(shown, std::vector<std::string>{launch});
    EXPECT_TRUE(engine::Debug::CaptureContains("OnShowOneParam-->$" + launch));
}

TEST_F(EditorManager, FeedSubscriptionsSucceedAboutFourTimesInFiveAndTheCheckRepeatsTheLast) {
    // The fixed seed makes the count repeatable. At a chance of 0.8, 1000 tries give about 800
    // successes with a deviation near 13, so 750 to 850 is a wide margin.
    engine::Random::InitState(2024);
    int successes = 0;
    for (int i = 0; i < 1000; ++i) {
        // The two start values differ, so a callback that does not run makes the comparison below
        // fail.
        int requested = -1, checked = -2;
        editor.requestFeedSubscribe({},
                                    [&](int code, const std::optional<std::string>&) { requested = code; });
        editor.checkFeedSubscribe({}, [&](int code, const std::optional<std::string>&) { checked = code; });
        ASSERT_EQ(requested, checked);
        // Adding the code counts successes because a success is 1 and a failure 0.
        successes += requested;
    }
    EXPECT_GT(successes, 750);
    EXPECT_LT(successes, 850);
}

TEST_F(EditorManager, FixedAnswers) {
    std::vector<std::string> heard;
    auto code = [&](const char* what) {
        // The label is captured by value since the parameter is gone once the helper returns;
        // heard outlives the callbacks and is taken by reference.
        return [&heard, what](int c, const std::optional<std::string>& t) {
            heard.push_back(std::string(what) + " " + std::to_string(c) + " " + t.value_or("none"));
        };
    };
    editor.isShortcutExist(code("exists"));
    editor.createShortcut(code("create"));
    editor.isShortcutExist(code("exists"));
    editor.checkCanNavigateScene("s", code("canNavigate"));
    // The second field picks the answer: 0 gives a JSON map with "accept" for each id, 1 gives
    // code 1 without text, and 2 is not answered, so the expected list goes from subscribe1
    // straight to clear.
    editor.requestSubscribe({{"t1", "t2"}, 0}, code("subscribe0"));
    editor.requestSubscribe({{"t1"}, 1}, code("subscribe1"));
    editor.requestSubscribe({{"t1"}, 2}, code("subscribe2"));
    editor.clearCache(code("clear"));
    editor.showVideoAd(std::string("ad"), [&](const Fennick::ShowVideoAdRes& res) {
        heard.push_back("video " + engine::ToJson(res));
    });
    editor.showTips("hello", [&](bool ok) { heard.push_back(ok ? "tips true" : "tips false"); });
    editor.getUserInfo(
        [&](const Fennick::PlatformUserInfo& user) { heard.push_back("user " + user.nickName); });
    EXPECT_TRUE(editor.hasVerify({}, [&] { heard.push_back("verify"); }));
    editor.shark(3, [&] { heard.push_back("shark"); });
    editor.setClipboardData("copied", [&](int c) { heard.push_back("clipboard " + std::to_string(c)); });
    // Comparing the whole list also checks the order and that no callback ran twice.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "exists 0 none", "create 1 none", "exists 1 none", "canNavigate 1 True",
                         R"(subscribe0 1 {"t1":"accept","t2":"accept"})", "subscribe1 1 none", "clear 1 none",
                         R"(video {"adStep":3,"isSuc":true,"data":""})", "tips true", "user editor_1",
                         "verify", "shark", "clipboard 1"}));
    EXPECT_EQ(engine::Clipboard::GetText(), "copied");
    EXPECT_TRUE(engine::Debug::CaptureContains("震动 args:,  3"));
    EXPECT_TRUE(engine::Debug::CaptureContains("editormgr showTips:  hello "));
    EXPECT_TRUE(engine::Debug::CaptureContains("清理资源完成"));

    heard.clear();
    editor.reportScene("s", code("report"));
    EXPECT_TRUE(engine::Debug::CaptureContains("ReportScene:00000"));
    Seconds(0.9);
    EXPECT_TRUE(heard.empty());
    Seconds(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"report 1 none"});
}

TEST_F(EditorManager, KillEndsTheProgramOrRestartsItInPlace) {
    // A restart in place loads the loading scene again.
    int restarts = 0;
    engine::SceneManager::RegisterScene(LoadingSceneCtrl::kSceneName, [&] { ++restarts; });
    int answered = 0;
    editor.killApplication(true, [&](int code, const std::optional<std::string>&) { answered += code; });
    EXPECT_EQ(answered, 1);
    // The callback has already answered, but the scene load needs frames to happen.
    Frames(2);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(engine::Application::quitRequested());

    editor.killApplication(false, nullptr);
    engine::RunOptions options;
    // The frame limit ends the run even if the quit is ignored; a count below 100 then shows that
    // the quit stopped it.
    options.frames = 1000;
    engine::Player::Run(options);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_LT(engine::Time::frameCount(), 100);
}

}  // namespace
}  // namespace platformtest
