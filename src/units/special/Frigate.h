// The frigate: the escort warship of sea battles. It shoots surface targets as the submarine does
// and meets fliers with a one-second anti-air burst in which its barrels track the target and
// blasts are set off at the target at a fixed rate. It reveals the hostiles around it and
// prefers revealed hidden hostiles within alert range. Its skill is the rage (Powerful).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "engine/core/ParticleSystem.h"
#include "units/ground/BowLine.h"
#include "units/special/SeaLine.h"

class FrigateProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "FrigateProperty";

    float shootSpeed = 0;           ///< surface shell speed, distance per second
    float AntiInvisableRadius = 0;  ///< reveals hostiles within it
    float shootAirAtkRate = 0;      ///< each anti-air blast carries Attack × this
    float shootAirSpeed = 0;        ///< anti-air blasts per second

    ENGINE_COMPONENT_FIELDS(FrigateProperty, RemoteSoldierProperty, shootSpeed, AntiInvisableRadius,
                            shootAirAtkRate, shootAirSpeed)
};

class Frigate : public SeaLine::SeaUnit<RemoteSoldier, FrigateProperty> {
    using Unit = SeaLine::SeaUnit<RemoteSoldier, FrigateProperty>;

public:
    static constexpr const char* kTypeName = "Frigate";

    std::string antiAirWeapon;                                     ///< the anti-air blast's template
    std::vector<engine::Ref<engine::Transform>> GunShootTrans;     ///< the anti-air barrels
    std::vector<engine::Ref<engine::ParticleSystem>> ShootEffect;  ///< barrel i's muzzle
    engine::Ref<engine::GameObject> SkillEffect;                   ///< shown while the rage runs
    engine::Ref<engine::Transform> firePosition;                   ///< the surface shell's launch point
    bool shotRefusedLogged = false;  ///< a shot refused for a speed not above 0 was logged
    bool airRefusedLogged = false;   ///< bursts refused for a rate not above 0 was logged

    std::unique_ptr<BaseAI> GetAI() override;
    BaseSoldier* onSelectTarget() override { return SeaLine::SelectTarget(this, true); }
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    // Also every muzzle off.
    void Reset() override;

    // The surface shell at the point, from the launch point.
    void Shoot(engine::Vector3 point);
    // Every barrel turned toward the point on the ground plane, its muzzle (where it has one) on.
    void PlayShootAir(engine::Vector3 point);
    // An anti-air blast placed at the point with this camp and Attack × shootAirAtkRate.
    void ShootAir(engine::Vector3 point);

    ENGINE_COMPONENT_FIELDS(Frigate, Unit, antiAirWeapon, GunShootTrans, ShootEffect, SkillEffect,
                            firePosition)
};

class FrigateAI : public BaseAI, public SeaLine::SurfaceShooter<Frigate> {
public:
    using Unit = Frigate;
    // A flier in reach gets the anti-air burst, anything else the surface attack.
    static void InRange(BaseSoldier* self, BaseSoldier* target);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<FrigateAI> {};
    class TargetState : public SeaLine::TargetState<FrigateAI> {};
    class ChaseState : public SeaLine::ChaseState<FrigateAI> {};
    class AttackState : public BowLine::AttackState<FrigateAI> {};
    // attackStateTime of bursts every attackStateTime ÷ shootAirSpeed, at most one a frame (the
    // rest carried over), the burst before the end test; the hull stays as it was.
    class AttackAirState : public SoldierState {
    public:
        float stateTimer = 0;
        float shootTimer = 0;
        float shootHeap = 0;
        Frigate* frigate = nullptr;
        float attackStateTime = 1;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
    };
    class AttackCDState : public SeaLine::AttackCDState<FrigateAI> {};
    class DeadState : public BowLine::DeadState {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, TargetState, ChaseState, AttackState, AttackAirState, AttackCDState,
                  DeadState>(cFSM);
    }
};
