// A mobile launcher that fires a salvo of rockets on a ballistic arc at the nearest ground
// hostile: one rocket loaded hidden on each of its (at most two) fire points at the start of a
// fixed 1 s attack, all launched at 0.5 s, the first aimed bulletOffset to the unit's right of
// the target and the second as far to its left. Its model shows its combined meshes while it
// lives and its separate parts once it dies.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/ParabolaWeapon.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "boot/MeshCombineHelper.h"
#include "engine/core/ParticleSystem.h"
#include "units/ground/BowLine.h"
#include "units/ground/SiegeLine.h"

class RocketProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "RocketProperty";

    float shootSpeed = 3;  ///< turns the distance to the aim point into the flight time

    ENGINE_COMPONENT_FIELDS(RocketProperty, RemoteSoldierProperty, shootSpeed)
};

class Rocket : public RemoteSoldier {
public:
    static constexpr const char* kTypeName = "Rocket";
    // The salvo has two aim offsets, so only the first two fire points are loaded.
    static constexpr size_t kSalvo = 2;
    using Offsets = std::array<engine::Vector3, kSalvo>;

    float bulletOffset = 0;                                   ///< sideways aim offset along the right axis
    std::vector<engine::Ref<engine::Transform>> FirePostion;  ///< one rocket each
    engine::Ref<engine::ParticleSystem> FireEffect;           ///< optional, played at each launch
    bool targetOutMinRange = false;  ///< target choice leaves out hostiles within minAttackDistance
    std::vector<engine::Ref<MeshCombineHelper>> Combines;  ///< the model's merged groups
    bool isbeginBattle = false;
    std::vector<engine::Ref<ParabolaWeapon>> curBullet;  ///< loaded, not yet launched
    bool shotRefusedLogged = false;  ///< a shot refused for a speed not above 0 was logged

    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleBegin() override;
    bool onAlert() override { return BowLine::Alert(this); }
    BaseSoldier* onSelectTarget() override;
    void onDead(bool switchDead) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    // Also hides the fire effect and shows the merged meshes again.
    void Reset() override;

    // The separate parts of every group shown.
    void RecoverMesh();
    // The merged mesh of every group shown.
    void CombineMesh();
    bool HaveBullet() const { return !curBullet.empty(); }
    // Every loaded rocket hidden and back in its pool.
    void ReleaseBullet();
    // One rocket from the pool on each of the first two fire points, attached at scale 0.
    void ApplyWeapon();
    // right × bulletOffset, then its opposite.
    Offsets AimOffsets() const;
    // Each loaded rocket still active, detached at scale 1 with the unit's camp and Attack, fired
    // from where it sits to aim + the next offset in flyTime with the fire effect; then one shot
    // sound on the single track.
    void Shoot(engine::Vector3 aim, float flyTime, const Offsets& offsets);

    ENGINE_COMPONENT_FIELDS(Rocket, RemoteSoldier, bulletOffset, FirePostion, FireEffect, targetOutMinRange,
                            Combines)
};

class RocketAI : public SiegeLine::SiegeLineAI<RocketAI> {
public:
    using Unit = Rocket;
    static constexpr bool kDaze = false;
    static constexpr bool kCoolDownChooses = true;
    static constexpr bool kChaseEnterTest = false;
    static constexpr bool kMelee = false;
    static constexpr float kShotAt = 0.5f;
    static void AttackShot(Rocket* self, BaseSoldier* target);
    static engine::Vector3 VolleyAim(Rocket* self);
    static void VolleyShot(Rocket* self, engine::Vector3 aim);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<RocketAI> {};
    class TargetState : public BowLine::TargetState<RocketAI> {};
    class ChaseState : public BowLine::ChaseState<RocketAI> {};
    class AttackState : public SiegeLine::AttackState<RocketAI> {};
    class AttackCDState : public SiegeLine::AttackCDState<RocketAI> {};
    // The separate parts shown before the death clip.
    class DeadState : public SoldierState {
    public:
        void Enter(FSMCore& machine) override;
    };
    class VolleyState : public SiegeLine::VolleyState<RocketAI> {};
};
