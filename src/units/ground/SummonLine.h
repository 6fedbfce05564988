// What the summoning bosses (octopus, robot) share: a melee unit with a stab effect whose summon
// timer runs every frame from its reset, in battle or not; each decision (after the march, each
// cool-down and a lost target) summons once the timer has run sumCD, else chooses a target. Their
// stats are stored as given, without the player's bonuses.
#pragma once

#include <memory>

#include "battle/FrozenAnimaState.h"
#include "battle/NearSoldier.h"
#include "battle/SoldierSequence.h"
#include "battle/SoldierState.h"
#include "core/Utils.h"
#include "units/ground/MeleeLine.h"

namespace engine {
class ParticleSystem;
}

class SummonBoss : public MeleeLine::MeleeUnit<NearSoldier, false> {
    using Unit = MeleeLine::MeleeUnit<NearSoldier, false>;

public:
    static constexpr const char* kTypeName = "SummonBoss";

    engine::Ref<engine::ParticleSystem> stabEffect;
    float sumCD = 20;          ///< seconds between summons
    float sumBombCDTimer = 0;  ///< seconds since the last summon or the reset

    // The unit's frame, then the timer.
    void Update() override;
    void SetSoldierAtk(const BigNumber& atk) override;
    void SetSoldierHp(const BigNumber& hp) override;
    // The melee reset with the stab effect hidden and the timer at 0.
    void Reset() override;

    bool ReadyToSummon() const { return sumBombCDTimer >= sumCD; }
    void ActiveStabEffect();
    void InactiveStabEffect();

    ENGINE_COMPONENT_FIELDS(SummonBoss, Unit, stabEffect, sumCD)
};

namespace SummonLine {

// One frame: the AI's summon state once the timer has run, else its target choice.
template <class AI>
class DecideState : public SoldierState {
public:
    void Stay(FSMCore&, float) override {
        if (static_cast<typename AI::Unit*>(soldier)->ReadyToSummon())
            soldier->template SwitchState<typename AI::SummonState>();
        else
            soldier->template SwitchState<typename AI::TargetState>();
    }
};

// The summon: frozen, 30 frames whatever the rate, the events AI::SummonEvents adds; then a
// decision.
template <class AI>
class SummonState : public FrozenAnimaState {
public:
    class CustomSequence : public MeleeLine::MeleeSequence {
    public:
        void InitSequence() override {
            SoldierSequence::InitSequence();
            totalTime = Utils::Frame2Second(30, 1);
            AI::SummonEvents(*this);
        }
    };
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
    void OnSequenceend() override { soldier->template SwitchState<typename AI::DecideState>(); }
};

}  // namespace SummonLine
