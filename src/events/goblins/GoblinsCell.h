// One cell of the Goblins field: its coordinate, its ground model, and the army or building on
// it. Each frame it glides its army a quarter of the remaining way to the army's resting place.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Renderer.h"

class EnvGenerator;
class GoblinsArmy;
class GoblinsBuilding;
class GoblinsObj;

class GoblinsCell : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GoblinsCell";
    static constexpr float kSelectedMarkHeight = 0.6f;
    static constexpr float kGlideFraction = 0.25f;  ///< of the remaining way, per frame
    static constexpr float kGlideEndSqrDistance = 0.0025f;

    engine::Color selectedColor;  ///< set in the template, not read
    engine::Ref<EnvGenerator> env;
    engine::Vector2 coord{-1, -1};       ///< (row, column)
    engine::Ref<engine::Renderer> mesh;  ///< of the ground model
    engine::Ref<GoblinsArmy> gArmy;
    engine::Ref<GoblinsBuilding> gBuilding;
    bool isBuildMainCell = false;  ///< the building's own cell
    bool _locked = false;
    engine::Vector3 resetPos;     ///< local position the army glides to
    bool resetArmyAnima = false;  ///< gliding

    bool HasArmy() const;
    bool HasBuilding() const;
    bool Empty() const { return !HasArmy() && !HasBuilding(); }
    bool Locked() const { return _locked; }
    void Locked(bool v) { _locked = v; }
    // Not locked, and no army or one that may move.
    bool CanPlace() const;
    // The same coordinate (within 1e-5); false for none.
    bool Equals(const GoblinsCell* other) const;

    // Shows the selection mark over the cell, unless it is locked.
    void onSelected();
    void onUnselected() {}

    // Places a copy of the template at "Prefabs/" + path (an army replaces the cell's army, a
    // building its building) at the local position; null when there is no such template.
    GoblinsObj* CreateObj(const std::string& path, engine::Vector3 localPosition);
    // Sets the cell's army (or none). With imdly the army stands at once at the world position;
    // else it glides to it as a local position.
    void MoveArmy(GoblinsArmy* army, engine::Vector3 position, bool imdly);
    static void SwitchArmyFromCell(GoblinsCell* cell1, GoblinsCell* cell2, engine::Vector3 position,
                                   bool move_imdly);
    // Stops gliding and puts the army at the world position; logs an error without an army.
    void SetArmyPos(engine::Vector3 position);
    // Starts gliding to a local position.
    void ResetObjPos(engine::Vector3 position);
    // Replaces the ground model by a copy of the template, keeping the old one's local scale.
    void SetModel(const engine::GameObject* model);
    engine::GameObject* Model() const { return model_.get(); }

    void TakeByBuilding(GoblinsBuilding* building);
    void DestroyObj();
    void SetColor(engine::Color color);

    // The glide, once per frame.
    void TickArmyAnima();
    void Update() override { TickArmyAnima(); }

    ENGINE_FIELDS_BASE(engine::MonoBehaviour, selectedColor, env, coord, mesh, gArmy, gBuilding,
                       isBuildMainCell, _locked, resetPos, resetArmyAnima)
    std::unique_ptr<engine::Component> NewSameType() const override;
    void CopyFieldsFrom(const engine::Component& src, engine::CloneMap& map) override;

private:
    engine::Ref<engine::GameObject> model_;  ///< the ground model; the mesh's object once set up
};
