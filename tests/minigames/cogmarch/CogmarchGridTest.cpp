// The board controller: level set-up, random placement, the pointer drive step and chains, the
// per-frame tick, clearing, and its handlers across visits to the scene.
#include <gtest/gtest.h>

#include <vector>

#include "CogmarchFixture.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/board/CogmarchBoardScene.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "support/Screenshot.h"

namespace cogmarch_grid_test {

namespace cm = MiniGame::Cogmarch;

class CogmarchGrid : public cogmarchtest::CogmarchTest {
protected:
    void SetUp() override {
        CogmarchTest::SetUp();
        WriteChain();
        WriteTable("GearCfg.json", R"([
            {"ID":1,"Type":0,"GearImg":"pointer"},
            {"ID":2,"Type":1,"GearLevel":3,"EffectValue":0.5,"GearImg":"boost"},
            {"ID":6,"Type":2,"Energy":0.25,"CRB":7,"GearImg":"troop"},
            {"ID":7,"Type":2,"Energy":0.5,"GearImg":"troop2"}])");
        WriteTable("PointerCfg.json", R"([
            {"ID":1,"Value":90,"enumValue":1},{"ID":2,"Value":30,"enumValue":2},
            {"ID":3,"Value":120,"enumValue":3},{"ID":4,"Value":45,"enumValue":4},
            {"ID":5,"Value":450,"enumValue":5}])");
        WriteTable("LevelCfg.json", R"([{"id":1,"time1":5,"battle1":"1,2","GearPos":[[1,0],[6,7]]}])");
        ASSERT_TRUE(Load());
        root = engine::GameObject::Create("scene");
        root->AddComponent<cm::AudioMgr>();
        grid = cm::CogmarchBoardScene::Build(root->transform());
        grid->gameObject()->SetActive(true);
        cm::CogmarchLevelDataManager::Instance()->LoadData(1);
        grid->InitGame();
    }
    cm::CogmarchGearCtrl* At(int index) const { return cm::CogmarchGridMgr::Instance()->GearAt(index); }
    cm::CogmarchGearCtrl* Add(int id, int index) {
        return grid->AddGear(id, index + 1, 0, cm::GridBornState::Normal, cm::GearSkewState::None);
    }
    void ClearBoard() {
        grid->EndClear();
        Frames(1);
        cm::CogmarchLevelDataManager::Instance()->data.reset();
        grid->InitGame();
    }

    engine::GameObject* root = nullptr;
    cm::CogmarchGrid* grid = nullptr;
};

TEST_F(CogmarchGrid, SetUpPlacesTheLevelGearsOnTheirCells) {
    EXPECT_EQ(cm::CogmarchGrid::Instance(), grid);
    EXPECT_EQ(grid->ndGrids->childCount(), 24);
    EXPECT_EQ(grid->ndGrids->GetChild(23)->name(), "23");
    ASSERT_TRUE(At(0));
    ASSERT_TRUE(At(7));
    EXPECT_EQ(At(0)->ctrlData->cfg.ID, 1);
    EXPECT_EQ(At(7)->ctrlData->cfg.ID, 6);
    for (int i : {0, 7}) {
        EXPECT_EQ(At(i)->ctrlData->bornState, cm::GridBornState::LevelConfig);
        EXPECT_FALSE(At(i)->ctrlData->IsCanMove());
        EXPECT_FALSE(At(i)->ctrlData->IsCanMerge());
    }
    EXPECT_EQ(cm::CogmarchGridMgr::Instance()->pointerGearIndexs, std::vector<int>{0});
    engine::Vector3 p = At(7)->transform()->localPosition();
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
    EXPECT_FLOAT_EQ(pointer->ctrlData->angleSpeed, 30);
    EXPECT_TRUE(At(1)->ctrlData->angleMoveTween.IsCompleted());
}

TEST_F(CogmarchGrid, ChainTurnsAlternatelyAndASecondPushGoesFurther) {
    ClearBoard();
    cm::CogmarchGearCtrl* pointer = Add(1, 0);
    for (int i : {1, 2, 3, 9}) Add(7, i);
    grid->PointerMotivation(0, cm::GridDirection::Right);
    const std::vector<std::pair<int, cm::RotationDir>> expected{{1, cm::RotationDir::AntiClockwise},
                                                                {2, cm::RotationDir::Clockwise},
                                                                {3, cm::RotationDir::AntiClockwise},
                                                                {9, cm::RotationDir::Clockwise}};
    for (auto [i, dir] : expected) EXPECT_EQ(At(i)->ctrlData->rotationDir, dir) << i;
    const float firstTarget = At(1)->ctrlData->angleMoveTween.endAngle;
    const float startAngle = At(1)->ctrlData->angleMoveTween.startAngle;
    grid->UpdateDeltaTime(0.05f);
    grid->PointerMotivation(0, cm::GridDirection::Right);
    EXPECT_FLOAT_EQ(At(1)->ctrlData->angleMoveTween.endAngle, firstTarget - 45);
    for (int i = 0; i < 6; ++i) grid->UpdateDeltaTime(0.05f);
    EXPECT_FLOAT_EQ(At(1)->ctrlData->angle, startAngle - 90);  // two steps of 45 against the pointer
    EXPECT_GT(pointer->ctrlData->angle, 0);                    // ticked with the rest
}

TEST_F(CogmarchGrid, RandomPlacementFillsOnlyEmptyCells) {
    auto* bus = Fennick::EventManager::Instance();
    for (int i = 0; i < 22; ++i) bus->DispatchEvent(cm::CogmarchEvent::AddGear, 2);
    EXPECT_TRUE(cm::CogmarchGridMgr::Instance()->FindEmptyGrids().empty());
    EXPECT_EQ(At(0)->ctrlData->cfg.ID, 1);
    EXPECT_EQ(At(7)->ctrlData->cfg.ID, 6);
    engine::Debug::ClearCapture();
    const int before = grid->ndGears->childCount();
    bus->DispatchEvent(cm::CogmarchEvent::AddGear, 2);
    EXPECT_TRUE(engine::Debug::CaptureContains("没有可放置的位置"));
    EXPECT_EQ(grid->ndGears->childCount(), before);
}

TEST_F(CogmarchGrid, BoostsFollowLinksAndTheEndClearsTheBoard) {
    Add(2, 6);
    Add(2, 13);  // linked to the troop through no pointer path of its own
    grid->UpdateStrongValues();
    EXPECT_FLOAT_EQ(At(7)->ctrlData->strongValue, 1);
    cm::CogmarchLevelDataManager::Instance()->muscle = 9;
    grid->EndClear();
    EXPECT_FALSE(cm::CogmarchGridMgr::Instance()->gridMap);
    EXPECT_EQ(cm::CogmarchLevelDataManager::Instance()->muscle, 0);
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
    grid = cm::CogmarchBoardScene::Build(root->transform());
    grid->gameObject()->SetActive(false);
    grid->gameObject()->SetActive(true);  // shown twice: registers once
    grid->gameObject()->SetActive(false);
    grid->gameObject()->SetActive(true);
    engine::Debug::ClearCapture();
    bus->DispatchEvent(cm::CogmarchEvent::UpdateStrongValue);
    int runs = 0;
    for (const auto& e : engine::Debug::Captured())
        if (e.message.find("UpdateStrongValue事件执行") != std::string::npos) ++runs;
    EXPECT_EQ(runs, 1);
}

TEST_F(CogmarchGrid, RunningBoardScreenshot) {
    ClearBoard();
    Add(1, 6);
    Add(1, 11);
    for (int i : {0, 12, 17}) Add(2, i);
    for (int i : {7, 8, 13, 5, 10}) Add(6, i);
    grid->UpdateStrongValues();
    for (int i = 0; i < 100; ++i) {
        grid->UpdateDeltaTime(0.05f);
        Frames(1);
    }
    float energy = 0;
    for (int i : {5, 7, 8, 13}) energy += At(i)->ctrlData->energyValue;
    EXPECT_GT(energy, 0);
    testsupport::Shot(*runtime, "Cogmarch_board");
}

}  // namespace cogmarch_grid_test
