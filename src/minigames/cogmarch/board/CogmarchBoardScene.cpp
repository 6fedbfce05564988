#include "minigames/cogmarch/board/CogmarchBoardScene.h"

#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "minigames/cogmarch/board/CogmarchMapGrids.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "minigames/cogmarch/gears/CogmarchGearViews.h"

namespace MiniGame::Cogmarch::CogmarchBoardScene {

CogmarchGrid* Build(engine::Transform* parent) {
    engine::GameObject* board = engine::GameObject::Create("CogmarchGrid", parent);
    engine::GameObject* grids = engine::GameObject::Create("ndGrids", board->transform());
    const CogmarchMapGrids layout(4, 6, 50, 50, 1, 1);
    for (int i = 0; i < CogmarchGrid::kCellCount; ++i) {
        engine::GameObject* cell = engine::GameObject::Create(std::to_string(i), grids->transform());
        const engine::Vector2 p = layout.GetPosByIndex(i);
        cell->transform()->localPosition({p.x, p.y, 0});
        auto* picture = cell->AddComponent<engine::SpriteRenderer>();
        picture->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(
            std::string(CogmarchGearCtrl::kSkinFolder) + "gridCell.png"));
    }
    engine::GameObject* gears = engine::GameObject::Create("ndGears", board->transform());
    engine::GameObject* drag = engine::GameObject::Create("drageRoot", board->transform());
    engine::GameObject* templ = CogmarchGearViews::BuildGearTemplate(board->transform());
    templ->name("gearTemplate");
    auto* grid = board->AddComponent<CogmarchGrid>();
    grid->ndGrids.reset(grids->transform());
    grid->ndGears.reset(gears->transform());
    grid->drageRoot.reset(drag->transform());
    grid->gearTemplate.reset(templ);
    return grid;
}

}  // namespace MiniGame::Cogmarch::CogmarchBoardScene
