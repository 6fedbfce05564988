// The maintenance poll against a test devserver whose notice answers the tests script.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "boot/MaintenanceMgr.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/TaskCoroutineManager.h"
#include "core/TweenMgr.h"
#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "net/Http.h"
#include "net/HttpOperate.h"
#include "platform/SdkMgr.h"
#include "support/DevServerFixture.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace maintenancetest {

// Tests script the answer and count requests on this same route, so Hits(kNotice) tells whether a
// poll went out.
constexpr const char* kNotice = "mail/game/announcement/category/maintenance";

// The fixture carries the name of the class under test, so inside this namespace the component has
// to be written ::MaintenanceMgr.
class MaintenanceMgr : public testsupport::DevServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
    void SetUp() override {
        DevServerFixture::SetUp();
        Reset();
        engine::Screen::SetResolution(1080, 1920);
        root = engine::UiRoot::Create();
        // Set after Reset(), which also resets HttpOperate, and before the component exists, so
        // its first request already goes to the test server.
        HttpOperate::operateUrl = BaseUrl() + "/mail/";
        mgr = engine::GameObject::Create("MaintenanceMgr")->AddComponent<::MaintenanceMgr>();
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        // A notice leaves the global time scale at 0; without this the next test would start with
        // game time standing still.
        engine::Time::timeScale(1);
        Reset();
        DevServerFixture::TearDown();
    }
    static void Reset() {
        ::MaintenanceMgr::ResetForTests();
        HttpOperate::ResetForTests();
        ::UIMgr::ResetForTests();
        Fennick::SdkMgr::ResetForTests();
        Http::SetIsNotNet(false);
        PlayerPrefsExtend::ResetForTests();
        Fennick::TaskCoroutineManager::ResetForTests();
        Fennick::LogMgr::ResetForTests();
    }
    // Game time runs on; a request that went out is answered before this returns.
    void GameSeconds(double s) {
        Seconds(s);
        testsupport::Settle();
    }
    void ScriptNotice(const std::string& content) {
        // The answer is dumped to text and sent as a raw body. A backslash in content is escaped
        // by dump(), so the client receives the same two characters, backslash and n, that the
        // test wrote.
        nlohmann::ordered_json notice = {
            {"title", "维护"}, {"content", content}, {"effective_date", 1}, {"expiration_date", 2}};
        Script(kNotice,
               nlohmann::ordered_json::array(
                   {{{"raw", nlohmann::ordered_json{{"code", 0}, {"msg", ""}, {"res", notice}}.dump()}}}));
    }

    engine::UiRoot root;
    ::MaintenanceMgr* mgr = nullptr;
};

TEST_F(MaintenanceMgr, AsksAPeriodAfterTheFirstStampThenEveryPeriod) {
    // The waits bracket a period of about a minute: at 59 s there is no request, at 61 s one, at
    // 116 s still one and at 122 s the second.
    GameSeconds(59);
    EXPECT_EQ(Hits(kNotice), 0);
    GameSeconds(2);
    EXPECT_EQ(Hits(kNotice), 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("AutoCheckMaintenanceInfo"));
    GameSeconds(55);
    EXPECT_EQ(Hits(kNotice), 1);
    GameSeconds(6);
    EXPECT_EQ(Hits(kNotice), 2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "no notice";
}

TEST_F(MaintenanceMgr, ANoticeFreezesTheGameAndEndsItAfterFiveSecondsOfRealTime) {
    Fennick::SdkMgr::Instance()->init(nullptr);  // the desktop host answers killApplication
    ScriptNotice("服务器维护中\\n请稍后再来");
    bool entered = false;
    // Called directly, so the test need not wait for the first poll to come due.
    mgr->CheckMaintenanceInfo([&](bool on) { entered = on; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return entered; }));
    UI_Message* box = ::UIMgr::Instance()->FindUI<UI_Message>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->tvMessage->text(), "服务器维护中\n请稍后再来");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Http::IsNotNet());
    EXPECT_TRUE(PlayerPrefsExtend::isNotSetData());

    // Counted after the notice arrived, so the last check measures later polls alone.
    int before = Hits(kNotice);
    // Game time is frozen here, so the countdown can only advance on real time: 4.5 s is short of
    // the five seconds, 5.5 s is past them.
    Seconds(4.5);
    EXPECT_FALSE(engine::Application::quitRequested());
    Seconds(1);
    EXPECT_TRUE(engine::Application::quitRequested()) << "killApplication(false) ends the desktop program";
    // Game time runs again, so a stopped clock cannot be the reason that no request follows in 130
    // s, which is more than two periods.
    engine::Time::timeScale(1);
    GameSeconds(130);
    EXPECT_EQ(Hits(kNotice), before) << "no request once in maintenance";

    testsupport::Shot(*runtime, "MaintenanceMgr_notice");
}

TEST_F(MaintenanceMgr, AFailedAnswerIsLoggedAndPollingGoesOn) {
    Script(kNotice, nlohmann::ordered_json::array({{{"status", 500}, {"raw", "down"}}}));
    GameSeconds(61);
    EXPECT_EQ(Hits(kNotice), 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("维护接口出错", engine::LogType::Error));
    GameSeconds(61);
    EXPECT_EQ(Hits(kNotice), 2);
    // A failed request must not count as maintenance, which would switch this flag on.
    EXPECT_FALSE(Http::IsNotNet());
}

TEST(MaintenanceInfo, AnAnswerWithoutResIsNoNotice) {
    EXPECT_FALSE(::MaintenanceMgr::ParseAnswer(R"({"code":0,"msg":"","res":null})"));
    EXPECT_FALSE(::MaintenanceMgr::ParseAnswer(R"({"code":0})"));
    EXPECT_FALSE(::MaintenanceMgr::ParseAnswer("not json"));
    // In the raw literal, \\n is the JSON escape for a backslash and an n; ParseAnswer turns that
    // pair into a real line break. The missing expiration_date does not make the answer invalid.
    auto info =
        ::MaintenanceMgr::ParseAnswer(R"({"res":{"title":"t","content":"a\\nb\\nc","effective_date":5}})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->content, "a\nb\nc");
    EXPECT_EQ(info->effective_date, 5);
}

}  // namespace maintenancetest
