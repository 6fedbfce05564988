/*
 * Drives the debug console through its static entry point, its log callback and its GUI pass,
 * without real input. A test starts the console, feeds entries straight into the callback and runs
 * passes that name the buttons clicked; a click changes state during its own pass, so the
 * following pass is the one that shows the result. The console, SDK manager, log manager and log
 * flag are shared by the whole process, which is why the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include "core/LogMgr.h"
#include "engine/render/ScreenTestSupport.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "ui/DebugConsole.h"
#include "ui/DebugGui.h"
#include "ui/DebugGuiView.h"

namespace debug_console_test {

namespace {

// Inside this namespace the plain name means the fixture, so the tested class has to be written
// with a leading "::".
class DebugConsole : public uitest::ScreenTest {
protected:
    void TearDown() override {
        Fennick::SdkMgr::ResetForTests();
        ::DebugConsole::ResetForTests();
        Fennick::LogMgr::ResetForTests();
        // The flag is a plain static that StartDebugConsole can turn on, so it is put back by hand
        // or it would leak into the next test.
        Fennick::AppCfg::isLog = false;
        UiTest::TearDown();
    }
    // One GUI pass with the given buttons clicked.
    void Pass(::DebugConsole* c, std::set<std::string> clicks = {}) {
        gui.NewPass();
        // The set is replaced on each pass, so a click lasts one pass, while held buttons stay
        // until the test clears them.
        gui.pressed = std::move(clicks);
        c->DrawGUI(gui);
    }
    DebugGui gui;
};

TEST_F(DebugConsole, StartSetsLogLevelFromRemote) {
    // Only remote level 1 opens full logging (level 0); both its neighbours, 0 and 2, give level 3
    // with the flag off.
    for (auto [remote, level] : {std::pair{1, 0}, std::pair{0, 3}, std::pair{2, 3}}) {
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().debugLogLevel = remote;
        ::DebugConsole::StartDebugConsole(true);
        EXPECT_EQ(Fennick::LogMgr::logLevel(), level) << remote;
        EXPECT_EQ(Fennick::AppCfg::isLog, remote == 1);
        EXPECT_TRUE(::DebugConsole::Instance()->onlyError);
    }
}

TEST_F(DebugConsole, CaptureFiltersAndColours) {
    ::DebugConsole::StartDebugConsole(true);
    auto* c = ::DebugConsole::Instance();
    c->onLogRecieve("careful", "", ::DebugConsole::Warning);
    c->onLogRecieve("hello", "", ::DebugConsole::Log);
    EXPECT_TRUE(c->logInfos.empty());
    // With onlyError still set, the warning and the log above were dropped, but an exception
    // passes.
    c->onLogRecieve("boom", "at X", ::DebugConsole::Exception);
    ASSERT_EQ(c->logInfos.size(), 1u);
    EXPECT_EQ(c->logInfos[0].color, (engine::Color{1, 0, 0, 1}));
    c->onlyError = false;
    c->onLogRecieve("careful", "", ::DebugConsole::Warning);
    c->onLogRecieve("hello", "", ::DebugConsole::Log);
    ASSERT_EQ(c->logInfos.size(), 3u);
    EXPECT_EQ(c->logInfos[1].color, (engine::Color{1, 0.92157f, 0.015686f, 1}));
    EXPECT_EQ(c->logInfos[2].color, c->grey_color);
    EXPECT_NE(c->logInfos[1].uid, c->logInfos[2].uid);
    // Same second, same time text.
    std::string a = c->logInfos[1].conditionStr(), b = c->logInfos[2].conditionStr();
    EXPECT_EQ(a.substr(0, 12), b.substr(0, 12));
    // The time text fills 10 characters and two spaces follow, so the message starts at index 12.
    EXPECT_EQ(b.substr(10), "  hello");
}

TEST_F(DebugConsole, ViewSelectsClearsAndWatchesRoots) {
    ::DebugConsole::StartDebugConsole(false);
    auto* c = ::DebugConsole::Instance();
    // Started with false, the console keeps plain logs too, so the second entry is at index 1
    // below.
    c->onLogRecieve("first", "trace one", ::DebugConsole::Log);
    c->onLogRecieve("second", "trace two", ::DebugConsole::Error);
    Pass(c);
    EXPECT_EQ(gui.Texts(), (std::vector<std::string>{"Show Console"}));
    Pass(c, {"Show Console"});
    EXPECT_TRUE(c->showGUI);
    Pass(c);
    EXPECT_NE(gui.Find("Console: (Debug Console v2.0)"), nullptr);
    EXPECT_NE(gui.Find("<color=#ff0000>FPS: 0</color> | <color=#00ff00>TexMem: 0.0MB</color> | "
                       "<color=#0000ff>MaxTexMem: 0.0MB</color>"),
              nullptr);
    std::string second = c->logInfos[1].conditionStr();
    // A row's button is labelled with the entry's whole text, so that text is the click that
    // selects it.
    Pass(c, {second});
    Pass(c);
    EXPECT_EQ(gui.Find(second)->color, c->blue_color);
    EXPECT_NE(gui.Find("trace two"), nullptr);

    // Scroll buttons act while held.
    gui.held = {"Down"};
    Pass(c);
    Pass(c);
    gui.held.clear();
    EXPECT_GT(c->logScrollPos.y, 0);

    auto* root = engine::GameObject::Create("Watched");
    engine::GameObject::Create("On", root->transform());
    engine::GameObject::Create("Off", root->transform())->SetActive(false);
    ::DebugConsole::SetDrawHierachy("Watched");
    ::DebugConsole::SetDrawHierachy("Watched");
    ::DebugConsole::SetDrawHierachy("Nobody");
    // The repeated name is stored once, and a name without a matching object is still kept.
    EXPECT_EQ(c->drawHierachies.size(), 2u);
    Pass(c, {"Nobody"});
    Pass(c);
    EXPECT_EQ(gui.Find("On"), nullptr);
    Pass(c, {"Watched"});
    Pass(c);
    ASSERT_NE(gui.Find("Off"), nullptr);
    EXPECT_EQ(gui.Find("Off")->color, c->grey_color);
    EXPECT_EQ(gui.Find("On")->color, (engine::Color{1, 1, 1, 1}));

    auto* panel = Box("ConsolePanel", canvas(), {0, 0}, {1080, 1920});
    panel->GetComponent<engine::Image>()->color({0, 0, 0, 1});
    auto* panelRect = panel->transformAs<engine::RectTransform>();
    // Anchors on opposite corners with a zero sizeDelta make the panel fill its parent.
    panelRect->anchorMin({0, 0});
    panelRect->anchorMax({1, 1});
    panelRect->sizeDelta({0, 0});
    EXPECT_GT(DebugGuiView::Build(gui, panel->transform()), 400);
    Shot("DebugConsole_expanded");
    engine::Object::DestroyImmediate(panel);

    Pass(c, {"Clear Console"});
    EXPECT_TRUE(c->logInfos.empty());
    // The row selected earlier must go with the list, or the view would keep showing a cleared
    // entry.
    EXPECT_FALSE(c->curInfo);
    Pass(c, {"Close Console"});
    EXPECT_EQ(::DebugConsole::HeldInstance(), nullptr);
}

TEST_F(DebugConsole, FpsCountsFramesPerRealSecond) {
    ::DebugConsole::StartDebugConsole(false);
    auto* c = ::DebugConsole::Instance();
    Frames(1);  // started
    // 70 frames last about 1.17 s, enough to complete one counted second; the bounds allow one
    // frame either way at its edge.
    Frames(70, 1.0 / 60);
    EXPECT_GE(c->FPS(), 59);
    EXPECT_LE(c->FPS(), 61);
}

}  // namespace

}  // namespace debug_console_test
