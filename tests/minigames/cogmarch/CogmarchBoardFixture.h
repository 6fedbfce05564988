// A loaded Cogmarch board with the level's two gears (a pointer on cell 0, gear 6 on cell 7),
// the gear rows the drag, merge and shop cases need, and the shop's refresh price.
#pragma once

#include "CogmarchFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Camera.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/board/CogmarchBoardScene.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"

namespace cogmarchtest {

// Builds a board from small tables that the fixture writes itself, so tests do not depend on the
// shipped numbers. SetUp works in a fixed order: write the tables, load them, build the scene,
// load level 1, then let InitGame place its gears. Tests go on from there by adding gears,
// pointing the mouse or clearing the board. The helpers here count cells from 0.
class BoardTest : public CogmarchTest {
protected:
    void SetUp() override {
        CogmarchTest::SetUp();
        WriteChain();
        // The rows cover the ways a merge can go: 6 and 8 both lead to 7, 7 leaves CRB out, 9
        // writes it as 0, and 13 leads to 14 and 14 to 15, where the chain ends.
        WriteTable("GearCfg.json", R"([
            {"ID":1,"Type":0,"GearImg":"pointer","PurPrice":3,"ExPrice":2,"Name":"pointer"},
            {"ID":2,"Type":1,"GearLevel":3,"EffectValue":0.5,"GearImg":"boost"},
            {"ID":6,"Type":2,"Energy":0.25,"CRB":7,"GearImg":"troop","SellPrice":4,
             "PurPrice":10,"ExPrice":5,"Name":"troop"},
            {"ID":7,"Type":2,"Energy":0.5,"GearImg":"troop2","PurPrice":8,"Name":"troop2"},
            {"ID":8,"Type":2,"CRB":7,"GearImg":"troop"},
            {"ID":9,"Type":2,"CRB":0,"GearImg":"troop"},
            {"ID":13,"Type":1,"CRB":14},{"ID":14,"Type":1,"CRB":15},{"ID":15,"Type":1}])");
        WriteTable("PointerCfg.json", R"([
            {"ID":1,"Value":90,"enumValue":1},{"ID":2,"Value":30,"enumValue":2},
            {"ID":3,"Value":120,"enumValue":3},{"ID":4,"Value":45,"enumValue":4},
            {"ID":5,"Value":450,"enumValue":5}])");
        // The second offer contains 99, an id with no row in the gear table above.
        WriteTable("LevelCfg.json", R"([{"id":1,"time1":5,"battle1":"1,2","GearPos":[[1,0],[6,7]],
            "ShopGears":[[6,6,1],[6,99,7],[7,7,7]]}])");
        WriteTable("GearParameterCfg.json",
                   R"({"1":{"id":1,"enumKey":"ShopRefreshNum","enumValue":1,"value":5},)"
                   R"("6":{"id":6,"enumKey":"LevelUPMeatReward","enumValue":6,"value":15}})");
        WriteTable("SoldierCfg.json",
                   R"([{"id":5,"age":2,"icon":"knight"},{"id":7,"age":2,"icon":"archer"}])");
        // If loading fails, SetUp ends here and grid stays null.
        ASSERT_TRUE(Load());
        root = engine::GameObject::Create("scene");
        root->AddComponent<MiniGame::Cogmarch::AudioMgr>();
        grid = MiniGame::Cogmarch::CogmarchBoardScene::Build(root->transform());
        grid->gameObject()->SetActive(true);
        // Must run before InitGame, which takes the gears to place from the level data loaded
        // here.
        MiniGame::Cogmarch::CogmarchLevelDataManager::Instance()->LoadData(1);
        grid->InitGame();
    }
    // The scene's camera over the board, tagged main.
    void MakeCamera() {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographic(true);
        camera->orthographicSize(7);
        cam->transform()->position({0, 0, -10});
    }
    // Call MakeCamera first; until then camera is null. Tests give world positions, and the camera
    // turns them into the screen position the mouse needs.
    void PointTo(engine::Vector2 world) {
        engine::Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        engine::Input::QueueMouseMove({s.x, s.y});
    }
    engine::Vector2 CellPos(int index) const {
        engine::Vector3 p = grid->ndGrids->GetChild(index)->position();
        return {p.x, p.y};
    }
    // 0 stands for an empty cell, as no gear in the table has that id.
    int IdAt(int index) const { return At(index) ? At(index)->ctrlData->cfg.ID : 0; }
    MiniGame::Cogmarch::CogmarchGearCtrl* At(int index) const {
        return MiniGame::Cogmarch::CogmarchGridMgr::Instance()->GearAt(index);
    }
    MiniGame::Cogmarch::CogmarchGearCtrl* Add(int id, int index) {
        // AddGear counts cells from 1, so index 7 is passed as 8.
        return grid->AddGear(id, index + 1, 0, MiniGame::Cogmarch::GridBornState::Normal,
                             MiniGame::Cogmarch::GearSkewState::None);
    }
    void ClearBoard() {
        grid->EndClear();
        // One frame passes so that whatever EndClear leaves to the end of the frame is done before
        // the board starts again.
        Frames(1);
        // Without level data InitGame has no gears to place; with it, the pointer and gear 6 would
        // come back.
        MiniGame::Cogmarch::CogmarchLevelDataManager::Instance()->data.reset();
        grid->InitGame();
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* root = nullptr;
    MiniGame::Cogmarch::CogmarchGrid* grid = nullptr;
};

}  // namespace cogmarchtest
