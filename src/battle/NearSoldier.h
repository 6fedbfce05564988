// A unit that hits with a weapon collider it carries: the weapon reports contacts, and the unit
// deals its Attack to the first hostile soldier (or to every one with isAOE) of each swing.
#pragma once

#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/HostWeapon.h"
#include "battle/IHostWeaponSoldier.h"

class NearSoldier : public BaseSoldier, public IHostWeaponSoldier {
public:
    static constexpr const char* kTypeName = "NearSoldier";

    engine::Ref<HostWeapon> weapon;
    DamageType nearDamageType = DamageType::Near;
    bool isAOE = false;                  ///< any number of enemies per swing
    float avoidObscaleAngle = 1.5f;      ///< set by templates; no flow reads it
    std::vector<std::string> HitSounds;  ///< one at random per hit
    std::string HitEffect;               ///< effect template name
    float HitEffectDuration = 0.5f;
    bool TowardForward = false;  ///< the effect turned to the soldier's facing
    bool CloseToPoint = true;    ///< the effect on the victim's surface nearest the weapon
    int hitFloatRate = 49;       ///< a kill is knocked up when a draw of 0..99 exceeds it

    BattleCamp GetSoldierCamp() const override { return soldierCamp; }
    void OnWeaponEnter(HostWeapon* dmgWeapon, engine::Collider* other) override;
    void OnWeaponStay(HostWeapon* /*dmgWeapon*/, engine::Collider* /*other*/) override {}
    void OnWeaponExit(HostWeapon* /*dmgWeapon*/, engine::Collider* /*other*/) override {}

    virtual void ActiveWeapon();
    virtual void InactiveWeapon();
    virtual void PlayHitSound();
    virtual void PlayHitEffect(engine::Collider* other);
    // The pooled effect of that name for `duration` s on the victim (its surface nearest `from`
    // with CloseToPoint), turned as the unit with TowardForward; nothing for an empty name.
    void PlayEffectAt(const std::string& effect, float duration, const engine::Transform* from,
                      engine::Collider* other);
    // A dead victim is knocked up when the draw exceeds hitFloatRate and its AI has the state.
    virtual void CheckHitDeath(BaseSoldier* otherSoldier);

    // Binds the weapon; with isAOE it may hit without limit.
    void CustomAwake() override;
    void Start() override;
    void Reset() override;
    // A random living hostile soldier; null when there is none.
    BaseSoldier* onRandomTarget();

    ENGINE_COMPONENT_FIELDS(NearSoldier, BaseSoldier, weapon, nearDamageType, isAOE, avoidObscaleAngle,
                            HitSounds, HitEffect, HitEffectDuration, TowardForward, CloseToPoint,
                            hitFloatRate)
};
