// A ground launcher of anti-air missiles: it goes only for fliers, always the nearest, with one
// homing missile from each of its launch points 0.25 s into a fixed 1 s attack. Its volley sends
// the missiles straight to the chosen point raised to FireHeight.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/RemoteSoldier.h"
#include "battle/SoldierProperty.h"
#include "battle/StraightWeapon.h"
#include "engine/core/ParticleSystem.h"
#include "units/ground/BowLine.h"
#include "units/ground/SiegeLine.h"

class ADMProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "ADMProperty";

    float shootSpeed = 0;  ///< the homing speed, and the divisor of the volley's flight time

    ENGINE_COMPONENT_FIELDS(ADMProperty, SoldierProperty, shootSpeed)
};

class ADM : public RemoteSoldier {
public:
    static constexpr const char* kTypeName = "ADM";

    std::vector<engine::Ref<engine::Transform>> FirePostions;  ///< one missile each
    std::vector<engine::Ref<engine::Transform>> ShootPlat;     ///< the model's launch platforms
    engine::Ref<engine::ParticleSystem> FireEffect;            ///< optional, played at each launch
    float FireHeight = 0;                                      ///< world height of the volley's aim
    bool isbeginBattle = false;
    std::vector<engine::Ref<StraightWeapon>> curBullet;  ///< loaded, not yet launched
    bool shotRefusedLogged = false;  ///< a shot refused for a speed not above 0 was logged

    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleBegin() override;
    bool onAlert() override { return BowLine::Alert(this); }
    BaseSoldier* onSelectTarget() override { return BowLine::NearestFlier(this); }
    void onDead(bool switchDead) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    // Also hides the fire effect.
    void Reset() override;

    bool HaveBullet() const { return !curBullet.empty(); }
    // Every loaded missile hidden and back in its pool.
    void ReleaseBullet();
    // One missile from the pool at each launch point, placed there (not attached) at scale 0.
    void ApplyWeapon();
    // The loaded missiles still active fired straight to the aim in flyTime.
    void Shoot(engine::Vector3 aim, float flyTime);
    // The loaded missiles still active fired homing at the target at flySpeed.
    void Shoot(BaseSoldier* target, float flySpeed);
    // shootSpeed, or none (logged once) when it is not above 0: the unit does not fire.
    std::optional<float> ShootSpeed();

    ENGINE_COMPONENT_FIELDS(ADM, RemoteSoldier, FirePostions, ShootPlat, FireEffect, FireHeight)
};

class ADMAI : public SiegeLine::SiegeLineAI<ADMAI> {
public:
    using Unit = ADM;
    static constexpr bool kDaze = false;
    static constexpr bool kCoolDownChooses = true;
    static constexpr bool kChaseEnterTest = false;
    static constexpr bool kMelee = false;
    static constexpr bool kVolleyLevel = true;
    static void AttackShot(ADM* self, BaseSoldier* target);
    // The chosen point at FireHeight; the volley's scatter plays no part.
    static engine::Vector3 VolleyAim(ADM* self);
    static void VolleyShot(ADM* self, engine::Vector3 aim);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<ADMAI> {};
    class TargetState : public BowLine::TargetState<ADMAI> {};
    class ChaseState : public BowLine::ChaseState<ADMAI> {};
    class AttackState : public SiegeLine::AttackState<ADMAI> {};
    class AttackCDState : public SiegeLine::AttackCDState<ADMAI> {};
    class DeadState : public BowLine::DeadState {};
    class VolleyState : public SiegeLine::VolleyState<ADMAI> {};
};
