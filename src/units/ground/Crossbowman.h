// A ranged foot unit built as the archer, whose bolts fly level along the bearing of the target
// at shootSpeed for arrowFlyTime (ten times as long in the volley, two bolts straight at the
// chosen point). It starts its chase without a test and holds its last animation while cooling
// down.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/RemoteSoldierProperty.h"
#include "units/ground/BowLine.h"
#include "units/ground/BowSoldier.h"

class CrossbowmanProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "CrossbowmanProperty";

    float shootSpeed = 3;      ///< bolt speed, distance units per second
    float arrowFlyTime = 10;   ///< seconds a bolt flies
    float nearAtkRate = 0.5f;  ///< factor on Attack for a melee hit

    ENGINE_COMPONENT_FIELDS(CrossbowmanProperty, RemoteSoldierProperty, shootSpeed, arrowFlyTime, nearAtkRate)
};

class Crossbowman : public BowSoldier {
public:
    static constexpr const char* kTypeName = "Crossbowman";

    std::unique_ptr<BaseAI> GetAI() override;
    float NearAtkRate() const override;
    // A pooled bolt from the unit's position along `dir` flattened to the ground (a flat length
    // of 0.00001 or less gives no direction); none when the template gives no projectile.
    FiredWeapon* Shoot(engine::Vector3 dir, float flySpeed, float flyTime, bool playSound);

    ENGINE_COMPONENT(Crossbowman, BowSoldier)
};

class CrossbowmanAI : public BowLine::BowLineAI<CrossbowmanAI> {
public:
    using Unit = Crossbowman;
    static constexpr bool kMelee = true;
    static constexpr bool kChaseEnterTest = false;
    static constexpr bool kCoolDownIdle = false;
    static constexpr bool kResetBeforeAttack = false;
    static constexpr int kVolleyShots = 2;
    static void AttackShot(Crossbowman* self, BaseSoldier* target);
    static void VolleyShot(Crossbowman* self);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<CrossbowmanAI> {};
    class TargetState : public BowLine::TargetState<CrossbowmanAI> {};
    class ChaseState : public BowLine::ChaseState<CrossbowmanAI> {};
    class AttackState : public BowLine::AttackState<CrossbowmanAI> {};
    class AttackCDState : public BowLine::AttackCDState<CrossbowmanAI> {};
    class DeadState : public BowLine::DeadState {};
    class VolleyState : public BowLine::VolleyState<CrossbowmanAI> {};
    class NearAttackState : public BowLine::NearAttackState<CrossbowmanAI> {};
    class FloatDead : public BowLine::FloatDead {};
    class WinState : public BowLine::WinState {};
};
