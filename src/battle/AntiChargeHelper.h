// Stops the Dash of a hostile charging unit that touches an anti-charge unit.
#pragma once

#include "battle/BattleCamp.h"
#include "battle/DamageType.h"

namespace engine {
class Collider;
}

class AntiChargeHelper {
public:
    explicit AntiChargeHelper(bool antiCharge) : isAntiCharge(antiCharge) {}

    bool isAntiCharge = false;

    void OnChargeEnter(engine::Collider* other, BattleCamp soldierCamp) { AntiCharge(other, soldierCamp); }
    void OnChargeStay(engine::Collider* other, BattleCamp soldierCamp) { AntiCharge(other, soldierCamp); }
    // Charges never hurt an anti-charge unit.
    static bool isAvoidDmg(DamageType damageType) { return damageType == DamageType::Dash; }

private:
    void AntiCharge(engine::Collider* other, BattleCamp soldierCamp) const;
};
