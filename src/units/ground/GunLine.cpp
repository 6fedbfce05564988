/*
 * Makes the random rolls of the gunner line: where a shot strays and whether a hit is dodged.
 */
#include "units/ground/GunLine.h"

#include <cmath>

#include "battle/SoldierSkill/LieDown.h"
#include "engine/base/Random.h"

namespace GunLine {

engine::Vector3 DeviatePosition(engine::Vector3 muzzle, engine::Vector3 refrenceDir, float angle,
                                float distance) {
    const float turn = engine::Random::Range(-angle, angle);
    engine::Vector3 dir = engine::Quaternion::AngleAxis(turn, engine::Vector3::up()) * refrenceDir;
    const float length = dir.magnitude();
    // Too short to normalise, the direction becomes zero and the muzzle itself is returned.
    dir = length < 0.00001f ? engine::Vector3::zero() : dir / length;
    return muzzle + dir * distance;
}

engine::Vector3 SpreadAim(engine::Vector3 muzzle, engine::Vector3 aim, float deviateRate, float angle,
                          float distance) {
    // A rate of 30 passes on rolls 0 to 29; 0 never strays, 99 always does.
    if (deviateRate > static_cast<float>(engine::Random::Range(0, 99)))
        return DeviatePosition(muzzle, aim - muzzle, angle, distance);
    return aim;
}

bool Dodged(BaseSoldier* self) {
    auto* lie = self->GetSkill<SoldierSkill::LieDown>();
    const int value = lie ? lie->DodgeValue(self) : 3;
    // A value of 3 dodges on 0, 1 and 2, so 30% of hits.
    return engine::Random::Range(0, 10) < value;
}

}  // namespace GunLine
