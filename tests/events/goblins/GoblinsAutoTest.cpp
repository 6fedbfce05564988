// The Goblins building automation panel: the toggle follows the card's level against the
// building's unlock level, the costs and the level-up with its shortage messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoblinsManagerFixture.h"
#include "data/LocalizationHelper.h"
#include "engine/ui/UiRoot.h"
#include "events/goblins/UI_Goblins_Auto.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace goblins_auto_test {

using goblins_test::GoblinsFixture;

// Opens the automation panel for one occupied building and checks what it shows and reports for
// different card states. Each test sets the card first, then calls Open, because the panel judges
// the card when it is shown. The on/off answers it gives through its callback collect in reported,
// while the purse and the card are read from the shared save record. As the fixture hides the
// game's class of the same name, the panel is written ::UI_Goblins_Auto.
class UI_Goblins_Auto : public GoblinsFixture {
protected:
    void SetUp() override {
        // The base comes first, then the UI root that the screens need, then the field, and the
        // building last because it stands on the field. Occupying it gives the panel an earning
        // building to automate.
        GoblinsFixture::SetUp();
        engine::UiRoot::Create();
        Field(6, 5);
        castle = Building(1, 2, 1);  // card 1, automation from card level 5
        manager->OccupyBuilding(castle);
    }
    // Overwrites the first owned card, which here is the castle's card 1. Count holds the spare
    // pieces and exp the points that a level-up spends.
    void Card(int level, int count, double exp) {
        goblins().tindelList[0].level = level;
        goblins().tindelList[0].count = count;
        goblins().expPointCount = exp;
    }
    ::UI_Goblins_Auto* Open() {
        ::UI_Goblins_Auto* shown = nullptr;
        // The panel arrives through a callback, so some frames have to run before Show can be
        // called on it.
        UIMgr::TryAsyncOpen<::UI_Goblins_Auto>(::UI_Goblins_Auto::kUIName,
                                               [&shown](::UI_Goblins_Auto* ui) { shown = ui; });
        Seconds(0.2);
        if (shown) shown->Show(1, castle, [this](bool on) { reported.push_back(on); });
        return shown;
    }
    // A closed message box can still be found by the manager. Checking that it is active keeps an
    // old message from passing as a new one.
    static UI_Message* OpenMessage() {
        UI_Message* box = UIMgr::Instance()->FindUI<UI_Message>();
        return box && box->gameObject()->activeInHierarchy() ? box : nullptr;
    }
    ::GoblinsBuilding* castle = nullptr;
    // Keeps every answer in order, so a test can tell one report from a repeated one.
    std::vector<bool> reported;
};

// Equality is the edge case: level 5 against a needed 5 must already count as unlocked, and the
// panel must report it without a click.
TEST_F(UI_Goblins_Auto, ACardAtTheUnlockLevelSwitchesAutomationOnAtOpening) {
    Card(5, 0, 0);
    ::UI_Goblins_Auto* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_TRUE(ui->isAuto->isOn());
    // The toggle displays a result of the card's level, so the player cannot switch it by hand.
    EXPECT_FALSE(ui->isAuto->interactable());
    EXPECT_EQ(ui->lv_Need->text(), LocalizationHelper::GetWord("等级{0}", "<color=green>5</color>/5"));
    EXPECT_EQ(ui->auto_title->text(), LocalizationHelper::GetWord("自动化", manager->GetBuildingName(1)));
    EXPECT_EQ(ui->cur_Effect->text(), "x5");
    EXPECT_EQ(ui->next_Effect->text(), "x6");
    EXPECT_EQ(ui->lvup_Slice->text(), "<color=red>0</color>/5");
    // A missing amount is written as red "have/cost". With enough in hand the cost stands alone,
    // as the next test shows.
    EXPECT_EQ(ui->lvup_Potion->text(), "<color=red>0</color>/250");
    testsupport::Shot(*runtime, "UI_Goblins_Auto");

    // The building's own automation button opens the panel for its card.
    ui->Close(true);
    Seconds(0.2);
    // Switches automation off first, so that the value read at the end can only have come from
    // opening the panel again.
    castle->autoGainBenifit(false);
    ASSERT_NE(castle->mark, nullptr);
    castle->mark->autoGainDisableBtn->onClick().Invoke();
    Seconds(0.5);
    ::UI_Goblins_Auto* opened = UIMgr::Find<::UI_Goblins_Auto>(::UI_Goblins_Auto::kUIName);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isAuto->isOn());
    EXPECT_TRUE(castle->autoGainBenifit());
}

TEST_F(UI_Goblins_Auto, ALevelUpThatReachesTheUnlockLevelSwitchesItOnWithoutReopening) {
    // Exactly the price, 4 pieces and 160 points, so both must end at zero and an equal amount
    // must be accepted.
    Card(4, 4, 160);  // level 5 costs "4,160"
    ::UI_Goblins_Auto* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->isAuto->isOn());
    EXPECT_EQ(ui->lvup_Potion->text(), "160") << "enough: only the cost";
    // Taken before the click because the level-up has to recompute the building's income at once,
    // not at its next opening.
    const BigNumber before = castle->bftGainHeap;
    Click(ui->lvup_Btn.get());
    EXPECT_EQ(goblins().tindelList[0].level, 5);
    EXPECT_EQ(goblins().tindelList[0].count, 0);
    EXPECT_EQ(goblins().expPointCount, 0);
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_TRUE(ui->isAuto->isOn());
    EXPECT_EQ(castle->bftAddition, BigNumber(5)) << "the income heap took the new multiplier";
    EXPECT_TRUE(castle->bftGainHeap > before);
}

TEST_F(UI_Goblins_Auto, TooFewPotionsShowsTheMessageAndKeepsThePieces) {
    // Five pieces cover the needed 2, but 10 points fall short of 40, which leaves the points as
    // the one reason to refuse. Nothing may be spent in that case.
    Card(2, 5, 10);  // level 3 costs "2,40"
    ::UI_Goblins_Auto* ui = Open();
    ASSERT_NE(ui, nullptr);
    Click(ui->lvup_Btn.get());
    UI_Message* box = OpenMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tvMessage->text(), LocalizationHelper::GetWord("经验点不足"));
    EXPECT_EQ(goblins().tindelList[0].count, 5);
    EXPECT_EQ(goblins().tindelList[0].level, 2);
    EXPECT_EQ(goblins().expPointCount, 10);

    // Now the other way round: 1 piece against 2, with more than enough points.
    Card(2, 1, 100);
    // The first message must be gone before the second click, or OpenMessage would find the old
    // box.
    box->btnClose->onClick().Invoke();
    Seconds(0.3);
    Click(ui->lvup_Btn.get());
    box = OpenMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tvMessage->text(), LocalizationHelper::GetWord("卡牌不足")) << "pieces are checked first";
    EXPECT_EQ(goblins().expPointCount, 100);
}

TEST_F(UI_Goblins_Auto, AtTheTopLevelTheButtonIsDisabledAndOnlyTheTopMultiplierShows) {
    // Plenty of pieces and points, so that the level limit is the one thing that can stop the
    // level-up.
    Card(10, 30, 1e6);
    ::UI_Goblins_Auto* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->lvup_Btn->interactable());
    EXPECT_TRUE(ui->max_Effect->gameObject()->activeSelf());
    EXPECT_EQ(ui->max_Effect->text(), "x10");
    EXPECT_FALSE(ui->effect_Change->activeSelf());
    EXPECT_EQ(ui->lvup_NoCard->text(), LocalizationHelper::GetWord("达到等级上限"));
    EXPECT_FALSE(ui->lvup_Slice->gameObject()->activeSelf());
    Click(ui->lvup_Btn.get());
    EXPECT_EQ(goblins().tindelList[0].level, 10);
}

}  // namespace goblins_auto_test
