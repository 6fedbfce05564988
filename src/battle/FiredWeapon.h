// A projectile: launched toward a point over a flight time, or along a direction at a speed.
#pragma once

#include "battle/DepartWeapon.h"
#include "engine/core/Math.h"

class FiredWeapon : public DepartWeapon {
public:
    static constexpr const char* kTypeName = "FiredWeapon";

    virtual void Fire(SoldierGroupType groupType, engine::Vector3 /*startPosition*/,
                      engine::Vector3 /*targetPostion*/, float /*flyTime*/) {
        hostGroupType = groupType;
    }
    virtual void Fire(SoldierGroupType groupType, engine::Vector3 /*dir*/, float /*flySpeed*/,
                      float /*flyTime*/) {
        hostGroupType = groupType;
    }

    ENGINE_COMPONENT(FiredWeapon, DepartWeapon)
};
