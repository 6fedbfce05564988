// The nickname window: the stored name answered at once, the window's length and empty checks in
// UTF-16 units, the pending callback; and the feedback window's one action.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "engine/render/ScreenTestSupport.h"
#include "hub/UI_Feedback.h"
#include "hub/UI_Name.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace ui_name_test {

// Drives the name window and the feedback window on a test screen, going through their static
// calls, UIMgr and direct calls on the open window. The fixture gives each test fresh statics,
// loaded tables and a default player record hanging on the GameManager component. The name tests
// hand in a callback that appends to a local list, so the list shows both what the caller heard
// and how often. A frame is run after an open or close before the window is checked again.
class UI_Name : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        gametest::ResetStatics();
        TipManager::ResetForTests();
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The temporary PlayerData serves just to call GetDefault, whose result is a base pointer.
        // The static cast is unchecked, so GetDefault must really return a PlayerData.
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
    }
    void TearDown() override {
        TipManager::ResetForTests();
        gametest::ResetStatics();
        ScreenTest::TearDown();
    }
    // Counts pieces, not bytes or UTF-16 units: seven "😀" are 7 characters but 14 units.
    static std::string Repeat(const std::string& piece, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += piece;
        return s;
    }

    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
};

TEST_F(UI_Name, OpenNameAndReNameAnswerAtOnceWithTheStoredName) {
    // Both static calls share one signature and one expected behaviour, so they run through the
    // same steps. No frame passes between a call and the check, so the answer has to arrive inside
    // the call itself.
    for (auto open : {&::UI_Name::OpenName, &::UI_Name::ReName}) {
        root->PlayerData->userName = "";
        std::vector<std::string> heard;
        open([&](const std::string& name) { heard.push_back(name); });
        root->PlayerData->userName = "阿尔法";
        open([&](const std::string& name) { heard.push_back(name); });
        EXPECT_EQ(heard, (std::vector<std::string>{"无名氏", "阿尔法"}));
        // A null callback must be tolerated.
        open(nullptr);
    }
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Name>(), nullptr) << "no window is shown";
    EXPECT_EQ(root->PlayerData->userName, "阿尔法");
    ::UI_Name::CloseName();
    ::UI_Name::ResetButtonState();
}

TEST_F(UI_Name, TheWindowAcceptsFifteenUtf16UnitsAndRefusesMoreOrNone) {
    ::UI_Name* window = UIMgr::Instance()->OpenUI<::UI_Name>();
    ASSERT_NE(window, nullptr);
    Frames(1);
    struct Case {
        std::string name;
        std::optional<std::string> tip;  ///< none: accepted
    };
    // The limit is 15 units, and an emoji outside the basic plane takes two. Seven of them plus
    // "a" make 7 * 2 + 1 = 15 and pass; eight make 16 and are refused, although "a" repeated 16
    // times has twice as many characters.
    const std::vector<Case> cases = {
        {Repeat("名", 15), std::nullopt},
        {Repeat("a", 16), "昵称超出长度"},
        {Repeat("😀", 7) + "a", std::nullopt},  // 15 units
        {Repeat("😀", 8), "昵称超出长度"},      // 16 units, 8 characters
        {"", "昵称不能为空"},
    };
    for (const Case& c : cases) {
        TipManager::ResetForTests();
        std::vector<std::string> heard;
        // The lambda refers to this iteration's list, so a callback left over from a refused name
        // must be replaced before the window can call it again.
        window->confirmCbk = [&](const std::string& name) { heard.push_back(name); };
        // The cases share one window and an accepted name leaves the button off, so it is switched
        // on again here.
        window->btnConfirm->interactable(true);
        window->tvName->text(c.name);
        window->ConfirmName();
        if (c.tip) {
            ASSERT_EQ(TipManager::Shown().size(), 1u) << c.name;
            EXPECT_EQ(TipManager::Shown()[0].message, *c.tip) << c.name;
            EXPECT_TRUE(heard.empty()) << c.name;
            EXPECT_TRUE(window->btnConfirm->interactable()) << c.name;
        } else {
            EXPECT_TRUE(TipManager::Shown().empty()) << c.name;
            EXPECT_EQ(heard, std::vector<std::string>{c.name});
            EXPECT_FALSE(window->btnConfirm->interactable()) << c.name;
            window->ConfirmName();
            EXPECT_EQ(heard.size(), 1u) << "the callback runs once";
        }
    }
    ::UI_Name::ResetButtonState();
    EXPECT_TRUE(window->btnConfirm->interactable());
    Shot("UI_Name");

    // Hidden with a caller still waiting: it hears an empty name.
    std::vector<std::string> heard;
    // Replaces the callback of the last refused case, whose list no longer exists.
    window->confirmCbk = [&](const std::string& name) { heard.push_back(name); };
    ::UI_Name::CloseName();
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{""});
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Name>(), nullptr);
}

TEST_F(UI_Name, EnableCloseSwitchesTheCloseControlAndItsTip) {
    ::UI_Name* window = UIMgr::Instance()->OpenUI<::UI_Name>();
    Frames(1);
    auto* close = window->transform()->Find("Panel/btnClose")->gameObject()->GetComponent<engine::Button>();
    engine::GameObject* tip = window->transform()->Find("Panel/CloseTip")->gameObject();
    // The button stays in place but stops reacting, while the tip object is deactivated
    // altogether.
    window->EnableClose(false);
    EXPECT_FALSE(close->interactable());
    EXPECT_FALSE(tip->activeSelf());
    window->EnableClose(true);
    EXPECT_TRUE(close->interactable());
    EXPECT_TRUE(tip->activeSelf());
}

TEST_F(UI_Name, TheFeedbackWindowClosesWithoutBeingDestroyed) {
    ::UI_Feedback* window = UIMgr::Instance()->OpenUI<::UI_Feedback>();
    ASSERT_NE(window, nullptr);
    Frames(1);
    Click(window->submit_btn->gameObject());
    Frames(1);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    // UIMgr still finds the same instance after the close, unlike the name window, which is no
    // longer found once closed.
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Feedback>(), window);
}

}  // namespace ui_name_test
