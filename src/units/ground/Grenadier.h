// A ranged foot unit that throws its projectile at the target's position as the archer shoots,
// with no melee weapon: a hostile that comes close during the cool-down is thrown at. Its
// volley is two throws at one scatter point.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "units/ground/BowLine.h"

class GrenadierProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "GrenadierProperty";

    float shootSpeed = 3;      ///< flight time = centre distance / shootSpeed
    float nearAtkRate = 0.5f;  ///< not read: the grenadier has no melee attack

    ENGINE_COMPONENT_FIELDS(GrenadierProperty, RemoteSoldierProperty, shootSpeed, nearAtkRate)
};

class Grenadier : public BowLine::BowUnit<RemoteSoldier> {
public:
    static constexpr const char* kTypeName = "Grenadier";

    bool shotRefusedLogged = false;  ///< a throw refused for shootSpeed not above 0 was logged

    std::unique_ptr<BaseAI> GetAI() override;
    float ShootSpeed() const;

    ENGINE_COMPONENT(Grenadier, BowLine::BowUnit<RemoteSoldier>)
};

class grenadierAI : public BowLine::BowLineAI<grenadierAI> {
public:
    using Unit = Grenadier;
    static constexpr bool kMelee = false;
    static constexpr bool kChaseEnterTest = true;
    static constexpr bool kCoolDownIdle = true;
    static constexpr bool kResetBeforeAttack = false;
    static constexpr int kVolleyShots = 2;

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<grenadierAI> {};
    class TargetState : public BowLine::TargetState<grenadierAI> {};
    class ChaseState : public BowLine::ChaseState<grenadierAI> {};
    class AttackState : public BowLine::AttackState<grenadierAI> {};
    class AttackCDState : public BowLine::AttackCDState<grenadierAI> {};
    class DeadState : public BowLine::DeadState {};
    class VolleyState : public BowLine::VolleyState<grenadierAI> {};
    class FloatDead : public BowLine::FloatDead {};
    class WinState : public BowLine::WinState {};
};
