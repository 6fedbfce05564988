// The Goblins card screens: the list with its rows and dots, the detail with its level-up and
// shortage messages, the multiplier summary, and the HUD's card badge. Pictures of each when
// SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoblinsManagerFixture.h"
#include "data/LocalizationHelper.h"
#include "engine/ui/UiRoot.h"
#include "events/goblins/UI_Goblins_TindelPanel.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace goblins_card_screens_test {

using goblins_test::GoblinsFixture;

// Gives the three card screens one common setup: a UI root, a field and an occupied castle whose
// income depends on card 1. A test sets the card, opens its screen through Open or Detail, clicks,
// and then compares the texts with the save record. Detail needs a second step, ShowCard, because
// that screen has to be told which card to display. The castle is there so that a level-up can be
// seen reaching the building's income.
class CardScreens : public GoblinsFixture {
protected:
    void SetUp() override {
        GoblinsFixture::SetUp();
        engine::UiRoot::Create();
        Field(6, 5);
        castle = Building(1, 2, 1);
        manager->OccupyBuilding(castle);
    }
    // Changes the record without telling a screen that is already open, which one test below uses
    // to see whether the texts are refreshed.
    void Card(int level, int count, double exp) {
        goblins().tindelList[0].level = level;
        goblins().tindelList[0].count = count;
        goblins().expPointCount = exp;
    }
    template <class T>
    T* Open(const char* name) {
        // Opening is not immediate, so some time passes before the screen is looked up. A screen
        // that exists but is hidden counts as not open.
        UIMgr::TryAsyncOpen<T>(name);
        Seconds(0.2);
        T* ui = UIMgr::Find<T>(name);
        return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
    }
    ::UI_Goblins_CardDetail* Detail(int id) {
        auto* ui = Open<::UI_Goblins_CardDetail>(::UI_Goblins_CardDetail::kUIName);
        if (ui) ui->ShowCard(id);
        return ui;
    }
    static UI_Message* OpenMessage() {
        UI_Message* box = UIMgr::Instance()->FindUI<UI_Message>();
        return box && box->gameObject()->activeInHierarchy() ? box : nullptr;
    }
    ::GoblinsBuilding* castle = nullptr;
};

// Three empty fixtures, so that each screen's tests run under that screen's name. They hide the
// game's classes, which are therefore written with a leading ::.
class UI_Goblins_TindelPanel : public CardScreens {};
class UI_Goblins_CardDetail : public CardScreens {};
class UI_GoblinCardAddition : public CardScreens {};

TEST_F(UI_Goblins_TindelPanel, RowsAreCopiedFromTheFirstAsNeededAndShowLevelsAndDots) {
    // One piece short of the 3 needed, with exactly the 90 points. The first row must stay without
    // a dot although the points would do.
    Card(3, 2, 90);  // level 4 costs "3,90": one card short
    ::GoblinsExtManager::Instance()->AddTindelCard(std::vector<int>{4, 7, 4});
    auto* ui = Open<::UI_Goblins_TindelPanel>(::UI_Goblins_TindelPanel::kUIName);
    ASSERT_NE(ui, nullptr);
    // Three rows for four cards: 1 was owned, 4 and 7 are new, and the second 4 becomes a spare of
    // the first instead of a row of its own.
    ASSERT_EQ(ui->itemList.size(), 3u);
    // The root has as many children as there are cards, so the row that serves as the pattern is
    // also used as the first entry.
    EXPECT_EQ(ui->cardItemRoot->childCount(), 3);
    EXPECT_EQ(ui->expPointTex->text(), "x90");
    EXPECT_EQ(ui->itemList[0]->tindelLevel->text(), "Lv.3");
    EXPECT_FALSE(ui->itemList[0]->redPoint->activeSelf());
    EXPECT_TRUE(ui->itemList[1]->redPoint->activeSelf()) << "card 4 at level 1 with a spare and 90 potions";
    EXPECT_EQ(ui->itemList[2]->tindelInfo->id, 7);
    testsupport::Shot(*runtime, "UI_Goblins_TindelPanel");

    // Fewer cards at the next showing hide the extra rows.
    ui->closeBtn->onClick().Invoke();
    Seconds(0.2);
    // Shortens the record directly while the panel is closed. The next opening has to notice that
    // two of its rows are no longer needed.
    goblins().tindelList.resize(1);
    ui = Open<::UI_Goblins_TindelPanel>(::UI_Goblins_TindelPanel::kUIName);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->itemList.size(), 1u);
    // The extra row stays as a child and is switched off, while itemList holds just the rows in
    // use.
    EXPECT_FALSE(ui->cardItemRoot->GetChild(1)->gameObject()->activeSelf());

    // The HUD's card badge follows the same rule.
    hud->gameObject()->SetActive(true);
    Card(3, 3, 90);
    // The badge is not updated at the moment the record changes, so the test waits a little over a
    // second before reading it.
    Seconds(1.2);
    ASSERT_NE(hud->tindelRedPoint, nullptr);
    EXPECT_TRUE(hud->tindelRedPoint->activeSelf());
    // Pieces and points in plenty at level 10: the limit has to win over both, since there is
    // nothing left to buy.
    Card(10, 99, 1e9);
    Seconds(1.2);
    EXPECT_FALSE(hud->tindelRedPoint->activeSelf()) << "no dot at the limit";
}

TEST_F(UI_Goblins_CardDetail, EnoughCardsButTooFewPointsShowsTheMessageAndChangesNothing) {
    // Half a point below the price. The comparison must use the exact amount, because rounding
    // 39.5 to 40 would let the level-up through.
    Card(2, 5, 39.5);  // level 3 costs "2,40"
    auto* ui = Detail(1);
    ASSERT_NE(ui, nullptr);
    // Pieces read "have/needed" without colour when they suffice, while the missing points turn
    // red.
    EXPECT_EQ(ui->cardCountText->text(), "5/2");
    EXPECT_EQ(ui->expPointText->text(), "<color=red>39.5</color>/40");
    EXPECT_EQ(ui->additionText->text(), "x2");
    EXPECT_EQ(ui->nextAdditionText->text(), "x3");
    EXPECT_EQ(ui->additionBuilding->text(),
              manager->GetBuildingName(1) + LocalizationHelper::GetWord("产能"));
    testsupport::Shot(*runtime, "UI_Goblins_CardDetail");
    Click(ui->levelupBtn.get());
    UI_Message* box = OpenMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tvMessage->text(), LocalizationHelper::GetWord("经验点不足"));
    EXPECT_EQ(goblins().tindelList[0].level, 2);
    EXPECT_EQ(goblins().tindelList[0].count, 5);
    EXPECT_EQ(goblins().expPointCount, 39.5);

    // Swaps the shortage: points now suffice and pieces do not. The open screen is not told, which
    // is why its text below still reads 5/2.
    Card(2, 1, 100);
    box->btnClose->onClick().Invoke();
    Seconds(0.3);
    Click(ui->levelupBtn.get());
    box = OpenMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tvMessage->text(), LocalizationHelper::GetWord("卡牌不足"));
    EXPECT_EQ(ui->cardCountText->text(), "5/2") << "not refreshed by a refused level-up";
}

TEST_F(UI_Goblins_CardDetail, ALevelUpSpendsBothAndRefreshesTheIncomeHeapAtTheLimitOnlyTheMaxShows) {
    // The last possible level-up, with exactly the 9 pieces and 190 points more than the price, so
    // the remainder shows that 810 was taken once.
    Card(9, 9, 1000);  // level 10, the limit, costs "9,810"
    auto* ui = Detail(1);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->expPointText->text(), "810");
    Click(ui->levelupBtn.get());
    EXPECT_EQ(goblins().tindelList[0].level, 10);
    EXPECT_EQ(goblins().tindelList[0].count, 0);
    EXPECT_EQ(goblins().expPointCount, 190);
    EXPECT_EQ(castle->bftAddition, BigNumber(10)) << "the buildings' income heap took the new multiplier";

    EXPECT_EQ(ui->maxAdditionText->text(), "x10");
    // At the limit there is no next value, so the screen trades the pair of current and next
    // multiplier for a single one and swaps the button's content for its maximum version.
    EXPECT_FALSE(ui->changeRoot->activeSelf());
    EXPECT_FALSE(ui->levelupBtn_condition->activeSelf());
    EXPECT_TRUE(ui->levelupBtn_max->activeSelf());
    EXPECT_FALSE(ui->levelupBtn->interactable());
}

TEST_F(UI_GoblinCardAddition, OneLinePerOwnedCard) {
    Card(4, 0, 0);
    ::GoblinsExtManager::Instance()->AddTindelCard(std::vector<int>{2});
    auto* ui = Open<::UI_GoblinCardAddition>(::UI_GoblinCardAddition::kUIName);
    ASSERT_NE(ui, nullptr);
    // Each line ends with a line break, the last one included, and cards follow the order in which
    // they were gained.
    EXPECT_EQ(ui->additionTex->text(),
              LocalizationHelper::GetWord("x收益提高y倍", manager->GetBuildingName(1), "4") + "\n" +
                  LocalizationHelper::GetWord("x收益提高y倍", manager->GetBuildingName(2), "1") + "\n");
    testsupport::Shot(*runtime, "UI_GoblinCardAddition");
}

}  // namespace goblins_card_screens_test
