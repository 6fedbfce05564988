// The weapon base class: the model, the camp, what it may hit and its own collider. Carried
// weapons (HostWeapon) report contacts to their unit; detached ones (DepartWeapon) deal the attack
// copied into them.
#pragma once

#include <string>

#include "battle/BattleCamp.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Collider;
}
class BaseSoldier;

class BaseWeapon : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "BaseWeapon";

    engine::Ref<engine::GameObject> weaponModel;  ///< its renderers receive no shadows
    bool antiAir = false;                         ///< can hit flying soldiers
    bool antiInvisable = false;                   ///< can hit hidden soldiers while they are revealed
    BattleCamp weaponCamp = BattleCamp::PC;       ///< never hurts its own camp unless stated

    // Its own collider, looked up on first use.
    engine::Collider* weaponCollider();

    void Awake() override { CustomAwake(); }
    // Turns off shadow receiving under the model.
    virtual void CustomAwake();
    // Back to the state of a fresh copy.
    virtual void Reset() {}
    void OnTriggerEnter(engine::Collider* /*other*/) override {}
    void OnTriggerStay(engine::Collider* /*other*/) override {}
    void OnTriggerExit(engine::Collider* /*other*/) override {}

    // The air and hiding filters: a flying soldier only for an anti-air weapon, a hidden one
    // only for an anti-invisible weapon and while it is revealed.
    bool PassesFilters(const BaseSoldier& soldier) const;
    // The soldier of a collider tagged "Soldier"; null for any other collider.
    static BaseSoldier* SoldierOf(engine::Collider* other);
    // A dead victim goes to its "+FloatDead" state when its AI has one, else to "+DeadState".
    static void SwitchToDeadState(BaseSoldier* soldier, bool preferFloat = true);

    ENGINE_COMPONENT_FIELDS(BaseWeapon, engine::MonoBehaviour, weaponModel, antiAir, antiInvisable,
                            weaponCamp)

private:
    engine::Ref<engine::Collider> _weaponCollider;
};
