/*
 * Runs the drag as a small state machine over frames: selectedObject is set by the press, followed
 * while the button is held and cleared on release. Pick also stores the grab offset and resting
 * depth that Update needs for the later frames. On release the gear gets its depth back, then
 * CheckIfOverTarget looks at what lies under it and tells CogmarchGrid through TouchUp, which is
 * called even when nothing was hit.
 */
#include "minigames/cogmarch/board/GridDragManager.h"

#include <string>

#include "core/LogMgr.h"
#include "engine/core/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Camera.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"
#include "minigames/cogmarch/board/GearGridDrag.h"
#include "minigames/cogmarch/board/GridNodeHolder.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "minigames/cogmarch/gears/DustBin.h"

namespace MiniGame::Cogmarch {

namespace {

// The pointer on the board's plane, through the scene's one camera (the shop drag uses it too).
bool PointerWorld(engine::Vector2& out) {
    // Without a camera `out` stays untouched, so callers may use the point only when this returns
    // true.
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector3 p = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    out = {p.x, p.y};
    return true;
}

}  // namespace

CogmarchGearCtrl* GridDragManager::SelectedGear() const {
    return selectedObject ? selectedObject->GetComponent<CogmarchGearCtrl>() : nullptr;
}

// Clears the last selection first, so a press on empty board leaves nothing selected. Of the
// overlapping colliders, the first one with both the drag mark and a gear control wins.
void GridDragManager::Pick(engine::Vector2 p) {
    selectedObject.reset();
    for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(p)) {
        engine::GameObject* obj = hit->gameObject();
        if (!obj->GetComponent<GearGridDrag>() || !obj->GetComponent<CogmarchGearCtrl>()) continue;
        selectedObject.reset(obj);
        const engine::Vector3 at = obj->transform()->position();
        // The grab offset keeps the gear from jumping its centre to the pointer: a gear at (2, 1)
        // pressed at (2.3, 1.2) stores (−0.3, −0.2), which Update adds to each pointer position.
        offset = {at.x - p.x, at.y - p.y, at.z};
        // A pointer gear leaves before the lift, so its depth and sibling order don't change.
        if (SelectedGear()->ctrlData->gearType == 0) return;
        originalZ = at.z;
        obj->transform()->position({at.x, at.y, originalZ - kLift});
        obj->transform()->SetAsLastSibling();
        return;
    }
}

void GridDragManager::Update() {
    engine::Vector2 p;
    if (engine::Input::GetMouseButtonDown(0)) {
        if (!PointerWorld(p)) return;
        Pick(p);
        // A pointer gear stays selected until the next frame, but never moves.
        if (CogmarchGearCtrl* gear = SelectedGear(); gear && gear->ctrlData->gearType == 0) return;
    }
    CogmarchGearCtrl* gear = SelectedGear();
    // Covers both no selection and an object that no longer carries a gear control; either way the
    // reference is dropped.
    if (!gear) {
        selectedObject.reset();
        return;
    }
    if (gear->ctrlData->gearType == 0) {
        selectedObject.reset();
        return;
    }
    engine::Transform* t = selectedObject->transform();
    if (engine::Input::GetMouseButton(0) && PointerWorld(p)) {
        // The depth is rebuilt from originalZ and not from the current z, otherwise the lift would
        // add up frame by frame.
        t->position({p.x + offset.x, p.y + offset.y, originalZ - kLift});
    } else if (engine::Input::GetMouseButtonUp(0)) {
        const engine::Vector3 at = t->position();
        // The lift is undone before the drop is handled, so the board gets the gear at its resting
        // depth.
        t->position({at.x, at.y, originalZ});
        OnDragEnd();
        selectedObject.reset();
    }
}

void GridDragManager::OnDragEnd() {
    Fennick::LogMgr::LogNormal("拖动结束！");
    CheckIfOverTarget();
}

void GridDragManager::CheckIfOverTarget() {
    CogmarchGearCtrl* dragCtrl = SelectedGear();
    CogmarchGrid* grid = CogmarchGrid::Instance();
    if (!dragCtrl || !grid) return;
    engine::GameObject* selected = selectedObject.get();
    // The gear has just been moved through its transform; without the sync the query could still
    // see the colliders at their old places.
    engine::Physics2D::SyncTransforms();
    const engine::Vector3 at = selected->transform()->position();
    bool dropped = false;
    // The search is centred on the gear and not on the pointer, so the place where the gear was
    // grabbed doesn't shift the drop.
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kDropRadius)) {
        engine::GameObject* obj = hit->gameObject();
        if (obj == selected) {
            Fennick::LogMgr::LogNormal("自己忽略");
            continue;
        }
        Fennick::LogMgr::LogNormal("overlap=" + obj->name());
        // A gear is tested first and gives the target through its own gridIndex. A bare cell
        // counts only if it isn't the gear's own: a gear from cell 7 released over node 7 alone is
        // no drop and ends in the last call with −1.
        if (auto* gear = obj->GetComponent<CogmarchGearCtrl>(); gear && gear->ctrlData) {
            Fennick::LogMgr::LogNormal("拖动到目标物体 gridIndex=" +
                                       std::to_string(gear->ctrlData->gridIndex));
            grid->TouchUp(selected, dragCtrl, gear->ctrlData->gridIndex, false);
            dropped = true;
        } else if (auto* node = obj->GetComponent<GridNodeHolder>();
                   node && node->Index != dragCtrl->ctrlData->gridIndex) {
            grid->TouchUp(selected, dragCtrl, node->Index, false);
            dropped = true;
        } else if (obj->GetComponent<DustBin>()) {
            grid->TouchUp(selected, dragCtrl, -1, true);
            dropped = true;
        }
    }
    // The board hears of a miss too: −1 with false means no target, while −1 with true above means
    // the dust bin.
    if (!dropped) grid->TouchUp(selected, dragCtrl, -1, false);
}

}  // namespace MiniGame::Cogmarch
