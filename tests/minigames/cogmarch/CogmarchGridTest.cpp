// The board controller: level set-up, random placement, the pointer drive step and chains, the
// per-frame tick, clearing, and its handlers across visits to the scene.
#include <gtest/gtest.h>

#include <vector>

#include "CogmarchBoardFixture.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Camera.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/board/CogmarchBoardScene.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "minigames/cogmarch/gears/DragGear.h"
#include "support/Screenshot.h"

namespace cogmarch_grid_test {

namespace cm = MiniGame::Cogmarch;

// Runs the board controller with the level's gears in place and acts on it through its events, its
// tick and the calls made when a gear is dropped. The controller takes free cells and links from
// the shared grid manager and meat and pause state from the level data manager, so the tests read
// their results there as well. Drops end in a short flight, and destroyed objects leave with the
// next frame, which is why checks often wait for frames or 0.3 s. The later tests send mouse input
// through a camera, so that a shop offer travels the whole way from press to purchase.
class CogmarchGrid : public cogmarchtest::BoardTest {};

TEST_F(CogmarchGrid, SetUpPlacesTheLevelGearsOnTheirCells) {
    EXPECT_EQ(cm::CogmarchGrid::Instance(), grid);
    EXPECT_EQ(grid->ndGrids->childCount(), 24);
    EXPECT_EQ(grid->ndGrids->GetChild(23)->name(), "23");
    ASSERT_TRUE(At(0));
    ASSERT_TRUE(At(7));
    EXPECT_EQ(At(0)->ctrlData->cfg.ID, 1);
    EXPECT_EQ(At(7)->ctrlData->cfg.ID, 6);
    for (int i : {0, 7}) {
        // Gears set by the level are fixed: they can be neither dragged nor merged, and later
        // tests rely on this for cell 7.
        EXPECT_EQ(At(i)->ctrlData->bornState, cm::GridBornState::LevelConfig);
        EXPECT_FALSE(At(i)->ctrlData->IsCanMove());
        EXPECT_FALSE(At(i)->ctrlData->IsCanMerge());
    }
    EXPECT_EQ(cm::CogmarchGridMgr::Instance()->pointerGearIndexs, std::vector<int>{0});
    engine::Vector3 p = At(7)->transform()->localPosition();
    // Cell 7 is row 1, column 1, which gives x = -2 and y = 3.4375 from the map's spacing.
    EXPECT_FLOAT_EQ(p.x, -2.0f);
    EXPECT_FLOAT_EQ(p.y, 3.4375f);
    EXPECT_EQ(cm::CogmarchGridMgr::Instance()->FindEmptyGrids().size(), 22u);
}

TEST_F(CogmarchGrid, PointerFacingNothingOrAPointerDrivesNothing) {
    ClearBoard();
    cm::CogmarchGearCtrl* pointer = Add(1, 0);
    auto* bus = Fennick::EventManager::Instance();
    for (cm::GridDirection dir : {cm::GridDirection::Right, cm::GridDirection::Up}) {  // empty cell, edge
        engine::Debug::ClearCapture();
        // The quarter turn is set by hand and the event sent directly, so no frames are needed.
        // The angle must return to 0 or the pointer could not begin its next quarter.
        pointer->ctrlData->rotationAngle = 90;
        pointer->ctrlData->angleSpeed = 90;
        bus->DispatchEvent(cm::CogmarchEvent::PointerRotationFinished, pointer, dir);
        EXPECT_FLOAT_EQ(pointer->ctrlData->rotationAngle, 0);
        EXPECT_FLOAT_EQ(pointer->ctrlData->angleSpeed, 90);
        EXPECT_FALSE(engine::Debug::CaptureContains("UI_Gear1"));
    }
    Add(1, 1);
    engine::Debug::ClearCapture();
    pointer->ctrlData->rotationAngle = 90;
    bus->DispatchEvent(cm::CogmarchEvent::PointerRotationFinished, pointer, cm::GridDirection::Right);
    EXPECT_TRUE(engine::Debug::CaptureContains("UI_Gear1"));
    // Facing another pointer does change the speed and logs the sound name, unlike an empty cell
    // or the edge, but the other gear gets no push: its tween stays completed.
    EXPECT_FLOAT_EQ(pointer->ctrlData->angleSpeed, 30);
    EXPECT_TRUE(At(1)->ctrlData->angleMoveTween.IsCompleted());
}

TEST_F(CogmarchGrid, ChainTurnsAlternatelyAndASecondPushGoesFurther) {
    ClearBoard();
    cm::CogmarchGearCtrl* pointer = Add(1, 0);
    // The chain runs 0, 1, 2, 3 and then down to 9. Each gear turns against the one before it, so
    // the direction depends on the number of links from the pointer.
    for (int i : {1, 2, 3, 9}) Add(7, i);
    grid->PointerMotivation(0, cm::GridDirection::Right);
    const std::vector<std::pair<int, cm::RotationDir>> expected{{1, cm::RotationDir::AntiClockwise},
                                                                {2, cm::RotationDir::Clockwise},
                                                                {3, cm::RotationDir::AntiClockwise},
                                                                {9, cm::RotationDir::Clockwise}};
    for (auto [i, dir] : expected) EXPECT_EQ(At(i)->ctrlData->rotationDir, dir) << i;
    // Both angles are read now because the second push moves the tween's target.
    const float firstTarget = At(1)->ctrlData->angleMoveTween.endAngle;
    const float startAngle = At(1)->ctrlData->angleMoveTween.startAngle;
    grid->UpdateDeltaTime(0.05f);
    // This push lands halfway through the first step. It must extend the old target by 45 instead
    // of starting again from the angle reached so far.
    grid->PointerMotivation(0, cm::GridDirection::Right);
    EXPECT_FLOAT_EQ(At(1)->ctrlData->angleMoveTween.endAngle, firstTarget - 45);
    for (int i = 0; i < 6; ++i) grid->UpdateDeltaTime(0.05f);
    EXPECT_FLOAT_EQ(At(1)->ctrlData->angle, startAngle - 90);  // two steps of 45 against the pointer
    EXPECT_GT(pointer->ctrlData->angle, 0);                    // ticked with the rest
}

TEST_F(CogmarchGrid, RandomPlacementFillsOnlyEmptyCells) {
    auto* bus = Fennick::EventManager::Instance();
    // The level's two gears leave 22 of the 24 cells free, so exactly this many placements fill
    // the board.
    for (int i = 0; i < 22; ++i) bus->DispatchEvent(cm::CogmarchEvent::AddGear, 2);
    EXPECT_TRUE(cm::CogmarchGridMgr::Instance()->FindEmptyGrids().empty());
    EXPECT_EQ(At(0)->ctrlData->cfg.ID, 1);
    EXPECT_EQ(At(7)->ctrlData->cfg.ID, 6);
    // The log is cleared so that the message must come from the placement after the last free
    // cell. That one may not leave a gear object behind either.
    engine::Debug::ClearCapture();
    const int before = grid->ndGears->childCount();
    bus->DispatchEvent(cm::CogmarchEvent::AddGear, 2);
    EXPECT_TRUE(engine::Debug::CaptureContains("没有可放置的位置"));
    EXPECT_EQ(grid->ndGears->childCount(), before);
}

TEST_F(CogmarchGrid, BoostsFollowLinksAndTheEndClearsTheBoard) {
    // Cell 6 lies between the pointer on 0 and the troop gear on 7, so this booster also makes the
    // link. Cell 13 is below 7.
    Add(2, 6);
    Add(2, 13);  // linked to the troop through no pointer path of its own
    // Adding gears does not have to refresh the boosts, so the sum over the linked boosters is
    // asked for explicitly before it is read.
    grid->UpdateStrongValues();
    EXPECT_FLOAT_EQ(At(7)->ctrlData->strongValue, 1);
    cm::CogmarchLevelDataManager::Instance()->muscle = 9;
    grid->EndClear();
    // EndClear drops the map itself, so anything that runs afterwards has to check for it first.
    EXPECT_FALSE(cm::CogmarchGridMgr::Instance()->gridMap);
    EXPECT_EQ(cm::CogmarchLevelDataManager::Instance()->muscle, 0);
    // Destroyed gears stay children until the frame ends.
    Frames(1);
    EXPECT_EQ(grid->ndGears->childCount(), 0);
    grid->UpdateDeltaTime(0.1f);  // no map: nothing to tick
}

TEST_F(CogmarchGrid, GameStateFollowsTheStageAndHandlersRunOncePerVisit) {
    auto* bus = Fennick::EventManager::Instance();
    bus->DispatchEvent(cm::CogmarchEvent::GameStateChange, cm::CogmarchGameStage::Suspend);
    EXPECT_EQ(cm::CogmarchLevelDataManager::Instance()->GetState(), cm::GearState::Pause);
    bus->DispatchEvent(cm::CogmarchEvent::GameStateChange, cm::CogmarchGameStage::Start);
    EXPECT_EQ(cm::CogmarchLevelDataManager::Instance()->GetState(), cm::GearState::Playing);

    engine::Object::Destroy(grid->gameObject());
    Frames(1);
    EXPECT_FALSE(cm::CogmarchGrid::Instance());
    // The old board is gone, so grid has to point at the new one before the fixture uses it again.
    grid = cm::CogmarchBoardScene::Build(root->transform());
    grid->gameObject()->SetActive(false);
    grid->gameObject()->SetActive(true);  // shown twice: registers once
    grid->gameObject()->SetActive(false);
    grid->gameObject()->SetActive(true);
    engine::Debug::ClearCapture();
    bus->DispatchEvent(cm::CogmarchEvent::UpdateStrongValue);
    // One log line is written per handler run. A handler left over from the first visit, or added
    // again when the board is shown, would raise the count above 1.
    int runs = 0;
    for (const auto& e : engine::Debug::Captured())
        if (e.message.find("UpdateStrongValue事件执行") != std::string::npos) ++runs;
    EXPECT_EQ(runs, 1);
}

TEST_F(CogmarchGrid, DropOverTheDustBinSellsForTheRowsPrice) {
    std::vector<int> sold;
    Fennick::EventManager::Instance()->RegisterEvent(cm::CogmarchEvent::SellGear,
                                                     [&](int price) { sold.push_back(price); });
    cm::CogmarchGearCtrl* gear = Add(6, 2);
    ASSERT_TRUE(gear);
    // A target of -1 means that no cell lies under the gear; together with the bin flag this makes
    // it a sale. With a valid cell the flag has no effect, as the second drop shows.
    grid->TouchUp(gear->gameObject(), gear, -1, true);
    Frames(1);
    EXPECT_EQ(sold, std::vector<int>{4});
    EXPECT_FALSE(At(2));
    EXPECT_TRUE(engine::Debug::CaptureContains("齿轮售卖价格= 4"));
    // Over the bin with a cell under it is no sale: the cell takes it.
    gear = Add(9, 2);
    grid->TouchUp(gear->gameObject(), gear, 3, true);
    Seconds(0.3);
    EXPECT_EQ(sold.size(), 1u);
    EXPECT_EQ(IdAt(3), 9);
    EXPECT_FALSE(At(2));
}

TEST_F(CogmarchGrid, DropWithoutTargetOrOnAMismatchFliesBack) {
    cm::CogmarchGearCtrl* gear = Add(6, 2);
    cm::CogmarchGearCtrl* other = Add(9, 3);
    struct Case {
        int target;
        const char* what;
    };
    for (Case c : {Case{-1, "no cell"}, Case{2, "its own cell"}, Case{3, "a gear with CRB 0"},
                   Case{7, "a level gear with the same CRB"}}) {
        // The gear is put where a drag would leave it, under the drag root and away from its cell.
        // Otherwise the checks on parent and position would hold without any flight back.
        gear->transform()->SetParent(grid->drageRoot.get());
        gear->transform()->position({3, 3, -2});
        engine::Debug::ClearCapture();
        grid->TouchUp(gear->gameObject(), gear, c.target, false);
        // The flag is up during the flight and must drop at its end. Cell 2 still holds the gear
        // afterwards, ready for the next case.
        EXPECT_TRUE(grid->isGearMoving) << c.what;
        EXPECT_TRUE(engine::Debug::CaptureContains("不可合成")) << c.what;
        Seconds(0.3);
        EXPECT_FALSE(grid->isGearMoving) << c.what;
        EXPECT_EQ(At(2), gear) << c.what;
        EXPECT_EQ(gear->transform()->parent(), grid->ndGears.get()) << c.what;
        EXPECT_NEAR(gear->transform()->position().x, CellPos(2).x, 1e-4) << c.what;
        EXPECT_NEAR(gear->transform()->position().y, CellPos(2).y, 1e-4) << c.what;
    }
    EXPECT_EQ(At(3), other);
    EXPECT_EQ(IdAt(7), 6);
}

TEST_F(CogmarchGrid, DropMovesToAnEmptyCellAndMergesEqualCrb) {
    cm::CogmarchGearCtrl* gear = Add(6, 2);
    grid->TouchUp(gear->gameObject(), gear, 4, false);
    EXPECT_EQ(At(4), gear);  // the cell is taken at once
    Seconds(0.3);
    EXPECT_FALSE(At(2));
    EXPECT_NEAR(gear->transform()->position().x, CellPos(4).x, 1e-4);
    // Different ids, equal CRB: the gear there becomes the CRB row.
    cm::CogmarchGearCtrl* eight = Add(8, 5);
    // Rows 6 and 8 both have CRB 7, and that is what counts for a merge, not equal ids. The gear
    // on the target cell stays the same object and changes its row, while the dragged one leaves
    // the board.
    grid->TouchUp(eight->gameObject(), eight, 4, false);
    Seconds(0.3);
    EXPECT_FALSE(At(5));
    EXPECT_EQ(IdAt(4), 7);
    EXPECT_EQ(At(4), gear);
}

TEST_F(CogmarchGrid, TwoDropCallsOnAGearAndItsNodeMergeOnce) {
    cm::CogmarchGearCtrl* a = Add(13, 2);
    cm::CogmarchGearCtrl* b = Add(13, 3);
    grid->TouchUp(a->gameObject(), a, 3, false);
    // The second call comes before the first drop has finished. It must not merge again, so cell 3
    // moves from row 13 to 14 just once.
    grid->TouchUp(a->gameObject(), a, 3, false);
    Seconds(0.3);
    EXPECT_FALSE(At(2));
    EXPECT_EQ(At(3), b);
    EXPECT_EQ(IdAt(3), 14);
}

TEST_F(CogmarchGrid, BuyOntoACell) {
    auto* level = cm::CogmarchLevelDataManager::Instance();
    // The row is copied out of the config through the returned pointer, so the id must exist in
    // the table.
    auto cfg = [](int id) { return *cm::CogmarchDataManager::Instance()->GetGearConfig(id); };
    level->muscle = 9;
    // This call counts cells from 1, unlike TouchUp: 3 is the cell with index 2, and 25 lies past
    // the last one.
    EXPECT_FALSE(grid->TouchUpBuyGear(3, cfg(6), 10));
    EXPECT_TRUE(engine::Debug::CaptureContains("不够钱购买新齿轮"));
    EXPECT_FALSE(At(2));
    EXPECT_FALSE(grid->TouchUpBuyGear(25, cfg(6), 1));
    // The price is taken when the purchase succeeds: 9 - 5 leaves 4. The refused calls above took
    // nothing.
    EXPECT_TRUE(grid->TouchUpBuyGear(3, cfg(6), 5));
    EXPECT_EQ(IdAt(2), 6);
    EXPECT_EQ(At(2)->ctrlData->bornState, cm::GridBornState::Normal);
    EXPECT_EQ(level->muscle, 4);
    // Buying onto a gear with equal CRB merges at once, and a price equal to the meat left is
    // accepted: 4 - 4 = 0.
    EXPECT_TRUE(grid->TouchUpBuyGear(3, cfg(8), 4));  // CRB 7 on CRB 7
    EXPECT_EQ(IdAt(2), 7);
    EXPECT_EQ(level->muscle, 0);
}

TEST_F(CogmarchGrid, RunningBoardScreenshot) {
    ClearBoard();
    Add(1, 6);
    Add(1, 11);
    for (int i : {0, 12, 17}) Add(2, i);
    for (int i : {7, 8, 13, 5, 10}) Add(6, i);
    grid->UpdateStrongValues();
    // 100 ticks of 0.05 s let the board run for 5 s, with one engine frame after each tick.
    for (int i = 0; i < 100; ++i) {
        grid->UpdateDeltaTime(0.05f);
        Frames(1);
    }
    float energy = 0;
    // Several gears are added up because a single one can stand at 0 right after an output.
    for (int i : {5, 7, 8, 13}) energy += At(i)->ctrlData->energyValue;
    EXPECT_GT(energy, 0);
    // The skip comes after the energy check, so that check runs even when no pictures are wanted.
    if (!testsupport::ShotsWanted()) GTEST_SKIP() << "the picture only with SCREENSHOT_DIR";
    // The running gears' energy bars show in green.
    testsupport::Shot(*runtime, "Cogmarch_board", [&](const SDL_Surface& picture) {
        int green = 0;
        // Every second pixel in both directions is sampled, so 100 hits stand for roughly 400
        // green pixels.
        for (int y = 0; y < picture.h; y += 2)
            for (int x = 0; x < picture.w; x += 2) {
                const SDL_Color c = testsupport::PixelAt(&picture, x, y);
                if (c.g > 150 && c.r < 100 && c.b < 150) ++green;
            }
        EXPECT_GT(green, 100);
    });
}

// A shop slot as the shop lays it out ("gear" holding the row, "Other" beside it), the scene
// camera, and the pointer driven through it.
class DragGear : public CogmarchGrid {
protected:
    void SetUp() override {
        CogmarchGrid::SetUp();
        // Mouse positions become world points through the camera, so it has to exist before the
        // pointer is moved.
        MakeCamera();
        slot = engine::GameObject::Create("gear1");
        slot->transform()->position({-3, -6, 0});
        engine::GameObject* node = engine::GameObject::Create("gear", slot->transform());
        row = engine::GameObject::Create("row", node->transform());
        other = engine::GameObject::Create("Other", slot->transform());
        drag = cm::DragGear::Instance();
        Fennick::EventManager::Instance()->RegisterEvent(cm::CogmarchEvent::UpdateGearMuscle,
                                                         [this](int meat) { meatSeen.push_back(meat); });
    }
    // Presses on the slot, picks the offer up, drags it to a world point and lets go there.
    void DragOfferTo(int id, int price, engine::Vector2 to) {
        PointTo({-3, -6});
        engine::Input::QueueMouseButton(0, true);
        // The press needs a frame to arrive before the offer is picked up; otherwise the drag
        // would begin without a held button.
        Frames(1);
        // The row is hidden while its copy is dragged. A refused drop has to show it again, which
        // ExpectBackInSlot checks.
        row->SetActive(false);
        drag->SetMoveObjectActive(row, *cm::CogmarchDataManager::Instance()->GetGearConfig(id), price);
        PointTo(to);
        Frames(2);
        // The dragged object follows the pointer in the plane, and its z is held at -2.
        EXPECT_NEAR(drag->transform()->position().x, to.x, 1e-3);
        EXPECT_FLOAT_EQ(drag->transform()->position().z, -2);
        engine::Input::QueueMouseButton(0, false);
        // The release is seen in this frame, and the drop is settled and the dragged object hidden
        // within it.
        Frames(1);
        EXPECT_FALSE(drag->isDragging);
        EXPECT_FALSE(drag->gameObject()->activeSelf());
    }
    void ExpectBackInSlot() const {
        EXPECT_TRUE(row->activeSelf());
        EXPECT_TRUE(other->activeSelf());
        EXPECT_FLOAT_EQ(row->transform()->localPosition().x, 0);
    }

    engine::GameObject* slot = nullptr;
    engine::GameObject* row = nullptr;
    engine::GameObject* other = nullptr;
    cm::DragGear* drag = nullptr;
    std::vector<int> meatSeen;
};

TEST_F(DragGear, StartsParkedAndHidden) {
    ASSERT_TRUE(drag);
    EXPECT_FALSE(drag->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(drag->transform()->position().x, -100);
}

TEST_F(DragGear, OfferOnALevelGearOrWithCrbZeroIsRefused) {
    // With 50 meat a price of 5 is no obstacle, so the refusals come from the target cell alone:
    // first a level gear, then a row whose CRB is 0.
    cm::CogmarchLevelDataManager::Instance()->muscle = 50;
    DragOfferTo(8, 5, CellPos(7));  // same CRB as the level's gear 6
    ExpectBackInSlot();
    EXPECT_EQ(IdAt(7), 6);
    Add(9, 3);
    DragOfferTo(9, 5, CellPos(3));
    ExpectBackInSlot();
    EXPECT_EQ(IdAt(3), 9);
    EXPECT_EQ(cm::CogmarchLevelDataManager::Instance()->muscle, 50);
}

TEST_F(DragGear, ExactMeatBuysOntoAnEmptyCell) {
    cm::CogmarchLevelDataManager::Instance()->muscle = 10;
    DragOfferTo(6, 10, CellPos(5));
    EXPECT_EQ(IdAt(5), 6);
    EXPECT_EQ(cm::CogmarchLevelDataManager::Instance()->muscle, 0);
    ASSERT_FALSE(meatSeen.empty());
    // The event carries the meat left after the purchase, not the price.
    EXPECT_EQ(meatSeen.back(), 0);
    EXPECT_FALSE(row->activeSelf());  // the slot stays empty
    EXPECT_FALSE(other->activeSelf());
    EXPECT_TRUE(engine::Debug::CaptureContains("拖动结束！"));
}

TEST_F(DragGear, DropOutsideEveryCellOrShortOfMeatBuysNothing) {
    cm::CogmarchLevelDataManager::Instance()->muscle = 10;
    // This point is below the lowest row, whose centre is at y = 0.8125, so no cell is hit even
    // though the meat would be enough.
    DragOfferTo(6, 10, {3, -6});
    ExpectBackInSlot();
    EXPECT_EQ(cm::CogmarchGridMgr::Instance()->FindEmptyGrids().size(), 22u);
    // One meat short on a free cell: the offer goes back, and neither the cell nor the meat
    // changes.
    DragOfferTo(6, 11, CellPos(5));
    ExpectBackInSlot();
    EXPECT_FALSE(At(5));
    EXPECT_EQ(cm::CogmarchLevelDataManager::Instance()->muscle, 10);
}

}  // namespace cogmarch_grid_test
