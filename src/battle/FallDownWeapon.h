// A falling strike: drops along the straight line from start to target at constant speed, hitting
// every enemy on the way, and leaves a blast where it ends.
#pragma once

#include <string>

#include "battle/FiredWeapon.h"

class FallDownWeapon : public FiredWeapon {
public:
    static constexpr const char* kTypeName = "FallDownWeapon";

    float flyTime = 0;
    bool isFly = false;
    float flyTimer = 0;
    float disFlyTimer = 0;
    float flyDistance = 0;
    engine::Vector3 flyDir;  ///< target − start
    engine::Vector3 startPosition;
    engine::Vector3 endPosition;
    std::string explosionWeapon;  ///< the blast's template name

    using FiredWeapon::Fire;
    void Fire(SoldierGroupType groupType, engine::Vector3 startPosition, engine::Vector3 targetPostion,
              float flyTime) override;
    void Reset() override;
    void FixedUpdate() override;
    virtual void OnFlyEnd();

    ENGINE_COMPONENT_FIELDS(FallDownWeapon, FiredWeapon, explosionWeapon)
};
