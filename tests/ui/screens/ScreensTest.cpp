// Screens through the screen manager: open, reopen and close order, asynchronous templates,
// clearing, the dialogs, toasts and the reward overlay at time scale 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/AssetsLoadConfig.h"
#include "core/TimerManager.h"
#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/Text.h"
#include "platform/Counter.h"
#include "support/AnalyticsLines.h"
#include "ui/RewardObject.h"
#include "ui/TipManager.h"
#include "ui/Tips.h"
#include "ui/UIBase.h"
#include "ui/UIMgr.h"
#include "ui/UI_GlobalMask.h"
#include "ui/UI_Message.h"
#include "ui/UI_Retry.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_Warn.h"

namespace {

// Shared ground for the suites below. Each test starts from freshly reset managers on a test
// canvas, opens real screens through mgr, lets frames or seconds pass, and then checks the
// manager's cache, TopUI and the canvas order.
class ScreensFixture : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIMgr::ResetForTests();
        TimerManager::ResetForTests();
        TipManager::ResetForTests();
        UI_Retry::ResetForTests();
        AssetsLoadConfig::ResetForTests();
        // Fetched after the resets, so the pointer is the manager this test really works with.
        mgr = UIMgr::Instance();
    }
    void TearDown() override {
        // A test may list asynchronous templates in the static config. Without this reset the list
        // would reach later tests in the same process and turn their immediate opens into delayed
        // ones.
        AssetsLoadConfig::ResetForTests();
        engine::SpawnPool::DestroyAll();
        ScreenTest::TearDown();
    }
    // Names of the canvas children in sibling order. Later siblings draw over earlier ones, so
    // back() is the screen in front.
    std::vector<std::string> CanvasOrder() {
        std::vector<std::string> out;
        for (engine::Transform* t : canvas()->children()) out.push_back(t->gameObject()->name());
        return out;
    }
    // Raises the click event directly, so the handlers run without any pointer input or raycast.
    void Press(engine::Button* b) { b->onClick().Invoke(); }
    ::UIMgr* mgr = nullptr;
};

}  // namespace

// Suites are named after the class under test; the real classes are reached with "::".
namespace screenstest {
// Inside this namespace the plain names mean these suites. UI_Warn and UI_GlobalMask have no suite
// here, so the tests write them without the prefix.
class UIMgr : public ScreensFixture {};
class UI_Message : public ScreensFixture {};
class UI_Retry : public ScreensFixture {};
class TipManager : public ScreensFixture {};
class UI_RewardPanel : public ScreensFixture {};
class UIBase : public ScreensFixture {};

TEST_F(UIMgr, OpensReopensLayersAndClosesByKey) {
    ::UI_Retry* retry = mgr->OpenUI<::UI_Retry>();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->Identity, "UI_Retry");
    UI_Warn* warn = mgr->OpenUI<UI_Warn>();
    ASSERT_NE(warn, nullptr);
    EXPECT_EQ(mgr->TopUI.get(), warn);
    EXPECT_EQ(mgr->OpenUI<::UI_Retry>(), retry) << "reopening re-uses the cached screen";
    EXPECT_EQ(CanvasOrder().back(), retry->gameObject()->name()) << "and brings it to the front";
    EXPECT_EQ(mgr->TopUI.get(), retry);
    // The cache is looked up by key, not by class, so a key held by a UI_Retry can't be opened as
    // a UI_Warn. The answer is null rather than a wrongly typed pointer.
    EXPECT_EQ(mgr->OpenUI<UI_Warn>("UI_Retry"), nullptr) << "a cached screen of another class";

    // A plain close only deactivates the screen and keeps it cached for the next open. Passing
    // true, as further down, also takes it out of the cache.
    mgr->CloseUI("UI_Retry");
    EXPECT_FALSE(retry->gameObject()->activeSelf());
    EXPECT_TRUE(mgr->ContainUI("UI_Retry"));
    EXPECT_EQ(mgr->TopUI.get(), warn);
    mgr->CloseUI("UI_Warn");
    // TopUI can therefore point at an inactive screen. Being non-null doesn't prove that something
    // is showing.
    EXPECT_EQ(mgr->TopUI.get(), warn) << "with every child inactive the top screen stays";

    mgr->CloseUI("UI_Retry", true);
    EXPECT_FALSE(mgr->ContainUI("UI_Retry"));
    mgr->DisposeUI<UI_Warn>();
    // Disposing only raises a flag. The unload waits for the frame, so several disposals in one
    // frame can share it.
    EXPECT_TRUE(mgr->disposeDirty);
    Frames(1);
    EXPECT_FALSE(mgr->disposeDirty) << "unused assets unloaded once after the updates";
    EXPECT_EQ(mgr->OpenUI<::UI_Retry>("UI_Missing"), nullptr);
}

// Builds a chain in which UI_Message is the parent of UI_Retry and UI_Retry the parent of UI_Warn.
// FindChild lists the descendants without the parent itself, and disposing the root takes all
// three out of the cache.
TEST_F(UIMgr, ChildScreensCloseDeepestFirst) {
    ASSERT_TRUE(mgr->OpenUI<::UI_Message>());
    ASSERT_TRUE(mgr->OpenUI2<::UI_Retry>("UI_Retry", "UI_Message"));
    ASSERT_TRUE(mgr->OpenUI2<UI_Warn>("UI_Warn", "UI_Retry"));
    EXPECT_EQ(mgr->FindChild("UI_Message"), (std::vector<std::string>{"UI_Warn", "UI_Retry"}));
    // A parent key that isn't open makes the creation fail instead of leaving an orphan screen.
    EXPECT_FALSE(mgr->CreateUI("UI_Retry", "UI_Nope", nullptr));
    mgr->DisposeUI("UI_Message");
    EXPECT_TRUE(mgr->UICaches.empty());
}

TEST_F(UIMgr, AnAsyncTemplateOpenedTwiceEndsWithOneScreen) {
    ::AssetsLoadConfig::jsonCfg =
        std::make_shared<JsonAssetsLoadConfig>(JsonAssetsLoadConfig{{"UI/UI_Retry"}, {}});
    // Both opens are asked for before the template arrives, so neither finds a cached screen. Each
    // caller must still get an answer, and the same one.
    std::vector<::UI_Retry*> answers;
    mgr->TryAsyncOpenUI<::UI_Retry>("", true, [&](::UI_Retry* r) { answers.push_back(r); });
    mgr->TryAsyncOpenUI<::UI_Retry>("", true, [&](::UI_Retry* r) { answers.push_back(r); });
    EXPECT_TRUE(answers.empty()) << "a listed template arrives on a later frame";
    Frames(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], answers[1]);
    // Equal pointers in the answers wouldn't reveal a leftover duplicate, so the canvas itself is
    // searched for UI_Retry components.
    int onCanvas = 0;
    for (engine::Transform* t : canvas()->children())
        onCanvas += t->gameObject()->GetComponent<::UI_Retry>() != nullptr;
    EXPECT_EQ(onCanvas, 1) << "the second copy is destroyed";

    // UI_Warn is not in the list set above, so it takes the immediate path through the same call.
    bool called = false;
    mgr->TryAsyncOpenUI<UI_Warn>("", true, [&](UI_Warn*) { called = true; });
    EXPECT_TRUE(called) << "an unlisted template calls back before the open returns";
}

TEST_F(UIMgr, ClearAllKeepsTheIgnoreListAndTheRewardPanelIsNeverTop) {
    // "Ref" the manager made with the canvas.
    engine::GameObject::Create("VersionPlatform", canvas());
    ::UI_Retry* retry = mgr->OpenUI<::UI_Retry>();
    mgr->OpenUI<::UI_RewardPanel>();
    // The reward panel was opened last, yet TopUI still names the screen opened before it.
    EXPECT_EQ(mgr->TopUI.get(), retry);
    mgr->ClearAllUI();
    EXPECT_TRUE(mgr->UICaches.empty());
    EXPECT_EQ(mgr->TopUI.get(), nullptr);
    // The cache and TopUI are empty at once, but the canvas is compared only after a frame, when
    // the destroyed screens have left it.
    Frames(1);
    EXPECT_EQ(CanvasOrder(), (std::vector<std::string>{"EventSystem", "Ref", "VersionPlatform"}));
}

// Blocking is a plain on/off switch: two blocks are undone by one release. Code that nests blocks
// can't rely on the outer one still holding after the inner one is released.
TEST_F(UIMgr, TouchBlockIsNotCounted) {
    auto* raycaster = root.canvas->GetComponent<engine::GraphicRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    mgr->SetBlockTouch(true);
    mgr->SetBlockTouch(true);
    EXPECT_FALSE(raycaster->enabled());
    mgr->SetBlockTouch(false);
    EXPECT_TRUE(raycaster->enabled());
}

// Each showing of a screen reports its page, but only for the pages the analytics list names.
TEST_F(UIMgr, ShowingAScreenReportsItsListedPage) {
    // The page list is static and not among the fixture's resets, so the test keeps a copy to put
    // back.
    const std::vector<std::string> savedPages = ::Counter::pages;
    ::Counter::pages = {"UI_Retry"};
    testsupport::AnalyticsLines();
    // Drops the lines reported so far, so that only the opens below are counted.
    engine::AnalyticsSdk::ClearLinesForTests();
    ::UI_Retry* retry = mgr->OpenUI<::UI_Retry>();
    ASSERT_NE(retry, nullptr);
    mgr->OpenUI<::UI_Message>();
    mgr->CloseUI("UI_Retry", false);
    mgr->OpenUI<::UI_Retry>();
    // Three opens give two events: UI_Message isn't listed, and UI_Retry reports again when it
    // comes back from the cache.
    std::vector<std::string> events;
    for (const auto& e : testsupport::AnalyticsLines()) events.push_back(e.eventId + " " + e.data);
    EXPECT_EQ(events, (std::vector<std::string>{R"(page_show {"page_type":"UI_Retry"})",
                                                R"(page_show {"page_type":"UI_Retry"})"}));
    ::Counter::pages = savedPages;
}

// In these rows autoClose alone decides whether the box survives a press, while ignoreClose takes
// away the ways to cancel. Confirm answers true and close answers false.
TEST_F(UI_Message, AutoCloseAndIgnoreCloseCombinations) {
    struct Case {
        bool ignoreClose, autoClose, pressConfirm;
        std::vector<bool> answers;
        bool staysOpen;
    };
    const Case cases[] = {
        {true, true, true, {true}, false},
        {true, false, true, {true}, true},
        {false, true, false, {false}, false},
        {false, false, true, {true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ignoreClose << c.autoClose << c.pressConfirm);
        std::vector<bool> answers;
        ::UI_Message::Show(
            "你好", [&](bool ok) { answers.push_back(ok); }, c.ignoreClose, "", c.autoClose);
        auto* box = mgr->FindUI<::UI_Message>();
        ASSERT_NE(box, nullptr);
        // ignoreClose hides the close button, and also disables the PopupsClose button, which
        // would otherwise be a second way out.
        EXPECT_EQ(box->btnClose->gameObject()->activeSelf(), !c.ignoreClose);
        EXPECT_EQ(box->PopupsClose->GetComponent<engine::Button>()->interactable(), !c.ignoreClose);
        Press(c.pressConfirm ? box->btnConfirm.get() : box->btnClose.get());
        EXPECT_EQ(answers, c.answers);
        // An automatic close removes the box from the cache, unlike the manager's plain close,
        // which only hides a screen.
        EXPECT_EQ(mgr->ContainUI("UI_Message"), c.staysOpen);
        if (c.staysOpen) {
            // Removing the surviving box makes the next row start with a new one instead of a
            // reused one. It also shows that closing through the manager doesn't call the callback
            // again.
            mgr->CloseUI("UI_Message", true);
            EXPECT_EQ(answers, c.answers) << "a later close reports nothing";
        }
        Frames(1);
    }
}

// There is one message box, and a second Show takes it over. The first callback is dropped without
// an answer, whereas UI_Retry tells its replaced caller false.
TEST_F(UI_Message, ASecondShowReplacesTextAndCallbackAndGivesWay) {
    int first = 0, second = 0;
    ::UI_Message::Show("一", [&](bool) { ++first; });
    Shot("message");
    ::UI_Message::Show(
        "二", [&](bool) { ++second; }, true, "好的");
    auto* box = mgr->FindUI<::UI_Message>();
    EXPECT_EQ(box->tvMessage->text(), "二");
    EXPECT_EQ(box->btnConfirm->GetComponentInChildren<engine::Text>()->text(), "好的");
    mgr->OpenUI<::UI_Retry>();
    ::TipManager::ShowNotification("toast");
    Frames(1);
    // The box becomes the very first canvas child, behind everything else, but its confirm button
    // still answers the second caller.
    EXPECT_EQ(canvas()->GetChild(0), box->transform()) << "a screen opened over the box pushes it back";
    Press(box->btnConfirm.get());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(UI_Retry, ShowsThePathAndAnswersTheReplacedCallerFalse) {
    std::vector<std::string> answers;
    ::UI_Retry::Show("http://127.0.0.1/savedata/pull_v2",
                     [&](bool ok) { answers.push_back(ok ? "a+" : "a-"); });
    // Only the last path segment is shown, with its slash: ".../savedata/pull_v2" gives
    // "/pull_v2".
    EXPECT_EQ(::UI_Retry::Text(), "/pull_v2");
    Shot("retry");
    ::UI_Retry::Show("http://127.0.0.1/x/echo", [&](bool ok) { answers.push_back(ok ? "b+" : "b-"); });
    // The replaced caller gets its answer during the second Show, before anyone presses a button,
    // so no request is left waiting.
    EXPECT_EQ(answers, std::vector<std::string>{"a-"});
    EXPECT_EQ(::UI_Retry::Text(), "/echo");
    ::UI_Retry::ClickRetry();
    EXPECT_EQ(answers, (std::vector<std::string>{"a-", "b+"}));
    EXPECT_FALSE(::UI_Retry::IsOpen());
    // The count goes up for each Show, including the one that took over an open screen.
    EXPECT_EQ(::UI_Retry::OpenCount(), 2);
}

TEST_F(UI_Retry, TheWarningFreezesTimeStaysInFrontAndEndsOnRealTime) {
    UI_Warn::Open();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    auto* warn = mgr->FindUI<UI_Warn>();
    ASSERT_NE(warn, nullptr);
    EXPECT_NE(warn->tvID->text().find("ID: "), std::string::npos);
    mgr->OpenUI<::UI_Message>();
    Frames(2);
    // UI_Message was opened later and would normally be on top. Within two frames the warning has
    // become the top screen again.
    EXPECT_EQ(mgr->TopUI.get(), warn);
    Shot("warn");
    // Opening the warning stopped the global time scale, so the test sets it running again.
    engine::Time::timeScale(1);
}

TEST_F(TipManager, ToastsStackInTheOverlayAndGoOnRealTime) {
    engine::Time::timeScale(0);
    for (const char* m : {"一", "二", "三"}) ::TipManager::ShowNotification(m);
    // The test never opens the reward panel itself; showing a toast brings it up as the toasts'
    // parent.
    auto* panel = mgr->FindUI<::UI_RewardPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(engine::SpawnPool::CountSpawned("Tip"), 3);
    // The newest toast is the last child, so it draws over the older ones.
    EXPECT_EQ(panel->transform()
                  ->GetChild(panel->transform()->childCount() - 1)
                  ->gameObject()
                  ->GetComponent<Tips>()
                  ->message->text(),
              "三");
    Seconds(1);
    Shot("toast");
    Seconds(2);
    // Inactive children are included in the search, so zero means the toasts are gone and not
    // merely hidden.
    EXPECT_EQ(panel->GetComponentsInChildren<Tips>(true).size(), 0u) << "destroyed while game time is frozen";
    engine::Time::timeScale(1);
}

TEST_F(UI_RewardPanel, FlightsFinishAtTimeScaleZeroAndReleaseTheBlocker) {
    auto* start = Box("Start", canvas(), {-200, -300}, {50, 50});
    auto* target = Box("Target", canvas(), {200, 500}, {50, 50});
    engine::Time::timeScale(0);
    ::UI_RewardPanel::ShowLoading(true);
    EXPECT_TRUE(::UI_RewardPanel::IsLoading());
    Shot("reward_panel");
    int finished = 0;
    ::UI_RewardPanel::ShowRewardEffects(
        start, start->transform(), target->transform(), 3, [&] { ++finished; }, 1, 0.2f, true, "");
    // Clicks are blocked from the moment the flights are asked for, before any frame has run.
    EXPECT_TRUE(::UI_RewardPanel::IsBlockingClicks());
    Seconds(2.5);
    // Three icons fly, but the callback runs once for the whole group.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(::UI_RewardPanel::IsBlockingClicks());
    ::UI_RewardPanel::HideLoading();
    EXPECT_FALSE(::UI_RewardPanel::IsLoading());
    engine::Time::timeScale(1);
}

TEST_F(UI_RewardPanel, EveryKindOfPooledIconFliesFromItsOwnPool) {
    auto* start = Box("Start", canvas(), {-200, -300}, {50, 50});
    auto* target = Box("Target", canvas(), {200, 500}, {50, 50});
    // The loop relies on the enumerators running from 0 without gaps up to AlogyRelic. A kind
    // added after that one would not be tested here.
    for (int k = 0; k <= static_cast<int>(RewardObject::AlogyRelic); ++k) {
        const auto kind = static_cast<RewardObject>(k);
        int finished = 0;
        ::UI_RewardPanel::ShowRewardEffects(
            kind, start->transform(), target->transform(), 3, [&] { ++finished; }, 1, true);
        Frames(2);
        EXPECT_EQ(engine::SpawnPool::CountSpawned(PoolName(kind)), 3) << PoolName(kind);
        Seconds(2);
        EXPECT_EQ(finished, 1) << PoolName(kind);
        EXPECT_EQ(engine::SpawnPool::CountSpawned(PoolName(kind)), 0) << "the icons went back";
        // Three available icons show that they were returned for reuse and not destroyed.
        EXPECT_EQ(engine::SpawnPool::CountAvailable(PoolName(kind)), 3);
    }
    // A problem that is only logged could leave the counts right, so the captured log must hold no
    // error either.
    for (const engine::LogEntry& e : engine::Debug::Captured())
        EXPECT_NE(e.type, engine::LogType::Error) << e.message;
}

// Like the touch block, the mask isn't counted: the first close removes it however often it was
// shown.
TEST_F(UI_RewardPanel, OneCloseMaskEndsTwoShows) {
    UI_GlobalMask::ShowMask();
    UI_GlobalMask::ShowMask();
    UI_GlobalMask::CloseMask();
    EXPECT_FALSE(mgr->ContainUI("UI_GlobalMask"));
}

TEST_F(UIBase, ATaggedButtonPulsesOnPressOnceTheScreenHasShownASecond) {
    auto* screen = Box("Screen", canvas(), {0, 0}, {1080, 1920});
    // The component is added by hand, outside the manager, so the test must call OnView itself to
    // start the one-second timer.
    auto* base = screen->AddComponent<::UIBase>();
    auto* tagged = Box("Tagged", screen->transform(), {-300, 0}, {200, 120});
    tagged->tag("ClickEffect");
    int taggedClicks = 0;
    tagged->AddComponent<engine::Button>()->onClick().AddListener([&] { ++taggedClicks; });
    auto* plain = Box("Plain", screen->transform(), {300, 0}, {200, 120});
    plain->AddComponent<engine::Button>();
    const engine::Vector3 one(1, 1, 1);
    auto scaleOf = [](engine::GameObject* go) { return go->transform()->localScale(); };

    base->OnView();
    Click(tagged);
    Frames(3);
    EXPECT_EQ(scaleOf(tagged), one) << "before the timer the buttons have no pulse";
    Seconds(1.1);
    // Two buttons sit under the screen, but only the one tagged "ClickEffect" gets an effect.
    ASSERT_EQ(base->btnEffects.size(), 1u);

    Click(tagged);
    Frames(3);
    // One click came before the effect existed and one after, so the pulse neither swallows nor
    // doubles clicks.
    EXPECT_EQ(taggedClicks, 2);
    EXPECT_GT(scaleOf(tagged).x, 1.0f) << "the press squashes the button";
    EXPECT_LT(scaleOf(tagged).y, 1.0f);
    Click(plain);
    Frames(3);
    EXPECT_EQ(scaleOf(plain), one) << "an untagged button does not pulse";
    Seconds(0.5);
    EXPECT_EQ(scaleOf(tagged), one) << "the pulse ends at the button's own size";
}

}  // namespace screenstest
