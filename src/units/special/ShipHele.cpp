/*
 * Fits the helicopter with its mover and handles its bomb and death effect. AttackShot turns the
 * distance to the target into a fall time, and Shoot releases a bomb that takes that long to land.
 */
#include "units/special/ShipHele.h"

#include "battle/BattleHelper.h"
#include "battle/FallDownWeapon.h"
#include "boot/AssetsManager.h"
#include "units/special/AircraftMove.h"

void ShipHele::CustomAwake() {
    Line::CustomAwake();
    auto* mover = GetComponent<AircraftMove>();
    soldierMove = mover;
    if (mover) mover->InitMove(this);
}

std::unique_ptr<BaseAI> ShipHele::GetAI() {
    return std::make_unique<ShipHeleAI>();
}

void ShipHele::Shoot(engine::Vector3 targetPoint, float flyTime) {
    auto* bomb = weapon.empty() ? nullptr : AssetsManager::Instance()->ApplyWeapon<FallDownWeapon>(weapon);
    if (!bomb || !soldierProperty) return;
    // Camp and attack are set before Fire, so the bomb carries them from the start of its fall.
    bomb->weaponCamp = soldierCamp;
    bomb->weaponAttack = soldierProperty->Attack;
    const engine::Transform* from = FirePosition ? FirePosition.get() : transform();
    bomb->Fire(soldierGroupType, from->position(), targetPoint, flyTime);
}

void ShipHeleAI::AttackShot(ShipHele* self, BaseSoldier* target) {
    const auto* stats = self->GetProperty<ShipHeleProperty>();
    const engine::Vector3 at = target->transform()->position();
    // A distance of 6 at shootSpeed 2 falls for 3 s; a missing property counts as speed 0, which
    // yields no time and so no bomb.
    const std::optional<float> t = BowLine::FlightTime(
        self, BowLine::CentreDistance(self, at), stats ? stats->shootSpeed : 0, self->shotRefusedLogged);
    if (t) self->Shoot(at, *t);
}

void ShipHeleAI::DeadState::Enter(FSMCore& machine) {
    BowLine::DeadState::Enter(machine);
    auto* self = static_cast<ShipHele*>(soldier);
    FlyLine::ShowDeadEffect(self, self->deadEffect);
}
