// A projectile: launched toward a point over a flight time, or along a direction at a speed.
#pragma once

#include "battle/DepartWeapon.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

// A flight along the straight line from start to target over flyTime, stepped in the fixed update.
struct LinearFlight {
    engine::Vector3 startPos;
    engine::Vector3 targetPos;
    float flyTime = 0;
    bool isFly = false;
    float flyTimer = 0;
    float disFlyTimer = 0;

    void Launch(engine::Vector3 start, engine::Vector3 target, float t);
    // Where the flight is after `timer` seconds: the target once the time is up.
    engine::Vector3 At(float timer) const;
    // One step of dt: `transform` moves along the line; true when the time is up (it stands on the
    // target then).
    bool Step(engine::Transform* transform, float dt);
};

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

protected:
    // Forgets the old trail of every trail renderer under `root`, so a pooled shot starts clean.
    static void ClearTrails(engine::GameObject* root);
};
