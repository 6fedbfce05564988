// What both world bosses share: health in steps (the boss never dies, it changes step; after the
// last one it takes no more damage), every accepted hit summed for the battle's result, the
// attack by cleared health levels, the boss bar, skills chosen at random among the ready ones
// behind a shared and a per-skill cool-down, the nearest ground target and the summons at the
// points of a summon template. The shared states are templates over the boss's AI, which names its
// unit class (`Unit`) and its swings (`Swings()`, a list of SwingVariant).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleHelper.h"
#include "battle/CoolDownState.h"
#include "battle/NearSoldier.h"
#include "battle/SoldierAnimaState.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierSequence.h"
#include "battle/SoldierState.h"
#include "core/BigNumber.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "engine/base/Random.h"
#include "engine/core/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "units/special/IWorldBoss.h"

struct WorldBossConfig;
struct WorldBossProperty;

// The shared skill cool-down, set in the boss's template.
class WorldBossFrameProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "WorldBossFrameProperty";

    float SkillCD = 0;  ///< seconds after any skill before the next

    ENGINE_COMPONENT_FIELDS(WorldBossFrameProperty, SoldierProperty, SkillCD)
};

// What a boss asks of its world-boss record, for the data check.
struct WorldBossRecordNeeds {
    std::vector<std::string> skills;                  ///< the skill states its AI has
    std::map<std::string, std::string> summonSkills;  ///< skill state → the summon id it fills
    size_t stepNumbers = 0;                           ///< custom numbers each step needs
    std::map<std::string, size_t> skillNumbers;       ///< skill state → custom numbers it needs
};

// Seconds a chosen skill has been on its own cool-down.
struct BossSkillCD {
    float cdTimer = 0;
};

class WorldBossFrame : public NearSoldier, public IWorldBoss {
public:
    static constexpr const char* kTypeName = "WorldBossFrame";
    static constexpr const char* NoSkill = "NoSkill";
    static constexpr float kLastStepValue = 3.4028235e38f;  ///< health and attack past the last step

    engine::Ref<engine::Collider> attachCollider;  ///< on and off with the melee weapon
    bool isBallteBegin = false;
    engine::Ref<engine::ParticleSystem> NextStepEffect1;
    engine::Ref<engine::ParticleSystem> NextStepEffect2;
    int curStepIndex = 0;
    BigNumber stepDamage;
    bool canGetDamage = true;
    std::map<std::string, std::vector<BigNumber>> _hp_levels_map;  ///< by the step's propertyName
    std::map<std::string, std::vector<engine::Ref<BaseSoldier>>> summonerMaps;  ///< by summon id
    float skillGrandCDTimer = 0;
    std::map<std::string, BossSkillCD> bossSkillCD_Map;  ///< by skillState
    BigNumber totalDamage;

    bool inGrandCD() const { return inGrandCD_; }

    // IWorldBoss
    void SetStepProperty(int stepIndex) override;
    BigNumber DamageSumUp() override { return totalDamage; }
    const WorldBossConfig* bossConfig() override;
    // The record's step at curStepIndex; none after the last.
    const WorldBossProperty* currentProperty();

    // The cool-downs, then the base frame.
    void Update() override;
    void onBattleBegin() override;
    BaseSoldier* onSelectTarget() override;
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;
    // The step change instead of death.
    void onDead(bool switchDead) override;
    void Reset() override;
    void ActiveWeapon() override;
    void InactiveWeapon() override;
    // Whether a ready skill may be used now; every skill may here.
    virtual bool FitSkillCondition(const std::string& skillState);
    // The effect shown where a summoned unit appears.
    virtual std::string SummonEffectName() const { return "White tiger/Effect_boss_summon"; }

    void UpdateHpBar();
    void NextStep();
    // Levels of the current step cleared by stepDamage: the levels before the first whose running
    // sum is above it (all when none is).
    int FindAtkIndex();
    void Summon(const std::string& summonID);
    void SummonerBeginBattle(const std::string& summonID);
    // True when no group is stored under the id or all of it is dead (the group is then dropped);
    // with `report`, each answer logs its reason.
    bool CheckSummonersDead(const std::string& summonID, bool report = false);
    void TickGrandCD(float heap);
    void SetBossSkillCD(const std::string& skillState);
    void TickBossSkillCD(float heap);
    bool isBossSkillCD(const std::string& skillState) const;
    float GetBossSkillRestCD(const std::string& skillState) const;
    // A ready skill's skillState at random, or NoSkill.
    std::string FindUsableSkill();
    // The step's custom number at `index`; none, logged once per unit and entry, when the step
    // lacks it or it does not read.
    std::optional<BigNumber> StepNumber(size_t index);
    // The swing's window: the weapon with its particles (the weapon's first child) and a hit
    // sound on the single track; then off with the particles hidden.
    void SwingWeaponOn();
    void SwingWeaponOff();
    const WorldBossFrameProperty* FrameStats() const;

    // The problems of a record for a boss with those needs: skills its AI lacks, a skillCount
    // outside the list, levels that do not add up to hp_bm, fewer attack entries than levels, a
    // usable summon skill without its summon record or points, missing custom numbers.
    static void CheckRecord(const WorldBossConfig& config, const WorldBossRecordNeeds& needs,
                            std::vector<std::string>& problems);

    ENGINE_COMPONENT_FIELDS(WorldBossFrame, NearSoldier, attachCollider, NextStepEffect1, NextStepEffect2)

protected:
    // One log line per unit for each kind of bad record.
    void LogRecordOnce(const std::string& kind, const std::string& line);

private:
    const std::vector<BigNumber>& HpLevels(const WorldBossProperty& step);

    bool inGrandCD_ = false;
    std::vector<std::string> loggedRecords_;
};

namespace WorldBossLine {

// One melee swing: the animation at `speed` (the sequence's times are frames / 30 / speed).
struct SwingVariant {
    float speed;
    const char* trigger;
    int frames;
    int weaponOn;
    int weaponOff;
};

class IdleState : public SoldierState {
public:
    void Enter(FSMCore& machine) override;
};

// A ready skill when there is one, else a chase of the nearest ground hostile, else idle.
template <class AI>
class DecideState : public SoldierState {
public:
    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        soldier->TriggerAnima("any2idle", 1);
    }
    void Stay(FSMCore&, float) override {
        auto* self = static_cast<typename AI::Unit*>(soldier);
        const std::string skill = self->FindUsableSkill();
        if (skill != WorldBossFrame::NoSkill) {
            Fennick::LogMgr::LogNormal(self->GetAIName() + "+" + skill);
            self->SetBossSkillCD(skill);
            self->SwitchState(self->GetAIName() + "+" + skill);
            return;
        }
        self->curTarget = self->onSelectTarget();
        if (self->curTarget)
            self->template SwitchState<typename AI::ChaseState>();
        else
            self->template SwitchState<typename AI::IdleState>();
    }
};

// Towards the target until it is in reach, for at most 10 s.
template <class AI>
class ChaseState : public SoldierState {
public:
    static constexpr float kChaseLimit = 10;
    float chaseTimer = 0;

    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        soldier->FreezeMove(false);
        soldier->TriggerAnima("any2run", 1);
        chaseTimer = 0;
    }
    void Stay(FSMCore&, float timeHeap) override {
        chaseTimer += timeHeap;
        BaseSoldier* target = soldier->curTarget.get();
        if (chaseTimer >= kChaseLimit || (target && target->isDead())) {
            soldier->template SwitchState<typename AI::DecideState>();
            return;
        }
        const SoldierProperty* stats = soldier->soldierProperty.get();
        if (!target || !stats) return;
        soldier->MoveTo(target->transform()->position());
        if (BattleHelper::isSoldiersInRange(stats->AttackDistance, soldier, target, false))
            soldier->template SwitchState<typename AI::AttackState>();
    }
};

// One of the AI's swings at random: the animation at the attack-speed rate, the weapon with its
// particles and a hit sound in its window; the times themselves are not scaled.
template <class AI>
class AttackState : public SoldierAnimaState {
public:
    class CustomSequence : public SoldierSequence {
    public:
        std::string anima;
        SwingVariant swing{};

        void InitSequence() override {
            SoldierSequence::InitSequence();
            anima = swing.trigger;
            totalTime = Utils::Frame2Second(static_cast<float>(swing.frames), swing.speed);
            AddEvent(0, [this](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                if (BaseSoldier* target = self->curTarget.get()) self->LookAt(target->transform());
                const SoldierProperty* stats = self->soldierProperty.get();
                self->TriggerAnima(anima, stats ? stats->AttackSpeedRate() : 1);
            });
            AddEvent(Utils::Frame2Second(static_cast<float>(swing.weaponOn), swing.speed),
                     [](engine::Object* data) { static_cast<typename AI::Unit*>(data)->SwingWeaponOn(); });
            AddEvent(Utils::Frame2Second(static_cast<float>(swing.weaponOff), swing.speed),
                     [](engine::Object* data) { static_cast<typename AI::Unit*>(data)->SwingWeaponOff(); });
        }
    };
    void InitSequence(BaseSoldier* self) override {
        self->FreezeMove(true);
        self->ResetAnimaTrigger();
        SoldierAnimaState::InitSequence(self);
    }
    std::shared_ptr<SoldierSequence> GetSequence() override {
        auto sequence = ReuseSequence<CustomSequence>();
        const auto& swings = AI::Swings();
        sequence->swing =
            swings[swings.size() > 1 ? engine::Random::Range(0, static_cast<int>(swings.size())) : 0];
        return sequence;
    }
    void OnSequenceend() override {
        if (HostWeapon* w = static_cast<typename AI::Unit*>(soldier)->weapon.get()) w->ResetDamageCount();
        soldier->template SwitchState<typename AI::AttackCDState>();
    }
};

// AttackCD of game time, not scaled by the attack-speed rate.
template <class AI>
class AttackCDState : public CoolDownState {
public:
    const char* EnterClip() const override { return nullptr; }
    void Stay(FSMCore&, float timeHeap) override {
        const SoldierProperty* stats = soldier->soldierProperty.get();
        if (!stats || soldier->isDead()) return;
        cd_timer += timeHeap;
        if (cd_timer >= stats->AttackCD) soldier->template SwitchState<typename AI::DecideState>();
    }
};

}  // namespace WorldBossLine
