// The crossover hero: a melee unit with three strikes in turn and up to four hero skills from its
// hero configuration: 1 a dash that hurts every hostile it runs through (an anti-charge unit stops
// it), 2 a smash every third decision, 3 an opening pose with an aura and a heal on every hit, 4 a
// beam swept across an arc. On the enemy side its own driver fires the shown skills. The sea hero
// is the same but for its target choice, which leaves every hidden unit out, and no run effect.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/NearSoldier.h"
#include "battle/SoldierProperty.h"
#include "units/ground/LaserSweep.h"

class H_VizoreRodPVP;

class H_VizoreRodProp : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "H_VizoreRodProp";

    float air_rate = 1.5f;  ///< a strike on a flier deals Attack times this

    ENGINE_COMPONENT_FIELDS(H_VizoreRodProp, SoldierProperty, air_rate)
};

class H_VizoreRod : public NearSoldier {
public:
    static constexpr const char* kTypeName = "H_VizoreRod";

    // The beam: Attack × parameter 0 of skill 4 as Real damage, with the heal of skill 3.
    class LaserAttack : public LaserSweep {
    public:
        LaserAttack(BattleCamp camp, HostWeapon* weapon, H_VizoreRod* hero);
        H_VizoreRod* mSun;
        void StartLaser(float s, float e, float sweepTime) override;
        void EndLayser() override;
        void OnWeaponEnter(HostWeapon* weapon, engine::Collider* other) override;
    };

    int attackCounter = 0;  ///< strike decisions while it owns skill 2
    engine::Ref<engine::GameObject> RunEffect;
    engine::Ref<engine::GameObject> AttackEffect1, AttackEffect2, AttackEffect3;
    engine::Ref<HostWeapon> S1_Weapon;  ///< "Skill1"
    engine::Ref<engine::GameObject> S1_Effect;
    engine::Ref<HostWeapon> S2_Weapon;  ///< "Skill2"
    std::string S2_Effect;              ///< the smash's effect, by name
    engine::Ref<engine::GameObject> S3_Effect;
    engine::Ref<engine::GameObject> Heal_Effect;
    engine::Ref<HostWeapon> laserWeapon;
    std::unique_ptr<LaserAttack> laserAttack;
    engine::Ref<engine::GameObject> S4_Effect;
    std::string LaserEffect;  ///< the beam's hit effect, by name
    float LaserEffectDuration = 0.5f;
    std::vector<std::string> LaserSounds;  ///< kept from the template; nothing plays them
    std::unique_ptr<H_VizoreRodPVP> hero_pvp_ai;

    H_VizoreRod();
    ~H_VizoreRod() override;

    void CustomAwake() override;
    // The unit's frame, the beam's sweep, then the enemy-side driver.
    void Update() override;
    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleBegin() override;
    bool onAlert() override;
    // The nearest living hostile, fliers included.
    BaseSoldier* onSelectTarget() override;
    void onDead(bool switchDead) override;
    std::shared_ptr<BaseSkill> GetHeroSkill(int skill_id) override;
    void ResetAnimaTrigger() override;
    void Reset() override;
    // The hit of the melee, dash and smash weapons, by the weapon's usage.
    void OnWeaponEnter(HostWeapon* dmgWeapon, engine::Collider* other) override;

    void ShootLaser(float s, float e, float time);
    // Parameter i of the owned skill's row; none, logged once for the skill, when the skill is
    // not owned, or its row or that parameter is missing.
    std::optional<float> SkillParam(int skill, size_t i);
    // A passive skill counts as owned only with the parameter it reads.
    bool Owns(int skill) { return SkillParam(skill, 0).has_value(); }
    // The skill's duration; 0 without its row.
    float SkillDuration(int skill) const;
    // With skill 3: a share of the damage back as health, and the heal effect restarted.
    void HealFrom(const BigNumber& damage);
    // Whether its state is the dash.
    bool Dashing() const;
    static void Restart(engine::GameObject* effect);
    static void Hide(engine::GameObject* effect);

    ENGINE_COMPONENT_FIELDS(H_VizoreRod, NearSoldier, RunEffect, AttackEffect1, AttackEffect2, AttackEffect3,
                            S1_Weapon, S1_Effect, S2_Weapon, S2_Effect, S3_Effect, Heal_Effect, laserWeapon,
                            S4_Effect, LaserEffect, LaserEffectDuration, LaserSounds)

protected:
    // The sea hero leaves every hidden unit out of its choice.
    virtual bool Chooses(const BaseSoldier* other) const;

private:
    // Parameter i of the skill's row, owned or not; none, logged once for the skill, without it.
    std::optional<float> RowParam(int skill, size_t i);

    std::vector<int> loggedSkills_;  ///< skills whose missing row or parameter was logged
};

class H_VizoreRod_Sea : public H_VizoreRod {
public:
    static constexpr const char* kTypeName = "H_VizoreRod_Sea";

    std::unique_ptr<BaseAI> GetAI() override;

    ENGINE_COMPONENT(H_VizoreRod_Sea, H_VizoreRod)

protected:
    bool Chooses(const BaseSoldier* other) const override;
};
