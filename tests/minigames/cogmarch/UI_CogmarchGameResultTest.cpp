// The end of a run: the settled gold and diamonds, the result panel's rewards, the pause and the
// revive panels.
#include <gtest/gtest.h>

#include "CogmarchRunFixture.h"
#include "minigames/cogmarch/player/PlayerMgr.h"
#include "minigames/cogmarch/ui/CogmarchRunPanels.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace ui_cogmarch_result_test {

namespace cm = MiniGame::Cogmarch;
using Drug = cm::CogmarchGameData::AttributeDrugType;

// Ends or interrupts a run through the run controller, then reads the settled figures from the
// panel that opens and from the player's saved data. Each test prepares the run data first,
// triggers the end, the pause or the fatal hit, and only then looks the panel up, because the
// lookup merely finds what the controller has opened. Buttons are pressed by invoking their click
// events, so no pointer is involved here.
class UI_CogmarchGameResult : public cogmarchtest::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // The screens hang from the scene's canvas, as from the game's own.
        if (engine::Transform* canvas =
                engine::GameObject::Find(cm::CogmarchScene::kRootName)->transform()->Find("Canvas"))
            if (!UIMgr::Instance()->UIRoot) UIMgr::Instance()->UIRoot = canvas->gameObject();
    }
    template <class T>
    T* Open() {
        // The opening gets two frames before the lookup. A missing panel and an inactive one both
        // come back as null, so one null check in the test covers both.
        Frames(2);
        T* ui = UIMgr::Instance()->FindUI<T>();
        return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
    }
    // Overwrites the first entry with this id and appends only when there is none, so repeated
    // calls leave one value in force instead of piling up entries.
    void SetBuff(Drug id, float v) {
        for (auto& b : data->buffList)
            if (b.id == id) return void(b.num = v);
        data->buffList.push_back({id, v});
    }
};

TEST_F(UI_CogmarchGameResult, TheResultGoldIsTheShareOfTheGoldPlusBuffAndCard) {
    struct Case {
        bool win;
        float buff;
        int gold;
    };
    // With no card bonus the lost run gives (0 + 0 + 0.3) * 30 = 9; a win replaces the 0.3 with 1.
    // The cast drops any fraction.
    for (const Case& c : {Case{false, 0, 9}, Case{true, 0.5f, 51}}) {
        data->InitData();
        data->goldNum = 30;
        data->killNum = 6;
        data->troopMax = 20;
        SetBuff(Drug::BuffType03, c.buff);
        const float card = cm::PlayerMgr::Instance()->GetCardGoldResultAddition();
        ctrl->OnEndGame1(c.win);
        auto* ui = Open<cm::UI_CogmarchGameResult>();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->goldNum, static_cast<int>((c.buff + card + (c.win ? 1 : 0.3f)) * 30)) << c.win;
        // The literal holds only without a card bonus, since the card's share is added before the
        // multiplication.
        if (card == 0 && !c.win) {
            EXPECT_EQ(ui->goldNum, c.gold);
        }
        EXPECT_EQ(ui->isWin, c.win);
        // Closed, with a frame to go, so that the next case's lookup cannot pick up this case's
        // panel.
        ui->CloseSelf(true);
        Frames(1);
    }
}

TEST_F(UI_CogmarchGameResult, DoubleGrantsTwiceTheDiamondsAndTheLevelCoinIsCappedAtTen) {
    auto& user = cm::PlayerMgr::Instance()->UserData();
    // Starts above the cap, so 10 can only come from clamping when the run ends.
    user.levelCoin = 15;
    data->InitData();
    data->goldNum = 51;
    data->diamondNum = 3;
    ctrl->OnEndGame1(true);
    EXPECT_EQ(user.levelCoin, 10);
    auto* ui = Open<cm::UI_CogmarchGameResult>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->diaNum, 3);
    testsupport::Shot(*runtime, "UI_CogmarchGameResult_panel");
    // Read after the run has ended and before the click, so the difference is the click's grant
    // alone: 2 * 3 = 6.
    const int diamonds = user.diamondNum;
    ui->btnReceiveDouble->onClick().Invoke();
    EXPECT_EQ(user.diamondNum, diamonds + 6);
}

TEST_F(UI_CogmarchGameResult, TheEnemyBaseFallingInANormalRunPassesTheLevelAndCounterpartDiamondsAreShown) {
    // A reference, so the later checks see the level as the controller changes it.
    auto& user = cm::PlayerMgr::Instance()->UserData();
    data->InitData();
    ctrl->ndEnemyBase->hp = 0;
    const int level = user.level;
    ctrl->OnEndGame1(true);
    EXPECT_EQ(user.level, level + 1);
    Open<cm::UI_CogmarchGameResult>()->CloseSelf(true);
    Frames(1);

    // The run data is not reset here, only the mode and the diamonds change; the expected level
    // therefore stays at the one gained above.
    data->gameModle = cm::CogmarchGameData::CogmarchGameModel::Counterpart;
    data->diamondNum = 0;
    ctrl->OnEndGame1(true);
    auto* ui = Open<cm::UI_CogmarchGameResult>();
    ASSERT_NE(ui, nullptr);
    // Compared with the field as it stands after the end, not with the 0 set before it, because
    // ending the run may add to it.
    EXPECT_EQ(ui->diaNum, data->diamondNum) << "the counterpart's diamonds are in the result";
    EXPECT_EQ(user.level, level + 1) << "a counterpart passes no level";
}

TEST_F(UI_CogmarchGameResult, CancellingThePauseWithTheShopOpenKeepsTheRunSuspended) {
    StartRun();
    ASSERT_TRUE(ctrl->gearShop->gameObject()->activeSelf());
    ctrl->OnPause();
    auto* pause = Open<cm::UI_CogmarchPause>();
    ASSERT_NE(pause, nullptr);
    testsupport::Shot(*runtime, "UI_CogmarchPause");
    pause->BtnCancel->onClick().Invoke();
    EXPECT_EQ(data->GameStage(), Stage::Suspend);
    // The same cancel after Play() must give Start, which shows that the stage it leaves depends
    // on the state before the pause.
    Play();
    ctrl->OnPause();
    pause = Open<cm::UI_CogmarchPause>();
    ASSERT_NE(pause, nullptr);
    pause->BtnCancel->onClick().Invoke();
    EXPECT_EQ(data->GameStage(), Stage::Start);
}

TEST_F(UI_CogmarchGameResult, OurBaseFallingOffersTheReviveAndTakingItRefillsTheBase) {
    StartRun();
    Play();
    data->reliveNum = 1;
    cm::ItemBase* ours = ctrl->ndOurSideBase.get();
    // A hit of 100 against 40 hp is enough to bring the base down. The revive is then expected to
    // restore the 40 given to SetHp.
    ours->SetHp(40);
    ours->Attacked(100, false);
    auto* revive = Open<cm::UI_CogmarchRevive>();
    ASSERT_NE(revive, nullptr);
    testsupport::Shot(*runtime, "UI_CogmarchRevive");
    revive->btnRelive->onClick().Invoke();
    EXPECT_FLOAT_EQ(ours->hp, 40);
    EXPECT_EQ(data->GameStage(), Stage::Start);
    // Lets a result that opens with a delay reach the captured log, so its absence means that the
    // revive really kept the run going.
    Seconds(2.5);
    EXPECT_FALSE(engine::Debug::CaptureContains("打开UIGameResult"));
}

}  // namespace ui_cogmarch_result_test
