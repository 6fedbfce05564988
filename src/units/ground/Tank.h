// An armoured ranged unit that fires one shell at a time at ground units: its armour takes
// BlockRate of every hit but explosions, piercing and true damage, with a block effect and
// sound. It goes for a random ground hostile within alert range, else the nearest, and its
// volley sends one shell toward the chosen point, at most AttackDistance away. Tank_F21 has the
// rage instead of the volley, a muzzle effect and a blast in place of the death animation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/FiredWeapon.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "engine/core/ParticleSystem.h"
#include "units/ground/BowLine.h"
#include "units/ground/SiegeLine.h"

class TankProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "TankProperty";

    float shootSpeed = 10;   ///< turns the distance to the aim point into the flight time
    float blockRate = 0.5f;  ///< kept in the record; the block uses the unit's BlockRate

    ENGINE_COMPONENT_FIELDS(TankProperty, RemoteSoldierProperty, shootSpeed, blockRate)
};

class Tank : public RemoteSoldier {
public:
    static constexpr const char* kTypeName = "Tank";

    engine::Ref<engine::Transform> FirePostion;       ///< where a loaded shell is placed
    float BlockRate = 0.75f;                          ///< factor on blocked damage
    engine::Ref<engine::ParticleSystem> blockEffect;  ///< optional; shown at each blocked hit
    std::vector<std::string> blockSound;              ///< one at random per blocked hit
    std::vector<std::string> self_Mat;                ///< material paths for the player's side
    std::vector<std::string> enemy_Mat;               ///< material paths for the enemy side
    engine::Ref<FiredWeapon> curBullet;
    bool shotRefusedLogged = false;  ///< a shot refused for a speed not above 0 was logged

    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleBegin() override;
    bool onAlert() override { return BowLine::Alert(this); }
    BaseSoldier* onSelectTarget() override { return BowLine::SelectTarget(this); }
    // Explosion, Through and Real damage passes; any other is multiplied by BlockRate, with the
    // block effect and a block sound on the Machine track.
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;
    void onDead(bool switchDead) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    // Root motion on, the block effect hidden.
    void Reset() override;
    // The loaded shell, detached, fired from where it stands to the aim point in flyTime; then
    // the unit faces the aim point.
    virtual void Shoot(engine::Vector3 aim, float flyTime);

    bool HaveBullet() const { return curBullet.get() != nullptr; }
    void ReleaseBullet();
    // A shell from the pool at the fire point, turned toward the current target on the ground
    // plane when there is one.
    void ApplyWeapon();

    ENGINE_COMPONENT_FIELDS(Tank, RemoteSoldier, FirePostion, BlockRate, blockEffect, blockSound, self_Mat,
                            enemy_Mat)
};

class Tank_F21 : public Tank {
public:
    static constexpr const char* kTypeName = "Tank_F21";

    engine::Ref<engine::GameObject> skillEffect;      ///< shown while the rage runs
    engine::Ref<engine::ParticleSystem> shootEffect;  ///< played at each shot
    std::string deadEffect;                           ///< the effect spawned at death; optional

    std::unique_ptr<BaseAI> GetAI() override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;
    // The wreck's effect is readied too: a first death mid-battle loads and copies nothing.
    void onBattleBegin() override;
    void Shoot(engine::Vector3 aim, float flyTime) override;

    ENGINE_COMPONENT_FIELDS(Tank_F21, Tank, skillEffect, shootEffect, deadEffect)
};

// The shots the tank's states fire, shared by both tanks' AIs.
struct TankShots {
    using Unit = Tank;
    static constexpr bool kDaze = false;
    static constexpr bool kCoolDownChooses = false;
    static constexpr bool kChaseEnterTest = false;
    static constexpr bool kMelee = false;
    static void AttackShot(Tank* self, BaseSoldier* target);
    // Toward the chosen point, at most AttackDistance away; the unit's own position for a point
    // 0.00001 or less away.
    static engine::Vector3 VolleyAim(Tank* self);
    static void VolleyShot(Tank* self, engine::Vector3 aim);
};

class TankAI : public SiegeLine::SiegeLineAI<TankAI>, public TankShots {
public:
    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<TankAI> {};
    class TargetState : public BowLine::TargetState<TankAI> {};
    class ChaseState : public BowLine::ChaseState<TankAI> {};
    class AttackState : public SiegeLine::AttackState<TankAI> {};
    class AttackCDState : public SiegeLine::AttackCDState<TankAI> {};
    class DeadState : public BowLine::DeadState {};
    class VolleyState : public SiegeLine::VolleyState<TankAI> {};
};

class Tank_F21AI : public SiegeLine::SiegeLineAI<Tank_F21AI>, public TankShots {
public:
    // No death clip: the body stops, and with a dead effect it shows for 1 s at the model and the
    // body hides after 0.5 s.
    class DeadState : public SoldierState {
    public:
        void Enter(FSMCore& machine) override;
    };

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<Tank_F21AI> {};
    class TargetState : public BowLine::TargetState<Tank_F21AI> {};
    class ChaseState : public BowLine::ChaseState<Tank_F21AI> {};
    class AttackState : public SiegeLine::AttackState<Tank_F21AI> {};
    class AttackCDState : public SiegeLine::AttackCDState<Tank_F21AI> {};
    class VolleyState : public SiegeLine::VolleyState<Tank_F21AI> {};
};
