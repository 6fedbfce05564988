// The military screen over the shipped tables: opened from the main screen by a click, the tab
// refusal before the second epoch.
#include <gtest/gtest.h>

#include <memory>

#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Text.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "military/UI_Military.h"
#include "ui/UIMgr.h"

namespace ui_military_test {

class UI_Military : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        gametest::ResetStatics();
        ::MilitaryManager::ResetForTests();
        NetTime::SetNowForTests(gametest::kNow);
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->MilitaryData = std::make_shared<::MilitaryData>();
        ::MilitaryManager::Instance()->Init();
        main = UIMgr::Instance()->OpenUI<UI_Main>();
        ASSERT_NE(main, nullptr);
        Frames(2);
    }
    void TearDown() override {
        ::MilitaryManager::ResetForTests();
        gametest::ResetStatics();
        ScreenTest::TearDown();
    }
    ::UI_Military* Open() {
        Click(main->Bar_Military->gameObject());
        Frames(3);
        return ::UI_Military::FindOpen();
    }

    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
    UI_Main* main = nullptr;
};

TEST_F(UI_Military, TheMainScreenBarOpensItOnTheFirstTabAndEpochOneRefusesTheLastTwo) {
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr) << "the military bar opens the screen";
    EXPECT_EQ(screen->CurSelectSoldierType, 1);
    ASSERT_EQ(screen->selectType_btn.size(), 4u);
    EXPECT_FALSE(screen->selectType_btn[0]->interactable());
    Shot("UI_Military_Tab1");

    for (int tab : {3, 4}) {
        Utils::popupsList.clear();
        screen->selectType_btn[static_cast<size_t>(tab - 1)]->onClick().Invoke();
        EXPECT_EQ(screen->CurSelectSoldierType, 1) << tab;
        engine::Transform* dot =
            screen->selectType_btn[static_cast<size_t>(tab - 1)]->transform()->Find("RedPoint_img");
        EXPECT_TRUE(!dot || !dot->gameObject()->activeSelf()) << tab;
    }
    ASSERT_FALSE(Utils::popupsList.empty());
    auto* text = Utils::popupsList.back()->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), LocalizationHelper::GetWord("进入石器时代解锁该兵种"));

    screen->selectType_btn[1]->onClick().Invoke();
    EXPECT_EQ(screen->CurSelectSoldierType, 2);
    EXPECT_TRUE(screen->selectType_btn[0]->interactable());
    screen->CloseSelf();
    Frames(2);
    EXPECT_EQ(screen->CurSelectSoldierType, -1);
    ASSERT_EQ(Open(), screen);
    EXPECT_EQ(screen->CurSelectSoldierType, 1) << "a new showing starts on the first tab";
}

}  // namespace ui_military_test
