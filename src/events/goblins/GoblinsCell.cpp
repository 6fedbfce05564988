/*
 * Keeps a cell's references to its army, building and ground model in step with the scene objects.
 * CreateObj and MoveArmy fill the cell, and DestroyObj empties and unlocks it. Moves come in two
 * kinds: SetArmyPos places the army at once, while ResetObjPos only stores a target that
 * TickArmyAnima approaches frame by frame. The lock blocks both placing and selecting.
 */
#include "events/goblins/GoblinsCell.h"

#include <optional>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/core/Material.h"
#include "engine/core/Transform.h"
#include "events/goblins/EnvGenerator.h"
#include "events/goblins/GoblinsArmy.h"
#include "events/goblins/GoblinsBuilding.h"

std::unique_ptr<engine::Component> GoblinsCell::NewSameType() const {
    return std::make_unique<GoblinsCell>();
}

void GoblinsCell::CopyFieldsFrom(const engine::Component& src, engine::CloneMap& map) {
    engine::detail::CopyFields(*this, static_cast<const GoblinsCell&>(src), map);
}

bool GoblinsCell::HasArmy() const {
    return static_cast<bool>(gArmy);
}

bool GoblinsCell::HasBuilding() const {
    return static_cast<bool>(gBuilding);
}

bool GoblinsCell::CanPlace() const {
    return !_locked && (!gArmy || gArmy->canMove);
}

bool GoblinsCell::Equals(const GoblinsCell* other) const {
    if (!other) return false;
    return (coord - other->coord).sqrMagnitude() < 1e-10f;
}

void GoblinsCell::onSelected() {
    if (_locked || !env || !env->selectedMark) return;
    // The environment owns a single mark, which is moved from cell to cell rather than created for
    // each.
    engine::Transform* mark = env->selectedMark.get();
    mark->gameObject()->SetActive(true);
    mark->position(transform()->position() + engine::Vector3{0, kSelectedMarkHeight, 0});
}

GoblinsObj* GoblinsCell::CreateObj(const std::string& path, engine::Vector3 localPosition) {
    auto original =
        AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>("Prefabs/" + path);
    if (!original || !original->GetComponent<GoblinsObj>()) {
        Fennick::LogMgr::LogError("GoblinsCell: no field object template Prefabs/" + path);
        return nullptr;
    }
    GoblinsObj* created = nullptr;
    // The template's components decide the kind: with a GoblinsArmy it fills the army slot,
    // anything else is taken as a building.
    if (!original->GetComponent<GoblinsArmy>()) {
        // The old building goes first, because its DestorySelf clears this cell's reference when
        // it still points to it.
        if (gBuilding) gBuilding->DestorySelf();
        auto* building = engine::Instantiate(original.get())->GetComponent<GoblinsBuilding>();
        gBuilding = building;
        isBuildMainCell = true;
        created = building;
        if (!building) return nullptr;
    } else {
        if (gArmy) gArmy->DestorySelf();
        auto* army = engine::Instantiate(original.get())->GetComponent<GoblinsArmy>();
        gArmy = army;
        created = army;
    }
    created->SetCell(this);
    created->localPosition(localPosition);
    return created;
}

void GoblinsCell::MoveArmy(GoblinsArmy* army, engine::Vector3 position, bool imdly) {
    gArmy = army;
    // Emptying a cell (one side of a swap with an empty cell) places nothing.
    if (!army) return;
    army->SetCell(this);
    if (imdly)
        SetArmyPos(position);
    else
        ResetObjPos(position);
}

void GoblinsCell::SwitchArmyFromCell(GoblinsCell* cell1, GoblinsCell* cell2, engine::Vector3 position,
                                     bool move_imdly) {
    if (!cell1 || !cell2) return;
    // Both armies are read before either move, since the first MoveArmy overwrites cell1's
    // reference. An empty side passes null and simply empties the other cell.
    GoblinsArmy* first = cell1->gArmy.get();
    GoblinsArmy* second = cell2->gArmy.get();
    cell1->MoveArmy(second, position, move_imdly);
    cell2->MoveArmy(first, position, move_imdly);
}

void GoblinsCell::SetArmyPos(engine::Vector3 position) {
    // Without this, the next TickArmyAnima would pull the army back towards the old target.
    resetArmyAnima = false;
    if (!gArmy) {
        Fennick::LogMgr::LogError("Army is NUll");
        return;
    }
    gArmy->position(position);
}

void GoblinsCell::ResetObjPos(engine::Vector3 position) {
    resetPos = position;
    resetArmyAnima = true;
}

void GoblinsCell::TickArmyAnima() {
    if (!resetArmyAnima) return;
    if (!gArmy) {
        resetArmyAnima = false;
        return;
    }
    const engine::Vector3 now = gArmy->localPosition();
    // The distance is measured before the step, so the final step still happens. From 0.04 away,
    // inside the 0.05 limit, the glide ends and the army rests 0.01 closer. Because the fraction
    // is per frame, glide speed follows the frame rate.
    if ((now - resetPos).sqrMagnitude() <= kGlideEndSqrDistance) resetArmyAnima = false;
    gArmy->localPosition(engine::Vector3::Lerp(now, resetPos, kGlideFraction));
}

void GoblinsCell::SetModel(const engine::GameObject* model) {
    if (!model) return;
    // model_ is not among the declared component fields, so a cell that has not yet set a model
    // finds its present ground through the mesh.
    if (!model_ && mesh) model_ = mesh->gameObject();
    std::optional<engine::Vector3> keptScale;
    if (model_) {
        // The scale has to be read before the old model is destroyed.
        keptScale = model_->transform()->localScale();
        engine::Object::DestroyImmediate(model_.get());
    }
    engine::GameObject* copy = engine::Instantiate(model, transform());
    copy->name(model->name());
    model_ = copy;
    // The old renderer went with the old model, and SetColor needs the new one. A model without a
    // renderer leaves mesh empty, and tinting then does nothing.
    mesh = copy->GetComponentInChildren<engine::Renderer>(true);
    if (keptScale) copy->transform()->localScale(*keptScale);
}

void GoblinsCell::TakeByBuilding(GoblinsBuilding* building) {
    gBuilding = building;
    // Locking makes CanPlace refuse armies here and keeps the selection mark away.
    _locked = true;
}

void GoblinsCell::DestroyObj() {
    if (gArmy) gArmy->DestorySelf();
    if (gBuilding) gBuilding->DestorySelf();
    gArmy = nullptr;
    gBuilding = nullptr;
    _locked = false;
}

void GoblinsCell::SetColor(engine::Color color) {
    if (!mesh || !mesh->material()) return;
    // Our materials hold numbers only: the tint goes in one property per channel.
    const std::shared_ptr<engine::Material> material = mesh->material();
    material->SetFloat("_Color.r", color.r);
    material->SetFloat("_Color.g", color.g);
    material->SetFloat("_Color.b", color.b);
    material->SetFloat("_Color.a", color.a);
}
