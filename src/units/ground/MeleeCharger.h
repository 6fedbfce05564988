// What the two melee chargers (Cavalry on NearSoldier, ShieldCavalry on ShieldSoldier) share, as
// far as the battle's charge rules need it: the charge helper, fed with every frame and every
// trigger contact once the battle has begun, the Dash skill with the charge effect, and the
// charge damage rate read from the unit's Property. AI and states come with the charging units.
#pragma once

#include <memory>
#include <string>

#include "battle/IDashHelper.h"
#include "battle/NearDashHelper.h"
#include "battle/SoldierSkill/Dash.h"
#include "engine/core/Time.h"

template <class Base, class Property>
class MeleeCharger : public Base, public IDashHelper {
public:
    std::string skillSound;
    engine::Ref<engine::GameObject> skillEffect;  ///< the charge effect
    engine::Ref<engine::Collider> skillCollider;  ///< the contact collider while chasing
    float hurtCD = 5;                             ///< seconds between two contact hits outside a Dash
    std::unique_ptr<NearDashHelper> nearHealper;

    void CustomAwake() override {
        Base::CustomAwake();
        nearHealper = std::make_unique<NearDashHelper>(this, this);
    }
    void Update() override {
        Base::Update();
        if (nearHealper) nearHealper->Tick(engine::Time::deltaTime());
    }
    void OnTriggerEnter(engine::Collider* other) override {
        if (isBeginBattle_ && nearHealper) nearHealper->OnTriggerEnter(other);
    }
    void onBattleBegin() override {
        Base::onBattleBegin();
        isBeginBattle_ = true;
    }
    void onBattleEnd() override {
        Base::onBattleEnd();
        HideEffect();
    }
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override {
        auto dash = std::make_shared<SoldierSkill::Dash>();
        dash->SetSkillEffect(skillEffect.get());
        return dash;
    }
    void Reset() override {
        Base::Reset();
        isBeginBattle_ = false;
        HideEffect();
    }

    engine::GameObject* GetSkillEffect() override { return skillEffect.get(); }
    float GetHurtCD() override { return hurtCD; }
    SoldierSkill::Dash* GetDash() override { return this->template GetSkill<SoldierSkill::Dash>(); }
    std::string GetStateName() override { return this->curStateName; }
    bool isBeginBattle() override { return isBeginBattle_; }
    void SetCanDamage(bool canDamage) override {
        if (nearHealper) nearHealper->SetCanDamage(canDamage);
    }
    float damageRate() override {
        const auto* property = this->template GetProperty<Property>();
        return property ? property->dashDamageRate : 1;
    }
    void SetDamageRate(float rate) override {
        if (auto* property = this->template GetProperty<Property>()) property->dashDamageRate = rate;
    }

    ENGINE_FIELDS_BASE(Base, skillSound, skillEffect, skillCollider, hurtCD)

private:
    void HideEffect() {
        if (engine::GameObject* effect = skillEffect.get()) effect->SetActive(false);
    }

    bool isBeginBattle_ = false;  ///< no contact damage before the battle begins
};
