// A shell that passes through everything on the straight line to its target and, at the end,
// is out of the handed-out weapons for good and leaves a copy of its blast that no pool tracks.
#pragma once

#include <string>

#include "battle/FiredWeapon.h"

class StraightExWeapon : public FiredWeapon {
public:
    static constexpr const char* kTypeName = "StraightExWeapon";

    std::string explosionWeapon;  ///< the blast's template name
    LinearFlight flight;

    using FiredWeapon::Fire;
    void Fire(SoldierGroupType groupType, engine::Vector3 startPosition, engine::Vector3 targetPostion,
              float flyTime) override;
    void Reset() override;
    void FixedUpdate() override;
    // It deals no damage of its own.
    void OnTriggerEnter(engine::Collider* /*other*/) override {}

    ENGINE_COMPONENT_FIELDS(StraightExWeapon, FiredWeapon, explosionWeapon)
};
