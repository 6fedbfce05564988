/*
 * Assembles the gear board as a tree of objects in code, with no scene asset for the tree itself.
 * The cells go under one parent, while placed gears and dragged gears get a parent each, which
 * lets CogmarchGrid clear gears without touching cells. The CogmarchGrid component is added after
 * the objects it needs exist, and is then handed refs to them. Child order and names under ndGrids
 * follow the cell index, and InitGame later checks their number.
 */
#include "minigames/cogmarch/board/CogmarchBoardScene.h"

#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "minigames/cogmarch/board/CogmarchMapGrids.h"
#include "minigames/cogmarch/board/GearGridDrag.h"
#include "minigames/cogmarch/board/GridDragManager.h"
#include "minigames/cogmarch/board/GridNodeHolder.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "minigames/cogmarch/gears/CogmarchGearViews.h"
#include "minigames/cogmarch/gears/DragGear.h"
#include "minigames/cogmarch/gears/DustBin.h"

namespace MiniGame::Cogmarch::CogmarchBoardScene {

namespace {

constexpr float kCellBox = 1.2f;  // under the 1.3125 pitch, so that a drop hits one cell
// A gear is 1.0 across, so it fits inside the 1.2 box of its cell.
constexpr float kGearRadius = 0.5f;
constexpr engine::Vector3 kDustBinPos{2.6f, -1.0f, 0};  // below the last row, right

}  // namespace

CogmarchGrid* Build(engine::Transform* parent) {
    engine::GameObject* board = engine::GameObject::Create("CogmarchGrid", parent);
    engine::GameObject* grids = engine::GameObject::Create("ndGrids", board->transform());
    // Used only to place the cell objects. CogmarchGrid::InitGame takes gear positions from the
    // map in CogmarchGridMgr, so both layouts have to give the same positions or gears would sit
    // beside their cells.
    const CogmarchMapGrids layout(4, 6, 50, 50, 1, 1);
    for (int i = 0; i < CogmarchGrid::kCellCount; ++i) {
        // Names run from "0", whereas CogmarchGrid::AddGear counts cells from 1.
        engine::GameObject* cell = engine::GameObject::Create(std::to_string(i), grids->transform());
        const engine::Vector2 p = layout.GetPosByIndex(i);
        cell->transform()->localPosition({p.x, p.y, 0});
        auto* picture = cell->AddComponent<engine::SpriteRenderer>();
        // Appended, not added: GCC 12 reads an inlined rvalue string + literal as out of bounds.
        std::string path = CogmarchGearCtrl::kSkinFolder;
        path += "gridCell.png";
        picture->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(path));
        cell->AddComponent<engine::BoxCollider2D>()->size({kCellBox, kCellBox});
        cell->AddComponent<GridNodeHolder>();
    }
    engine::GameObject* gears = engine::GameObject::Create("ndGears", board->transform());
    engine::GameObject* dragRoot = engine::GameObject::Create("drageRoot", board->transform());
    // The template hangs under the board and not under ndGears, because InitGame and EndClear
    // destroy all children of ndGears and would take it with them.
    engine::GameObject* templ = CogmarchGearViews::BuildGearTemplate(board->transform());
    templ->name("gearTemplate");
    templ->AddComponent<engine::CircleCollider2D>()->radius(kGearRadius);
    templ->AddComponent<GearGridDrag>();
    engine::GameObject* bin = engine::GameObject::Create("DustBin", board->transform());
    bin->transform()->localPosition(kDustBinPos);
    bin->AddComponent<engine::SpriteRenderer>()->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(
        std::string(CogmarchGearCtrl::kSkinFolder) + "dustBin.png"));
    bin->AddComponent<engine::BoxCollider2D>()->size({kCellBox, kCellBox});
    bin->AddComponent<DustBin>();
    // A separate object from the template above, so showing or moving the shop's drag gear leaves
    // the source of new gears unchanged.
    engine::GameObject* drag = CogmarchGearViews::BuildGearTemplate(board->transform());
    drag->name("DragGear");
    drag->SetActive(true);
    drag->AddComponent<DragGear>();
    board->AddComponent<GridDragManager>();
    auto* grid = board->AddComponent<CogmarchGrid>();
    // These refs are filled only once AddComponent has returned, so CogmarchGrid::Awake must not
    // count on them.
    grid->ndGrids.reset(grids->transform());
    grid->ndGears.reset(gears->transform());
    grid->drageRoot.reset(dragRoot->transform());
    grid->gearTemplate.reset(templ);
    return grid;
}

}  // namespace MiniGame::Cogmarch::CogmarchBoardScene
