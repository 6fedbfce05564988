// A unit that fires detached projectiles of its `weapon` template, each carrying a copy of its
// Attack at the moment of firing.
#pragma once

#include <string>
#include <vector>

#include "battle/BaseSoldier.h"

class FiredWeapon;

class RemoteSoldier : public BaseSoldier {
public:
    static constexpr const char* kTypeName = "RemoteSoldier";

    std::string weapon;                   ///< the projectile's template name
    std::vector<std::string> ShootSound;  ///< one at random per shot when asked
    float AvoidObscaleAngle = 90;         ///< set by templates; no flow reads it

    // The shot every ranged unit fires: a pooled projectile with this camp and Attack, launched
    // toward the target over flyTime. Null when the template gives no projectile.
    FiredWeapon* Shoot(engine::Vector3 startPosition, engine::Vector3 targetPosition, float flyTime,
                       bool playSound = true);

    ENGINE_COMPONENT_FIELDS(RemoteSoldier, BaseSoldier, weapon, ShootSound, AvoidObscaleAngle)
};
