// The main screen's page bar: every page it opens draws the bar above itself, Escape on a page goes
// back to the development page, and a page closed by other means never takes the bar with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "economy/UI_Object.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"

namespace ui_main_test {

using MainScreen = ::UI_Main;

class UI_Main : public uitest::ScreenTest {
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
        main = UIMgr::Instance()->OpenUI<::UI_Main>();
        ASSERT_NE(main, nullptr);
        // The world opened, as the game root marks it once the first level is passed.
        main->Bar_World->transform()->Find("Unlock_img")->gameObject()->SetActive(false);
        // The development page, as the game root opens it inside the main screen.
        UIMgr::Instance()->TryAsyncOpenUI<UI_Object>("", false);
        Frames(2);
    }
    void TearDown() override {
        ::MilitaryManager::ResetForTests();
        gametest::ResetStatics();
        ScreenTest::TearDown();
    }
    void Escape() {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        Frames(2);
    }
    // The bar is drawn and its buttons answer clicks: active in the hierarchy and the front-most
    // hit at each button's centre.
    void ExpectBarUsable(const std::string& when) {
        ASSERT_TRUE(main->bottomBar) << when;
        EXPECT_TRUE(main->bottomBar->activeInHierarchy()) << when;
        for (engine::Button* button :
             {main->Bar_Develop.get(), main->Bar_Military.get(), main->Bar_War.get()}) {
            engine::PointerEventData data(engine::EventSystem::current());
            data.position = Center(button->gameObject());
            std::vector<engine::RaycastResult> hits;
            engine::EventSystem::current()->RaycastAll(data, hits);
            ASSERT_FALSE(hits.empty()) << when;
            engine::Transform* hit = hits.front().gameObject->transform();
            bool onButton = false;
            for (engine::Transform* t = hit; t && !onButton; t = t->parent())
                onButton = t == button->transform();
            EXPECT_TRUE(onButton) << when << ": " << button->gameObject()->name() << " is covered by "
                                  << hit->gameObject()->name();
        }
    }
    // No server answers here: the world page's wait mask comes down as its answer would take it.
    void EndWaits() {
        UIMgr::Instance()->CloseUI("UI_RewardPanel");
        Frames(1);
    }
    std::string OpenPage() const {
        for (const char* name : {"UI_Object", "UI_Military", "UI_War", "UI_World"}) {
            auto it = UIMgr::Instance()->UICaches.find(name);
            if (it != UIMgr::Instance()->UICaches.end() && it->second &&
                it->second->gameObject()->activeInHierarchy())
                return name;
        }
        return "";
    }

    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
    ::UI_Main* main = nullptr;
};

TEST_F(UI_Main, EscapeOnEveryPageOfTheBarKeepsTheBarAndAPage) {
    struct Case {
        const char* page;
        engine::Ref<engine::Button> MainScreen::*button;
    };
    const std::vector<Case> cases = {{"UI_Object", &::UI_Main::Bar_Develop},
                                     {"UI_Military", &::UI_Main::Bar_Military},
                                     {"UI_War", &::UI_Main::Bar_War},
                                     {"UI_World", &::UI_Main::Bar_World}};
    for (const Case& c : cases) {
        ASSERT_TRUE(main->*c.button) << c.page;
        Click((main->*c.button)->gameObject());
        Frames(3);
        EndWaits();
        EXPECT_EQ(OpenPage(), c.page) << "the bar opens " << c.page;
        ExpectBarUsable(std::string("on ") + c.page);
        Shot(std::string("UI_Main_bar_") + c.page);
        Escape();
        ExpectBarUsable(std::string("after Escape on ") + c.page);
        EXPECT_EQ(OpenPage(), "UI_Object") << "Escape on " << c.page << " goes back to the development page";
    }
    // The pages opened one after another, each from the bar that the previous one shows.
    for (const Case& c : cases) {
        Click((main->*c.button)->gameObject());
        Frames(3);
        EXPECT_EQ(OpenPage(), c.page) << "the bar on the previous page opens " << c.page;
    }
}

TEST_F(UI_Main, APageClosedByItsOwnButtonLeavesTheBarOnTheDevelopmentPage) {
    Click(main->Bar_War->gameObject());
    Frames(3);
    ASSERT_EQ(OpenPage(), "UI_War");
    UIMgr::Instance()->CloseUI("UI_War");
    Frames(3);
    EXPECT_EQ(main->bottomBar->transform()->parent(), main->transform()) << "the bar went back home";
    EXPECT_EQ(OpenPage(), "UI_Object");
    ExpectBarUsable("after the campaign map closed");
    EXPECT_TRUE(main->Bar_War->interactable()) << "the war button is no longer the pressed one";
}

// A battle closes the main screen and the page, and the return opens both again without the
// page button: the bar goes back on top of the page.
TEST_F(UI_Main, APageShownAgainAfterABattleHasTheBarOnTop) {
    Click(main->Bar_War->gameObject());
    Frames(3);
    ASSERT_EQ(OpenPage(), "UI_War");
    UIMgr::Instance()->CloseUI("UI_Main");
    UIMgr::Instance()->CloseUI("UI_War");
    Frames(1);
    UIMgr::Instance()->OpenUI<::UI_Main>();
    UIMgr::Instance()->OpenUI<UI_War>();
    Frames(2);
    EXPECT_EQ(OpenPage(), "UI_War");
    ExpectBarUsable("back from the battle on the campaign map");
}

}  // namespace ui_main_test
