// The second world boss: between swings it rains fire around itself, sweeps a beam over the
// player's mounted units, summons stone men, and raises a shield that takes no damage; ranged hits
// wear the shield down, and one not broken in time explodes on the whole player's camp.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/BaseAI.h"
#include "battle/HostWeapon.h"
#include "battle/SoldierAnimaState.h"
#include "battle/SoldierSequence.h"
#include "units/ground/LaserSweep.h"
#include "units/special/WorldBossFrame.h"

class TurtleProperty : public WorldBossFrameProperty {
public:
    static constexpr const char* kTypeName = "TurtleProperty";

    ENGINE_COMPONENT(TurtleProperty, WorldBossFrameProperty)
};

class Turtle : public WorldBossFrame {
public:
    static constexpr const char* kTypeName = "Turtle";
    static constexpr const char* kStoneMan = "StoneMan";
    static constexpr int kLastStepShield = 2147483647;

    // The beam: Near damage of the beam skill's rate × Attack to each unit it begins to touch.
    class LaserAttack : public LaserSweep {
    public:
        LaserAttack(BattleCamp camp, HostWeapon* weapon, Turtle* turtle);
        Turtle* turtle;
        void OnWeaponEnter(HostWeapon* weapon, engine::Collider* other) override;
    };

    int currentShieldCount = 0;  ///< hits the shield still takes; up while above 0
    engine::Ref<engine::GameObject> ShieldEffect;
    engine::Ref<engine::ParticleSystem> SummonEffect;
    engine::Ref<HostWeapon> laserWeapon;
    std::unique_ptr<LaserAttack> laserAttack;  ///< made at creation
    std::string LaserEffect;                   ///< effect name shown where the beam hits
    float LaserEffectDuration = 0.5f;
    bool inTickShield = false;
    float stayTimer = 0;
    float stayTime = 0;

    void CustomAwake() override;
    // The frame's tick, then the shield effect, the beam and the shield's timer.
    void Update() override;
    std::unique_ptr<BaseAI> GetAI() override;
    // While the shield is up nothing hurts or counts; a Remote hit wears it by one.
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;
    void Reset() override;
    bool FitSkillCondition(const std::string& skillState) override;
    std::string SummonEffectName() const override { return "WorldBoss2/summoned"; }

    void ShootLaser(float s_angle, float e_angle, float time);
    // The shield's count from the step (the most after the last step) and its timer from the
    // skill; a record that lacks either leaves the shield down.
    void RaiseShield();
    void BeinTickShield(float time);
    void TickShield(float heap);
    // The sound, a white flash and, 0.2 s of real time later, DamageAll.
    void Bomb();
    // The step's explosion damage to every living player unit.
    void DamageAll();
    // The fire fall of the skill's data: fireballs around the boss.
    void FireFall();
    // The beam towards the mounted unit nearest the mounted units' mean, else straight ahead.
    void AimLaser();
    // The skill's custom number at `index`; none, logged once, when the record lacks it.
    std::optional<double> SkillNumber(const std::string& skillState, size_t index);

    static WorldBossRecordNeeds RecordNeeds();

    ENGINE_COMPONENT_FIELDS(Turtle, WorldBossFrame, ShieldEffect, SummonEffect, laserWeapon, LaserEffect,
                            LaserEffectDuration)
};

class TurtleAI : public BaseAI {
public:
    using Unit = Turtle;
    static const std::vector<WorldBossLine::SwingVariant>& Swings();

    class IdleState : public WorldBossLine::IdleState {};
    class DecideState : public WorldBossLine::DecideState<TurtleAI> {};
    class ChaseState : public WorldBossLine::ChaseState<TurtleAI> {};
    class AttackState : public WorldBossLine::AttackState<TurtleAI> {};
    class AttackCDState : public WorldBossLine::AttackCDState<TurtleAI> {};

    // A skill's timeline: frozen, triggers reset; the unit's events; DecideState at its end.
    class SkillState : public SoldierAnimaState {
    public:
        void InitSequence(BaseSoldier* self) override;
        void OnSequenceend() override;
    };
    // Fire fall: 45 frames at 0.5; the effect at 29, the fall at 33.
    class SkillState1 : public SkillState {
    public:
        std::shared_ptr<SoldierSequence> GetSequence() override;
    };
    // The beam: T + 32 frames at 0.5 and 0.2 s; aimed at 20 frames; the end clip at 4 s.
    class SkillState2 : public SkillState {
    public:
        std::shared_ptr<SoldierSequence> GetSequence() override;
    };
    // Stone men: E + 30 frames at 0.5; the effect at 16, the summon at 20, sent in at the end.
    class SkillState3 : public SkillState {
    public:
        std::shared_ptr<SoldierSequence> GetSequence() override;
        void OnSequenceend() override;
    };
    // The shield: 30 frames at 0.5, raised at the end.
    class SkillState4 : public SkillState {
    public:
        std::shared_ptr<SoldierSequence> GetSequence() override;
        void OnSequenceend() override;
    };

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, DecideState, ChaseState, AttackState, AttackCDState, SkillState1, SkillState2,
                  SkillState3, SkillState4>(cFSM);
    }
};
