// The back key (Escape): it presses the way back of the front-most screen that has one, where a
// click reaches it, one screen a press; the main screen's pages keep their own answer, a guide's
// step is never left by it, and with the main screen away (a battle, a mini-game) it does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/InputField.h"
#include "hub/DailyMissionData.h"
#include "hub/UI_DailyMission.h"
#include "support/MainScreenTest.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideScreensFixture.h"
#include "tutorial/GuideType.h"
#include "tutorial/UI_Guide6.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace back_key_test {

// Down for a frame, then up, as a key press arrives from the window.
void PressEscape(const std::function<void(int)>& frames) {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    frames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    frames(2);
}

bool Shown(const std::string& key) {
    UIBase* screen = UIMgr::Instance()->FindUI<UIBase>(key);
    return screen && screen->gameObject()->activeInHierarchy();
}

class BackKey : public uitest::MainScreenTest {
protected:
    void SetUp() override {
        SetUpPastTheGuides();
        Frames(2);
    }
    void Escape() {
        PressEscape([this](int n) { Frames(n); });
    }
    void Open(const std::string& key) {
        UIMgr::Instance()->OpenUI<UIBase>(key);
        Frames(2);
        Seconds(1);  // opening tweens end
    }
};

TEST_F(BackKey, EscapeClosesExactlyTheFrontScreen) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::vector<std::string> keys;  ///< in the order they opened
        int gone;                       ///< the one Escape takes away; -1 for none
    };
    const std::vector<Case> cases = {
        {"a close button", [this] { Open("UI_Info"); }, {"UI_Info"}, 0},
        {"the front of two",
         [this] {
             Open("UI_Info");
             Open("UI_Email");
         },
         {"UI_Info", "UI_Email"},
         1},
        {"a box with a close",
         [this] {
             UI_Message::Show("?", nullptr, false);
             Frames(2);
         },
         {"UI_Message"},
         0},
        {"a box that keeps its one answer",
         [this] {
             UI_Message::Show("?", nullptr, true);
             Frames(2);
         },
         {"UI_Message"},
         -1},
        {"the box of one answer over a screen",
         [this] {
             Open("UI_Info");
             UI_Message::Show("?", nullptr, true);
             Frames(2);
         },
         {"UI_Info", "UI_Message"},
         -1},
        {"the main screen away, as in a battle",
         [this] {
             UIMgr::Instance()->CloseUI("UI_Main");
             Open("UI_Info");
         },
         {"UI_Info"},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        for (const std::string& key : c.keys) ASSERT_TRUE(Shown(key)) << key;
        const bool mainShown = Shown("UI_Main");
        Escape();
        Seconds(0.5);
        for (size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(Shown(c.keys[i]), static_cast<int>(i) != c.gone) << c.keys[i];
        EXPECT_EQ(Shown("UI_Main"), mainShown);
        UIMgr::Instance()->ClearAllUI();
        Frames(2);
        main = UIMgr::Instance()->OpenUI<::UI_Main>();
        Frames(2);
    }
}

// While a text field is edited, Escape is the field's: it ends the edit, and only the next press
// leaves the screen.
TEST_F(BackKey, AnEditedTextFieldTakesTheKeyFirst) {
    Open("UI_Exchange");
    auto* field =
        UIMgr::Instance()->FindUI<UIBase>("UI_Exchange")->GetComponentInChildren<engine::InputField>();
    ASSERT_NE(field, nullptr);
    field->ActivateInputField();
    Frames(2);
    ASSERT_TRUE(field->isFocused());
    Escape();
    EXPECT_TRUE(Shown("UI_Exchange"));
    EXPECT_FALSE(field->isFocused());
    Escape();
    Seconds(0.5);
    EXPECT_FALSE(Shown("UI_Exchange"));
}

// A page opened by its bar button is the main screen's: a pop-up over it goes first, then the
// page leaves for the development page through the main screen's own answer.
TEST_F(BackKey, APageOfTheMainScreenGoesAfterThePopUpOverIt) {
    main->OnCardButtonDown();
    Frames(2);
    Seconds(1);
    ASSERT_EQ(main->LastOpenIdentify(), "UI_Giant");
    ASSERT_TRUE(Shown("UI_Giant"));
    Open("UI_Info");
    Escape();
    EXPECT_FALSE(Shown("UI_Info"));
    EXPECT_TRUE(Shown("UI_Giant")) << "one screen a press";
    Escape();
    Seconds(0.5);
    EXPECT_FALSE(Shown("UI_Giant"));
    EXPECT_EQ(main->LastOpenIdentify(), "UI_Object");
    EXPECT_TRUE(Shown("UI_Main"));
    Escape();
    EXPECT_TRUE(Shown("UI_Main")) << "the development page is home";
}

// The daily-mission guide points into the mission screen: Escape leaves that step alone, while a
// screen the step did not ask for, open above the guide, is closed by it.
class BackKeyUnderAGuide : public tutorialtest::GuideScreenTest {
protected:
    void Escape() {
        PressEscape([this](int n) { Frames(n); });
    }
};

TEST_F(BackKeyUnderAGuide, EscapeLeavesTheGuidedStepAlone) {
    main->dailyMission_btn->gameObject()->SetActive(true);
    ::UI_Guide6* g = OpenGuide<::UI_Guide6>();
    Seconds(0.35);
    ASSERT_NE(g->dailyMission_btn, nullptr);
    Click(g->dailyMission_btn.get());
    Frames(2);
    Seconds(0.35);
    ASSERT_TRUE(Shown("UI_DailyMission"));
    ASSERT_NE(g->missionItem, nullptr) << "the guide is at the mission row";

    Escape();
    Seconds(0.5);
    EXPECT_TRUE(Shown("UI_DailyMission")) << "the guided step's screen";
    EXPECT_TRUE(Shown("Guide/UI_Guide6"));

    UIMgr::Instance()->OpenUI<UIBase>("UI_Info");
    Frames(2);
    Seconds(1);
    ASSERT_TRUE(Shown("UI_Info"));
    Escape();
    Seconds(0.5);
    EXPECT_FALSE(Shown("UI_Info")) << "opened above the guide, closed by the key";
    EXPECT_TRUE(Shown("UI_DailyMission"));
    EXPECT_TRUE(Shown("Guide/UI_Guide6"));
}

}  // namespace back_key_test
