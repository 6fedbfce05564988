// The warship that shells surface units: a random visible surface hostile within alert range,
// else the nearest, never fliers nor hidden units; a fixed 1 s attack with the shell loaded at
// its fire point at the start and fired a quarter second later, given back when the attack is
// cut short; its skill is the rage, which shortens only its cool-downs.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/FiredWeapon.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "units/ground/BowLine.h"
#include "units/ground/SiegeLine.h"
#include "units/special/SeaLine.h"

class BattleshipProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "BattleshipProperty";

    float shootSpeed = 10;  ///< turns the distance to the target into the shell's flight time

    ENGINE_COMPONENT_FIELDS(BattleshipProperty, RemoteSoldierProperty, shootSpeed)
};

class Battleship : public RemoteSoldier {
public:
    static constexpr const char* kTypeName = "Battleship";

    engine::Ref<engine::Transform> FirePostion;   ///< where a shell is loaded
    engine::Ref<engine::GameObject> SkillEffect;  ///< shown while the rage runs
    engine::Ref<engine::GameObject> ShootEffect;  ///< restarted at each shot
    engine::Ref<FiredWeapon> curBullet;           ///< loaded and not yet fired
    bool shotRefusedLogged = false;               ///< a shot refused for a speed not above 0 was logged

    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleBegin() override;
    bool onAlert() override { return SeaLine::Alert(this, true); }
    BaseSoldier* onSelectTarget() override { return SeaLine::SelectTarget(this, false, true); }
    // The death state whatever the killing weapon picked.
    void onDead(bool switchDead) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;
    // The loaded shell fired at the point; the ship faces it and its muzzle restarts.
    virtual void Shoot(engine::Vector3 targetPostion, float flyTime);

    bool HaveBullet() const { return curBullet.get() != nullptr; }
    void ApplyWeapon();
    void ReleaseBullet();

    ENGINE_COMPONENT_FIELDS(Battleship, RemoteSoldier, FirePostion, SkillEffect, ShootEffect)
};

class BattleshipAI : public SiegeLine::SiegeLineAI<BattleshipAI> {
public:
    using Unit = Battleship;
    static constexpr bool kDaze = false;
    static constexpr bool kCoolDownChooses = false;
    static constexpr bool kChaseEnterTest = false;
    static constexpr bool kMelee = false;
    static constexpr bool kIdleWithoutTarget = false;
    // Flight time: the 3D distance between the roots over shootSpeed; a single-track sound.
    static void AttackShot(Battleship* self, BaseSoldier* target);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<BattleshipAI> {};
    class TargetState : public BowLine::TargetState<BattleshipAI> {};
    class ChaseState : public BowLine::ChaseState<BattleshipAI> {};
    class AttackState : public SiegeLine::AttackState<BattleshipAI> {};
    class AttackCDState : public SiegeLine::AttackCDState<BattleshipAI> {};
    class DeadState : public BowLine::DeadState {};
};
