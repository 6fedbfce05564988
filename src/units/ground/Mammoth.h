// The war beast boss: it chases the nearest ground hostile and strikes with two clips in turn;
// the second sounds its trumpet as it starts, the first plays a hit sound when it lands, and each
// strike shakes the camera. Its count of attacks outlives a reset, so a later battle goes on with
// the clip that was next.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/SoldierProperty.h"
#include "units/ground/Beast.h"
#include "units/ground/MeleeLine.h"

class MammothProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "MammothProperty";

    ENGINE_COMPONENT(MammothProperty, SoldierProperty)
};

class Mammoth : public Beast {
public:
    static constexpr const char* kTypeName = "Mammoth";
    static constexpr const char* kTrumpet = "Elephant";

    std::unique_ptr<BaseAI> GetAI() override;
    // Near damage; the hit sound only on strikes of "any2attack0" attacks.
    void OnWeaponEnter(HostWeapon* dmgWeapon, engine::Collider* other) override;

    ENGINE_COMPONENT(Mammoth, Beast)
};

class MammothAI : public BaseAI {
public:
    using Unit = Mammoth;
    static constexpr int kSwingFrames = 22;
    static constexpr int kWeaponOnFrame = 19;
    static constexpr int kWeaponOffFrame = 22;
    static constexpr bool kSwingScaled = true;
    static constexpr bool kAnimaAtRate = true;
    static constexpr bool kCoolDownIdle = true;

    // "any2attack" and the parity of the count; the trumpet on odd counts; then the count rises.
    static void SwingStart(Mammoth* self);
    static void WeaponOn(Mammoth* self) { self->RestartAttackEffect(); }
    static void WeaponOff(Mammoth* self);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<MammothAI> {};
    class ChaseState : public MeleeLine::ChaseState<MammothAI> {};
    class AttackState : public MeleeLine::AttackState<MammothAI> {};
    class AttackCDState : public MeleeLine::AttackCDState<MammothAI> {};
    class DeadState : public MeleeLine::DeadState {};
    class TargetState : public MeleeLine::TargetState<MammothAI> {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, ChaseState, AttackState, AttackCDState, DeadState, TargetState>(
            cFSM);
    }
};
