// The Cogmarch scene played with the mouse: offers dragged from the run's first shop onto the
// board to buy and merge, and the merged gear carried into the dust bin for meat.
#include <gtest/gtest.h>

#include "CogmarchRunFixture.h"
#include "core/EventManager.h"
#include "engine/core/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "minigames/cogmarch/gears/DragGear.h"
#include "minigames/cogmarch/gears/UI_CogmarchDrag.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace cogmarch_scene_test {

namespace cm = MiniGame::Cogmarch;

class CogmarchScene : public cogmarchtest::RunTest {
protected:
    void MouseToWorld(engine::Vector3 world) {
        engine::Vector3 s = ctrl->SceneCameara()->WorldToScreenPoint(world);
        engine::Input::QueueMouseMove({s.x, s.y});
        Frames(1);
    }
    void MouseToUi(engine::Transform* t) {
        // The scene's screens are drawn through the scene camera.
        engine::Input::QueueMouseMove(
            engine::RectTransformUtility::WorldToScreenPoint(ctrl->SceneCameara(), t->position()));
        Frames(1);
    }
    void Click(engine::Component* target) {
        MouseToUi(target->transform());
        Button(true);
        Button(false);
    }
    void Button(bool down) {
        engine::Input::QueueMouseButton(0, down);
        Frames(1);
    }
    engine::Vector3 Cell(int index) const { return ctrl->cogmarchGrid->ndGrids->GetChild(index)->position(); }
    int IdAt(int index) const {
        cm::CogmarchGearCtrl* gear = cm::CogmarchGridMgr::Instance()->GearAt(index);
        return gear ? gear->ctrlData->cfg.ID : 0;
    }
    engine::Transform* Row(int slot) const { return ctrl->gearShop->GetGearFromItem(slot)->GetChild(0); }
    // Presses on the slot's offer and carries it to the cell, releasing there unless told not to.
    void DragOffer(int slot, int cell, bool release = true) {
        MouseToUi(Row(slot));
        Button(true);
        MouseToWorld(Cell(cell) + engine::Vector3{-1, -1, 0});
        MouseToWorld(Cell(cell));
        if (release) Button(false);
    }
};

TEST_F(CogmarchScene, OffersAreBoughtAndMergedOnTheBoardAndTheBinPaysForAGear) {
    Click(ctrl->btnStart.get());
    ASSERT_EQ(data->GameStage(), Stage::Suspend);
    level()->muscle = 100;
    Fennick::EventManager::Instance()->DispatchEvent(cm::CogmarchEvent::UpdateGearMuscle, 100);
    ASSERT_EQ(IdAt(2), 0);

    DragOffer(1, 2);  // level 1 offers [6, 1, random]: gear 6 at 8
    EXPECT_EQ(IdAt(2), 6);
    EXPECT_EQ(level()->muscle, 92);

    Click(ctrl->gearShop->btnRefresh.get());  // 3; then [7, 6, 1]
    EXPECT_EQ(level()->muscle, 89);
    DragOffer(2, 2);  // gear 6 at 8 + 12 for the one bought: merges into 7
    EXPECT_EQ(IdAt(2), 7);
    EXPECT_EQ(level()->muscle, 69);

    MouseToWorld(Cell(2));
    Button(true);
    MouseToWorld(ctrl->cogmarchGrid->transform()->Find("DustBin")->position());
    Button(false);
    Frames(1);
    EXPECT_EQ(IdAt(2), 0);
    EXPECT_EQ(level()->muscle, 75) << "gear 7 sells for 6";

    DragOffer(3, 9, false);
    EXPECT_TRUE(cm::DragGear::Instance()->isDragging);
    testsupport::Shot(*runtime, "Cogmarch_shop");
    Button(false);
    EXPECT_EQ(IdAt(9), 1);

    Click(ctrl->gearShop->btnPlay.get());
    EXPECT_EQ(data->GameStage(), Stage::Start);
    EXPECT_FALSE(ctrl->gearShop->gameObject()->activeSelf());
}

class UI_CogmarchDrag : public cogmarchtest::RunTest {};

TEST_F(UI_CogmarchDrag, OpensHoldingItsGearTemplate) {
    cm::UI_CogmarchDrag* screen = nullptr;
    UIMgr::TryAsyncOpen<cm::UI_CogmarchDrag>("", [&](cm::UI_CogmarchDrag* ui) { screen = ui; });
    for (int i = 0; i < 30 && !screen; ++i) Frames(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->gearTemplate);
    EXPECT_EQ(screen->gearTemplate->name(), "gearTemplate");
    testsupport::Shot(*runtime, "UI_CogmarchDrag");
}

}  // namespace cogmarch_scene_test
