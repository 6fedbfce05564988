/*
 * Supplies the submarine's AI and move skill, hides it again on reset and fires from its launch
 * point.
 */
#include "units/special/Submarine.h"

#include "battle/SoldierSkill/MoveTo.h"

std::unique_ptr<BaseAI> Submarine::GetAI() {
    return std::make_unique<SubmarineAI>();
}

std::shared_ptr<BaseSkill> Submarine::GetSkill() {
    return std::make_shared<SoldierSkill::MoveTo>();
}

void Submarine::Reset() {
    Unit::Reset();
    ResetInvisableStatus();
}

void Submarine::Shoot(engine::Vector3 point) {
    const auto* stats = GetProperty<SubmarineProperty>();
    // A missing property gives speed 0, which is refused.
    SeaLine::ShootFrom(this, firePosition.get(), point, stats ? stats->shootSpeed : 0, shotRefusedLogged);
}
