/*
 * Prepares a flier's mover, height and death, and shows the death effect. Reset puts the model and
 * its body sphere at matching heights, while the root stays where it is. FlyLine::DeadState stops
 * the unit and hands its deadEffect to ShowDeadEffect.
 */
#include "units/special/Flier.h"

#include "battle/BattleHelper.h"
#include "boot/AssetsManager.h"
#include "engine/physics/SphereCollider.h"
#include "units/ground/BowLine.h"

void Flier::CustomAwake() {
    RemoteSoldier::CustomAwake();
    // Without an AircraftMove the mover set up by the base stays.
    if (auto* mover = GetComponent<AircraftMove>()) {
        soldierMove = mover;
        mover->InitMove(this);
    }
}

void Flier::onBattleBegin() {
    RemoteSoldier::onBattleBegin();
    SwitchState(StateKey("MarchState"));
}

bool Flier::onAlert() {
    return BowLine::Alert(this);
}

void Flier::onDead(bool switchDead) {
    RemoteSoldier::onDead(switchDead);
    SwitchState(StateKey("DeadState"));
}

void Flier::Reset() {
    RemoteSoldier::Reset();
    if (AircraftMove* mover = Mover()) mover->ResetAngleSpeed();
    if (engine::GameObject* model = soliderModel.get()) {
        engine::Transform* t = model->transform();
        const engine::Vector3 at = t->position();
        // The height is set, not added, so repeated resets do not lift the model further.
        t->position({at.x, YHeight, at.z});
    }
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(modelCollider.get())) {
        const engine::Vector3 c = sphere->center();
        sphere->center({c.x, YHeight + ColliderYOffset, c.z});
    }
}

float Flier::FlySpeed() const {
    const SoldierProperty* stats = soldierProperty.get();
    return stats ? stats->Speed * stats->MoveSpeedRate() : 0;
}

namespace FlyLine {

void ShowDeadEffect(BaseSoldier* self, const std::string& effect, bool hideSoon) {
    if (effect.empty()) return;
    // Set before the effect is fetched, so the early hiding holds even when no effect comes back;
    // an empty name leaves the delay unchanged.
    if (hideSoon) self->deadDispearTime = 0.5f;
    engine::GameObject* shown = AssetsManager::Instance()->ApplyEffect(effect, 1);
    if (!shown) return;
    engine::GameObject* model = self->soliderModel.get();
    shown->transform()->position((model ? model : self->gameObject())->transform()->position());
    shown->SetActive(true);
}

void DeadState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    auto* self = static_cast<Flier*>(soldier);
    if (!self) return;
    self->FreezeMove(true);
    // Drops pending triggers, so no clip asked for earlier starts after death.
    self->ResetAnimaTrigger();
    ShowDeadEffect(self, self->deadEffect);
}

}  // namespace FlyLine
