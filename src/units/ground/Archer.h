// The reference ranged foot unit: marches until a hostile is in alert range, takes a ground
// target, closes to bow range and shoots arrows whose flight lasts distance / shootSpeed; a
// hostile that came within minAttackDistance meanwhile gets the melee weapon. Its skill is the
// volley: three arrows at one scatter point.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/RemoteSoldierProperty.h"
#include "units/ground/BowLine.h"
#include "units/ground/BowSoldier.h"

class ArcherProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "ArcherProperty";

    float shootSpeed = 3;      ///< arrow speed; flight time = centre distance / shootSpeed
    float nearAtkRate = 0.5f;  ///< factor on Attack for a melee hit

    ENGINE_COMPONENT_FIELDS(ArcherProperty, RemoteSoldierProperty, shootSpeed, nearAtkRate)
};

class Archer : public BowSoldier {
public:
    static constexpr const char* kTypeName = "Archer";

    std::unique_ptr<BaseAI> GetAI() override;
    float NearAtkRate() const override;
    float ShootSpeed() const;

    ENGINE_COMPONENT(Archer, BowSoldier)
};

class ArcherAI : public BowLine::BowLineAI<ArcherAI> {
public:
    using Unit = Archer;
    static constexpr bool kMelee = true;
    static constexpr bool kChaseEnterTest = true;
    static constexpr bool kCoolDownIdle = true;
    static constexpr bool kResetBeforeAttack = false;
    static constexpr int kVolleyShots = 3;

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<ArcherAI> {};
    class TargetState : public BowLine::TargetState<ArcherAI> {};
    class ChaseState : public BowLine::ChaseState<ArcherAI> {};
    class AttackState : public BowLine::AttackState<ArcherAI> {};
    class AttackCDState : public BowLine::AttackCDState<ArcherAI> {};
    class DeadState : public BowLine::DeadState {};
    class VolleyState : public BowLine::VolleyState<ArcherAI> {};
    class NearAttackState : public BowLine::NearAttackState<ArcherAI> {};
    class FloatDead : public BowLine::FloatDead {};
    class WinState : public BowLine::WinState {};
};
