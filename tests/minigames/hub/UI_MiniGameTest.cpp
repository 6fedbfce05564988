// The mini-game menu: a row per game with its plays, the start that needs plays left, and the
// way to it from the main screen's ability row.
#include "minigames/hub/UI_MiniGame.h"

#include <gtest/gtest.h>

#include <string>

#include "MiniGameHubFixture.h"
#include "engine/ui/Text.h"
#include "hub/UI_Main.h"
#include "minigames/hub/UI_MiniGameLevel.h"
#include "platform/OpenAbility.h"

namespace minigamehubtest {
namespace {

// Reads the menu's rows and presses their start buttons, first with the menu opened directly and
// then by way of the main screen's ability row. Both tests call Load first, as the rows stand for
// the games in the hub's list. The fixture class hides the screen class of the same name, which is
// therefore written ::UI_MiniGame.
class UI_MiniGame : public MiniGameHubTest {
protected:
    static std::string RowText(engine::Transform* row, const char* name) {
        return row->Find(name)->gameObject()->GetComponent<engine::Text>()->text();
    }
    static engine::Button* RowStart(engine::Transform* row) {
        return row->Find("BtnStart")->gameObject()->GetComponent<engine::Button>();
    }
};

TEST_F(UI_MiniGame, RowsAreNamedByIdWithTheirPlays) {
    ASSERT_TRUE(Load());
    UIMgr::TryAsyncOpen<::UI_MiniGame>();
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGame>() != nullptr; }));
    Frames(1);
    ::UI_MiniGame* ui = UIMgr::Find<::UI_MiniGame>();
    engine::Transform* content = ui->_sv->content();
    ASSERT_EQ(content->childCount(), 2);
    engine::Transform* first = content->GetChild(0);
    engine::Transform* second = content->GetChild(1);
    EXPECT_EQ(first->gameObject()->name(), "1");
    EXPECT_EQ(second->gameObject()->name(), "2");
    EXPECT_EQ(RowText(first, "TeName"), "ZizUzevur");
    EXPECT_EQ(RowText(first, "TeCount"), "3/3");
    EXPECT_EQ(RowText(second, "TeCount"), "5/5");
    // Index is the place in the sorted list counted from 0, so the second game has 1.
    EXPECT_EQ(hub->MiniGameList[1].Index, 1);
    Shot("UI_MiniGame");

    // A rebuild with the menu open redraws it.
    Extra().miniGameRemainCountDict["2"] = 4;
    // The row pointer taken above is used again after this call, so the rebuild has to redraw the
    // existing row and not replace it.
    hub->RefreshMiniGameData();
    EXPECT_EQ(RowText(second, "TeCount"), "4/5");

    // Without plays a start only warns.
    Extra().miniGameRemainCountDict["2"] = 0;
    // The redraws come after the count has dropped to 0, and the handler they leave on the button
    // must still check for plays.
    for (int i = 0; i < 3; ++i) ui->RefreshUI();
    RowStart(second)->onClick().Invoke();
    // The refusal comes before anything is closed or loaded: no load task exists and the menu
    // stays open.
    EXPECT_EQ(LoadSceneManager::Instance()->curloadTask, nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("次数不够!", engine::LogType::Warning));
    EXPECT_NE(Opened<::UI_MiniGame>(), nullptr);
}

TEST_F(UI_MiniGame, TheAbilityRowOfTheMainScreenLeadsToAStartedGame) {
    ASSERT_TRUE(Load());
    ::UI_Main* main = UIMgr::Instance()->OpenUI<::UI_Main>();
    ASSERT_NE(main, nullptr);
    Frames(2);
    ASSERT_TRUE(main->openAbility);
    auto* row = main->openAbility->GetComponent<::OpenAbility>();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->btnMiniGame && row->btnMiniGame->gameObject()->activeInHierarchy());
    row->btnMiniGame->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGame>() != nullptr; }));
    Frames(1);
    engine::Transform* first = UIMgr::Find<::UI_MiniGame>()->_sv->content()->GetChild(0);
    RowStart(first)->onClick().Invoke();
    // Opened asks for an active object and Find does not, so the two checks together tell a hidden
    // screen from a disposed one.
    EXPECT_FALSE(Opened<::UI_Main>()) << "closed for the game";
    EXPECT_NE(UIMgr::Find<::UI_Main>(), nullptr) << "but kept";
    ASSERT_TRUE(SceneLoaded());
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "zizuzevur");
    // A play is spent when a level starts, not when the game is entered, so all 3 are left.
    EXPECT_EQ(Game(1).RemainCount(), 3) << "the menu spends no play";
}

}  // namespace
}  // namespace minigamehubtest
