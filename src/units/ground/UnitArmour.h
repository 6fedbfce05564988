// The armour of the machines (tanks, antiaircraft guns): every hit but explosions, piercing and
// true damage is multiplied by the unit's block rate, with its block effect and a block sound on
// the Machine track.
#pragma once

#include <string>
#include <vector>

#include "battle/DamageType.h"
#include "core/BigNumber.h"

namespace engine {
class ParticleSystem;
}

namespace UnitArmour {

// The amount that reaches the unit; the effect (optional) and a sound for a blocked hit.
BigNumber Block(const BigNumber& amount, DamageType type, float rate, engine::ParticleSystem* effect,
                const std::vector<std::string>& sounds);

}  // namespace UnitArmour
