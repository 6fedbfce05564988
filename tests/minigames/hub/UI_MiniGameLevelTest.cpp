// The level screen: pages of twelve, titles, the cleared, current and locked marks with the grey
// tint, wrapping pages and the start of a level that spends a play.
#include "minigames/hub/UI_MiniGameLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGameHubFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace minigamehubtest {
namespace {

// Presses the level screen's buttons and reads the result back from its rows, page label and play
// count. SetUp loads the table and sets CurRunMiniGameCfgId itself, because the screen is opened
// here without StartMiniGame. A test that needs another MaxLevel or another progress changes it
// before calling Open. Rows are found by their place in the content, and a place with no level on
// the current page keeps its row but inactive.
class UI_MiniGameLevel : public MiniGameHubTest {
protected:
    void SetUp() override {
        MiniGameHubTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check Load
        // could run on a hub that is still null.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
        hub->CurRunMiniGameCfgId = 1;
    }
    ::UI_MiniGameLevel* Open() {
        UIMgr::TryAsyncOpen<::UI_MiniGameLevel>();
        EXPECT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
        Frames(1);
        return UIMgr::Find<::UI_MiniGameLevel>();
    }
    static engine::GameObject* Row(::UI_MiniGameLevel* ui, int k) {
        return ui->_sv->content()->GetChild(k)->gameObject();
    }
    static std::string Title(engine::GameObject* row) {
        return row->transform()->Find("TeName")->gameObject()->GetComponent<engine::Text>()->text();
    }
    // activeSelf is the mark's own switch, whatever the state of its parents.
    static bool Mark(engine::GameObject* row, const char* name) {
        return row->transform()->Find(name)->gameObject()->activeSelf();
    }
    static engine::Button* Start(engine::GameObject* row) {
        return row->transform()->Find("BtnStart")->gameObject()->GetComponent<engine::Button>();
    }
    // The titles of the rows shown.
    static std::vector<std::string> Shown(::UI_MiniGameLevel* ui) {
        std::vector<std::string> titles;
        for (int k = 0; k < ui->_pageSize; ++k)
            if (Row(ui, k)->activeSelf()) titles.push_back(Title(Row(ui, k)));
        return titles;
    }
};

TEST_F(UI_MiniGameLevel, FiftyLevelsMakeFivePagesThatWrapBothWays) {
    ::UI_MiniGameLevel* ui = Open();
    ASSERT_NE(ui, nullptr);
    // 50 levels at twelve a page fill four pages with 48 and leave 49 and 50 for a fifth.
    EXPECT_EQ(ui->MaxPage(), 5);
    EXPECT_EQ(ui->_sv->content()->childCount(), 12);
    EXPECT_EQ(Shown(ui), (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
                                                   "11", "12"}));
    // The row object carries the plain level number, while its title is padded to two digits.
    EXPECT_EQ(Row(ui, 0)->name(), "1");
    EXPECT_EQ(ui->_tePage->text(), "1/5");
    EXPECT_EQ(ui->_teCount->text(), "3/3");
    Shot("UI_MiniGameLevel");

    ui->_btnRight->onClick().Invoke();
    EXPECT_EQ(Shown(ui), (std::vector<std::string>{"13", "14", "15", "16", "17", "18", "19", "20", "21", "22",
                                                   "23", "24"}));
    // From page 2 the first click goes to page 1 and the second wraps round to page 5.
    ui->_btnLeft->onClick().Invoke();
    ui->_btnLeft->onClick().Invoke();
    EXPECT_EQ(ui->_currPage, 5) << "left from page 1 shows the last";
    EXPECT_EQ(Shown(ui), (std::vector<std::string>{"49", "50"}));
    EXPECT_EQ(ui->_tePage->text(), "5/5");
    ui->_btnRight->onClick().Invoke();
    EXPECT_EQ(ui->_currPage, 1) << "right from the last shows page 1";
}

TEST_F(UI_MiniGameLevel, NoLevelsMakeOneEmptyPage) {
    // No levels would give no pages, but the count stays at least 1, so the label has a page to
    // name and wrapping right lands on the same page.
    Game(1).Cfg.MaxLevel = 0;
    ::UI_MiniGameLevel* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->MaxPage(), 1);
    EXPECT_TRUE(Shown(ui).empty());
    EXPECT_EQ(ui->_tePage->text(), "1/1");
    ui->_btnRight->onClick().Invoke();
    EXPECT_EQ(ui->_currPage, 1);
}

TEST_F(UI_MiniGameLevel, ClearedCurrentAndLockedRowsFromTheOwnProgressCopy) {
    Game(1).CurrentLevel(3);  // stores the record and the hub's copy
    ::UI_MiniGameLevel* ui = Open();
    ASSERT_NE(ui, nullptr);
    const engine::Color grey{150.0f / 255, 150.0f / 255, 150.0f / 255, 1};
    for (int k = 0; k < 12; ++k) {
        // With progress at 3, rows 1 and 2 are finished, row 3 is current and rows 4 to 12 are
        // locked. Finished levels can still be started.
        const int level = k + 1;
        SCOPED_TRACE(level);
        engine::GameObject* row = Row(ui, k);
        EXPECT_EQ(Mark(row, "ImgFinish"), level < 3);
        EXPECT_EQ(Mark(row, "ImgCurrent"), level == 3);
        EXPECT_EQ(Mark(row, "ImgLock"), level > 3);
        EXPECT_EQ(Start(row)->interactable(), level <= 3);
        const engine::Color want = level > 3 ? grey : engine::Color::white();
        EXPECT_EQ(Start(row)->GetComponent<engine::Image>()->color(), want);
        EXPECT_EQ(row->transform()->Find("TeName")->gameObject()->GetComponent<engine::Text>()->color(),
                  want);
    }
}

TEST_F(UI_MiniGameLevel, AStartSpendsOnePlayAndSignalsOnceAfterRedraws) {
    int starts = 0;
    Fennick::EventManager::Instance()->RegisterEvent(::MiniGameManager::kStartOverEvent, [&] { ++starts; });
    ::UI_MiniGameLevel* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Had each redraw added another handler, the single click below would signal several times and
    // take more than the one play from 3 to 2.
    for (int i = 0; i < 3; ++i) ui->RefreshUI();
    Start(Row(ui, 0))->onClick().Invoke();
    EXPECT_EQ(starts, 1) << "handlers are replaced, not stacked";
    EXPECT_EQ(hub->SelectLevel, 1);
    EXPECT_EQ(Game(1).RemainCount(), 2);

    Game(1).RemainCount(0);
    // The handler is called directly with no plays left: it warns and sends no signal.
    ui->OnItemBtnStartClick(1);
    EXPECT_EQ(starts, 1) << "no plays left: no start";
    EXPECT_EQ(hub->SelectLevel, 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("次数不够!", engine::LogType::Warning));

    // The close button goes back to the main scene.
    ui->transform()->Find("BtnClose")->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    // The click only begins the load, so the main scene's builds are counted once it has ended.
    ASSERT_TRUE(SceneLoaded());
    EXPECT_EQ(mainBuilds, 1);
}

}  // namespace
}  // namespace minigamehubtest
