// What the two melee chargers (Cavalry on NearSoldier, ShieldCavalry on ShieldSoldier) share: the
// melee line's unit with the charge helper, fed with every frame and every trigger contact once
// the battle has begun, the Dash skill with the charge effect, the contact collider, the charge
// damage rate read from the unit's Property, and a death state after every kind of death.
// MountedAI holds what their AIs share.
#pragma once

#include <memory>
#include <string>

#include "battle/IDashHelper.h"
#include "battle/NearDashHelper.h"
#include "battle/SoldierSkill/Dash.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "units/ground/MeleeLine.h"

template <class Base, class Property>
class MeleeCharger : public MeleeLine::MeleeUnit<Base>, public IDashHelper {
    using Unit = MeleeLine::MeleeUnit<Base>;

public:
    std::string skillSound;
    engine::Ref<engine::GameObject> skillEffect;  ///< the charge effect
    engine::Ref<engine::Collider> skillCollider;  ///< the contact collider while chasing
    float hurtCD = 5;                             ///< seconds between two contact hits outside a Dash
    std::unique_ptr<NearDashHelper> nearHealper;

    void CustomAwake() override {
        Unit::CustomAwake();
        nearHealper = std::make_unique<NearDashHelper>(this, this);
        if (engine::Collider* c = skillCollider.get()) skillColliderOn_ = c->enabled();
    }
    void Update() override {
        Unit::Update();
        if (nearHealper) nearHealper->Tick(engine::Time::deltaTime());
    }
    void OnTriggerEnter(engine::Collider* other) override {
        if (isBeginBattle_ && nearHealper) nearHealper->OnTriggerEnter(other);
    }
    void onBattleBegin() override {
        Unit::onBattleBegin();
        isBeginBattle_ = true;
    }
    void onBattleEnd() override {
        Unit::onBattleEnd();
        HideEffect();
    }
    // Every death, blasts included, ends in the death state: there is no fall.
    void onDead(bool switchDead) override {
        BaseSoldier::onDead(switchDead);
        this->SwitchState(this->StateKey("DeadState"));
    }
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override {
        return MeleeLine::SkillWithEffect<SoldierSkill::Dash>(skillEffect.get());
    }
    // Also the contact collider as its template made it: a pooled unit starts each battle alike.
    void Reset() override {
        Unit::Reset();
        isBeginBattle_ = false;
        HideEffect();
        EnableSkillCollider(skillColliderOn_);
    }

    void EnableSkillCollider(bool on) {
        if (engine::Collider* c = skillCollider.get()) c->enabled(on);
    }
    float DashSpeed() const {
        const auto* property = this->template GetProperty<Property>();
        return property ? property->dashSpeed : 3;
    }

    engine::GameObject* GetSkillEffect() override { return skillEffect.get(); }
    float GetHurtCD() override { return hurtCD; }
    SoldierSkill::Dash* GetDash() override { return this->template GetSkill<SoldierSkill::Dash>(); }
    const std::string& GetStateName() override { return this->curStateName; }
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

    ENGINE_FIELDS_BASE(Unit, skillSound, skillEffect, skillCollider, hurtCD)

private:
    void HideEffect() {
        if (engine::GameObject* effect = skillEffect.get()) effect->SetActive(false);
    }

    bool isBeginBattle_ = false;   ///< no contact damage before the battle begins
    bool skillColliderOn_ = true;  ///< the contact collider's state in the template
};

// The AI members the melee chargers share: the march ends within 0.1 or after a flat 3 s, the
// contact collider is on while chasing and off for a run, the swing has the swordsman's frames.
template <class U>
struct MountedAI {
    using Unit = U;
    static constexpr float kMarchReach2 = 0.01f;
    static constexpr bool kMarchOverMoveRate = false;
    static constexpr int kSwingFrames = 30;
    static constexpr int kWeaponOnFrame = 12;
    static constexpr int kWeaponOffFrame = 19;
    static constexpr bool kAnimaAtRate = false;
    static constexpr const char* kDashTrigger = "any2run";
    static void OnChaseEnter(BaseSoldier* self) { static_cast<U*>(self)->EnableSkillCollider(true); }
    static void OnDashEnter(U* self) { self->EnableSkillCollider(false); }
    static float DashSpeed(U* self) { return self->DashSpeed(); }
};
