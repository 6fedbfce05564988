// The machine boss: it stabs the nearest ground hostile and, at a decision once its timer has run,
// throws a bomb toward the world's centre that counts down on the HUD and goes off on the player's
// camp unless it is destroyed first. It cheers at the battle's end; no skill. Its bomb always
// hits the player's side, so robots stand only on the enemy's.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/SoldierProperty.h"
#include "units/ground/MeleeLine.h"
#include "units/ground/SummonLine.h"

class BombWeapon;

class RobotProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "RobotProperty";

    float BombHpRate = 0;   ///< the bomb's health over the robot's Health
    float BombAtkRate = 0;  ///< the bomb's attack over the robot's Attack

    ENGINE_COMPONENT_FIELDS(RobotProperty, SoldierProperty, BombHpRate, BombAtkRate)
};

class Robot : public SummonBoss {
public:
    static constexpr const char* kTypeName = "Robot";
    static constexpr const char* kBomb = "RobotBomb";
    static constexpr float kBombFlyTime = 1;

    engine::Ref<engine::Transform> bombTransform;  ///< the bomb in its hand, shown while it throws
    float bombFlyDistance = 2.5f;                  ///< beyond the 2 units every throw goes
    engine::Ref<BombWeapon> curBombWeapon;         ///< the last bomb thrown

    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleEnd() override;
    // Also no bomb and the hand bomb hidden.
    void Reset() override;

    bool CanSumBomb() const { return ReadyToSummon(); }
    // The timer back to 0 and a bomb thrown from the hand toward the world's centre, landing
    // bombFlyDistance + 2 away after 1 s (at the robot's feet when it stands at the centre),
    // with the robot's health and attack times their rates and its hint on the HUD. Without the
    // bomb's template it logs and throws nothing.
    void SummonBomb();
    // Where a bomb thrown now lands.
    engine::Vector3 BombTarget() const;
    void ShowHandBomb(bool shown);

    ENGINE_COMPONENT_FIELDS(Robot, SummonBoss, bombTransform, bombFlyDistance)
};

class RobotAI : public BaseAI {
public:
    using Unit = Robot;
    static constexpr float kMarchReach2 = 0.25f;
    static constexpr bool kMarchOverMoveRate = false;
    // The stab: the effect shown as the weapon goes off, hidden at 24 frames.
    static constexpr int kSwingFrames = 27;
    static constexpr int kWeaponOnFrame = 8;
    static constexpr int kWeaponOffFrame = 14;
    static constexpr int kAfterFrame = 24;
    static constexpr bool kSwingScaled = true;
    static constexpr bool kAnimaAtRate = true;
    static void WeaponOff(Robot* self) { self->ActiveStabEffect(); }
    static void After(Robot* self) { self->InactiveStabEffect(); }

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<RobotAI> {};
    class ChaseState : public MeleeLine::ChaseState<RobotAI> {};
    class AttackState : public MeleeLine::AttackState<RobotAI> {};
    class AttackCDState : public MeleeLine::AttackCDState<RobotAI> {};
    class DeadState : public MeleeLine::DeadState {};
    class TargetState : public MeleeLine::TargetState<RobotAI> {};
    class WinState : public BowLine::WinState {};
    class DecideState : public SummonLine::DecideState<RobotAI> {};
    // At 0 it faces the world's centre, triggers "any2bomb" and shows the hand bomb; at 16 frames
    // it hides it and throws.
    static void SummonEvents(SoldierSequence& s);
    class SummonBomb : public SummonLine::SummonState<RobotAI> {};
    using SummonState = SummonBomb;

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, ChaseState, AttackState, AttackCDState, DeadState, TargetState,
                  WinState, DecideState, SummonBomb>(cFSM);
    }
};
