// The mounted archer, as far as the battle's charge rules need it: a ranged unit whose body
// tramples through its charge helper, with the Dash skill and the charge damage rate. Its melee
// weapon, AI and states come with the charging units.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/IDashHelper.h"
#include "battle/RemoteDashHelper.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"

class ArcherCavalryProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "ArcherCavalryProperty";

    float shootSpeed = 3;      ///< arrow speed; flight time = distance / shootSpeed
    float nearAtkRate = 0.5f;  ///< factor on Attack for a melee hit
    float dashSpeed = 3;       ///< units per second during a Dash
    float dashDamageRate = 1;  ///< factor on Attack for a charge or trample hit

    ENGINE_COMPONENT_FIELDS(ArcherCavalryProperty, RemoteSoldierProperty, shootSpeed, nearAtkRate, dashSpeed,
                            dashDamageRate)
};

class ArcherCavalry : public RemoteSoldier, public IDashHelper {
public:
    static constexpr const char* kTypeName = "ArcherCavalry";

    engine::Ref<engine::GameObject> skillEffect;  ///< the charge effect, shown by the Dash skill
    engine::Ref<engine::Collider> skillCollider;
    float hurtCD = 5;  ///< seconds between two trample hits outside a Dash
    std::unique_ptr<RemoteDashHelper> remoteHealper;
    std::vector<std::string> HitSounds;
    std::string HitEffect;  ///< effect template name
    float HitEffectDuration = 0.5f;
    std::string skillSound;

    void CustomAwake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void onBattleBegin() override;
    void onBattleEnd() override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;

    void PlayHitSound();
    // The hit effect at the victim's surface point nearest the rider.
    void PlayHitEffect(engine::Collider* other);

    engine::GameObject* GetSkillEffect() override { return skillEffect.get(); }
    float GetHurtCD() override { return hurtCD; }
    SoldierSkill::Dash* GetDash() override;
    std::string GetStateName() override { return curStateName; }
    bool isBeginBattle() override { return isBeginBattle_; }
    void SetCanDamage(bool canDamage) override;
    float damageRate() override;
    void SetDamageRate(float rate) override;

    ENGINE_COMPONENT_FIELDS(ArcherCavalry, RemoteSoldier, skillEffect, skillCollider, hurtCD, HitSounds,
                            HitEffect, HitEffectDuration, skillSound)

private:
    bool isBeginBattle_ = false;
};
