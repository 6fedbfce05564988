// The miracle plot: the table read, the screen typing each paragraph over 1 s and staying 5 s or
// until a press after the typing, the watched list and the callback at the end.
#include <gtest/gtest.h>

#include <string>

#include "../EconomyFixture.h"
#include "core/TimerManager_New.h"
#include "economy/PlotData.h"
#include "economy/PlotManager.h"
#include "economy/UI_Plot.h"
#include "engine/core/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace plot_test {

// Drives the real screen by advancing frames and time. The managers and timers are reset on both
// sides of a test, so a timer left from one plot can't end the next.
class PlotFixture : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Screen::SetResolution(750, 1334);
        ui = engine::UiRoot::Create();
        root->PlotData = std::make_shared<::PlotData>();
        ::PlotManager::ResetForTests();
        TimerManager_New::ResetForTests();
    }
    void TearDown() override {
        ::PlotManager::ResetForTests();
        TimerManager_New::ResetForTests();
        EconomyTest::TearDown();
    }
    ::UI_Plot* Screen() { return UIMgr::Instance()->FindUI<::UI_Plot>(); }
    // Closed means either that no screen is found or that its object is inactive.
    bool Open() {
        ::UI_Plot* s = Screen();
        return s && s->gameObject()->activeInHierarchy();
    }
    // Shows the plot and waits for the screen to open.
    void Show(const std::string& id, bool review = false) {
        ::PlotManager::Instance()->ShowPlot(id, review, [this] { ++finished; });
        // ShowPlot does not open the screen by the time it returns, so the frames must pass before
        // a test looks at it.
        Frames(2);
    }
    // Press and release each get their own frame, so the screen sees a complete click.
    void Press() {
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
    std::vector<std::string>& watched() { return root->PlotData->watchedPlot; }

    engine::UiRoot ui;
    // A counter rather than a flag, so a callback that runs twice is noticed.
    int finished = 0;
};

class PlotManager : public PlotFixture {};
class UI_Plot : public PlotFixture {};

TEST_F(PlotManager, TheTableSkipsItsHeadersShortAndEmptyLinesAndGathersAMiraclesLines) {
    // Two header lines are skipped, the \r is stripped from "a", and the row "3" is dropped for
    // having no text. Text after the second column is ignored, and both rows of plot 1 are
    // gathered in order.
    const auto plots = ::PlotManager::ParseTable("id,text\nhead,er\n1,a\r\n\n2,b\n3\n1,c,extra\n");
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots.at("1").plotWord, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(plots.at("2").plotWord, std::vector<std::string>{"b"});
    // The authored table: miracle 1002's lines are apart, 1005 has none.
    ::PlotManager* manager = ::PlotManager::Instance();
    ASSERT_NE(manager->GetPlot("1002"), nullptr);
    EXPECT_EQ(manager->GetPlot("1002")->plotWord.size(), 2u);
    EXPECT_EQ(manager->GetPlot("1005"), nullptr);
    EXPECT_EQ(PlotHelper::GetWord("1003", 2), "从此，边关的夜晚不再让人害怕。");
    // An index past the last paragraph, or a plot without lines, gives an empty string.
    EXPECT_EQ(PlotHelper::GetWord("1003", 3), "");
    EXPECT_EQ(PlotHelper::GetWord("1005", 0), "");
}

TEST_F(PlotManager, AMiracleWithoutLinesRunsTheCallbackAtOnceAndOpensNothing) {
    ::PlotManager::Instance()->ShowPlot("1005", false, [this] { ++finished; });
    // Checked before any frame runs, so the callback must come from inside ShowPlot itself.
    EXPECT_EQ(finished, 1);
    Frames(2);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(watched().empty());
}

TEST_F(UI_Plot, AParagraphEndsFiveSecondsAfterItsTyping) {
    ::PlotManager::Instance()->plotConfig = {{"7", {"7", {"<color=#FF0000>红</color>色的字"}}}};
    Show("7");
    ASSERT_TRUE(Open());
    Seconds(0.5);
    EXPECT_FALSE(Screen()->canSkip);
    // Halfway through the typing the text must still be incomplete.
    EXPECT_NE(Screen()->word_txt->text(), "<color=#FF0000>红</color>色的字");
    testsupport::Shot(*runtime, "UI_Plot");
    Seconds(0.6);
    ASSERT_TRUE(Screen()->canSkip);
    EXPECT_EQ(Screen()->word_txt->text(), "<color=#FF0000>红</color>色的字");
    // 0.5 + 0.6 + 4.8 = 5.9 s, just short of 1 s typing plus 5 s waiting; the further 0.3 s
    // crosses 6 s and closes the screen.
    Seconds(4.8);
    EXPECT_TRUE(Open());
    EXPECT_EQ(finished, 0);
    Seconds(0.3);
    EXPECT_FALSE(Open());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(watched(), std::vector<std::string>{"7"});
}

TEST_F(UI_Plot, APressDuringTheTypingDoesNothingAndOneAfterItGoesOn) {
    ::PlotManager::Instance()->plotConfig = {{"7", {"7", {"第一段", "第二段"}}}};
    Show("7");
    Seconds(0.3);
    // At 0.3 s the paragraph is still typing, so this press must neither finish it nor be
    // remembered for later.
    Press();
    EXPECT_EQ(Screen()->paragraphIndex, 0);
    EXPECT_FALSE(Screen()->canSkip);
    Seconds(1);
    ASSERT_TRUE(Screen()->canSkip);
    Press();
    EXPECT_EQ(Screen()->paragraphIndex, 1);
    EXPECT_FALSE(Screen()->canSkip) << "the next paragraph types";
    Seconds(1.1);
    // A press on the last paragraph closes the plot at once and runs the callback, without the 5 s
    // wait.
    Press();
    EXPECT_FALSE(Open());
    EXPECT_EQ(finished, 1);
}

TEST_F(UI_Plot, TheSamePlotTwiceIsWatchedOnceAndAReviewRunsNoCallback) {
    ::PlotManager::Instance()->plotConfig = {{"7", {"7", {"一"}}}};
    Show("7");
    // 6.5 s outlasts the 6 s of a single paragraph, so each showing ends by itself.
    Seconds(6.5);
    Show("7", true);
    Seconds(6.5);
    EXPECT_FALSE(Open());
    EXPECT_EQ(finished, 1) << "the review ran nothing";
    EXPECT_EQ(watched(), std::vector<std::string>{"7"});
    EXPECT_TRUE(root->PlotData->IsDitty());
}

}  // namespace plot_test
