// A ballistic projectile: from the start it reaches the target after its flight time under
// gravity g, stepping in the fixed update, and goes back to its pool at the end, hit or not.
#pragma once

#include "battle/FiredWeapon.h"

// The ballistic flight shared by the stone, the cannonball and the thrown bomb.
struct BallisticFlight {
    float flyTime = 0;
    bool isFly = false;
    float flyTimer = 0;
    float disFlyTimer = 0;
    float g = -10;
    engine::Vector3 speed;
    engine::Vector3 Gravity;

    // The start speed that lands on target after time t.
    void Launch(engine::Vector3 start, engine::Vector3 target, float t);
    // One step of dt: true when the flight has ended; else `transform` faces along the step and moves.
    bool Step(engine::Transform* transform, float dt);
};

class ParabolaWeapon : public FiredWeapon {
public:
    static constexpr const char* kTypeName = "ParabolaWeapon";

    bool endShowEffect = false;  ///< the hit effect where it lands
    bool OpenAOE = false;        ///< hits every enemy it touches
    float g = -10;
    BallisticFlight flight;

    using FiredWeapon::Fire;
    void Fire(SoldierGroupType groupType, engine::Vector3 startPosition, engine::Vector3 targetPostion,
              float flyTime) override;
    void Reset() override;
    void FixedUpdate() override;
    // The flight ends at the next physics step.
    void AheadEnd() { flight.flyTimer = flight.flyTime; }
    virtual void OnFlyEnd();

    ENGINE_COMPONENT_FIELDS(ParabolaWeapon, FiredWeapon, endShowEffect, OpenAOE, g)

protected:
    void EndFlight();
};

// A ball that deals no damage itself and leaves a blast where it lands, or at the first enemy it
// touches with TriggerExpose.
class CannonballWeapon : public ParabolaWeapon {
public:
    static constexpr const char* kTypeName = "CannonballWeapon";

    bool ExSyncToward = false;    ///< the blast faces like the ball
    std::string explosionWeapon;  ///< the blast's template name
    bool TriggerExpose = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnFlyEnd() override;

    ENGINE_COMPONENT_FIELDS(CannonballWeapon, ParabolaWeapon, ExSyncToward, explosionWeapon, TriggerExpose)
};
