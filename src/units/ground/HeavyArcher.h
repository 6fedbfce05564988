// An archer that looses every shot as a fan of three arrows: at the aim point and one unit to
// each side of it, across the line of fire, all sharing the middle arrow's flight time.
#pragma once

#include <memory>

#include "units/ground/Archer.h"

class HeavyArcherPerproty : public ArcherProperty {
public:
    static constexpr const char* kTypeName = "HeavyArcherPerproty";

    ENGINE_COMPONENT(HeavyArcherPerproty, ArcherProperty)
};

class HeavyArcher : public Archer {
public:
    static constexpr const char* kTypeName = "HeavyArcher";

    std::unique_ptr<BaseAI> GetAI() override;

    ENGINE_COMPONENT(HeavyArcher, Archer)
};

class HeavyArcherAI : public BowLine::BowLineAI<HeavyArcherAI> {
public:
    using Unit = HeavyArcher;
    static constexpr bool kMelee = true;
    static constexpr bool kChaseEnterTest = true;
    static constexpr bool kCoolDownIdle = true;
    static constexpr bool kResetBeforeAttack = true;
    static constexpr int kVolleyShots = 3;
    // Three arrows, each with the track sound.
    static void AttackShot(HeavyArcher* self, BaseSoldier* target);
    // Three arrows at the scatter point and beside it (the side ones with the track sound), then
    // a single-track sound.
    static void VolleyShot(HeavyArcher* self);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<HeavyArcherAI> {};
    class TargetState : public BowLine::TargetState<HeavyArcherAI> {};
    class ChaseState : public BowLine::ChaseState<HeavyArcherAI> {};
    class AttackState : public BowLine::AttackState<HeavyArcherAI> {};
    class AttackCDState : public BowLine::AttackCDState<HeavyArcherAI> {};
    class DeadState : public BowLine::DeadState {};
    class VolleyState : public BowLine::VolleyState<HeavyArcherAI> {};
    class NearAttackState : public BowLine::NearAttackState<HeavyArcherAI> {};
    class FloatDead : public BowLine::FloatDead {};
    class WinState : public BowLine::WinState {};
};
