// The first world boss: between swings at the nearest ground unit it summons two groups of
// soldiers, throws a bomb the player must shoot down before it goes off, and charges straight at
// the farthest hostile after a 2 s wind-up, hurting what it passes through; an anti-charge unit
// met while it runs stops it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/BombWeapon.h"
#include "battle/FrozenAnimaState.h"
#include "battle/SoldierSequence.h"
#include "battle/SoldierState.h"
#include "units/special/WorldBossFrame.h"

class TiggerProperty : public WorldBossFrameProperty {
public:
    static constexpr const char* kTypeName = "TiggerProperty";

    float dashSpeed = 0;  ///< distance a second
    float dashTime = 0;   ///< the longest charge, seconds

    ENGINE_COMPONENT_FIELDS(TiggerProperty, WorldBossFrameProperty, dashSpeed, dashTime)
};

class Tigger : public WorldBossFrame {
public:
    static constexpr const char* kTypeName = "Tigger";
    static constexpr const char* kSummon1 = "Summon_A1";
    static constexpr const char* kSummon2 = "Summon_A2";

    engine::Ref<engine::Collider> dashCollider;  ///< on only while the charge moves
    engine::Ref<engine::ParticleSystem> dashReadyEffect;
    engine::Ref<engine::ParticleSystem> dashHint;
    float bombFlyDistance = 2.5f;  ///< thrown this much farther than the 2 it starts ahead
    engine::Ref<BombWeapon> curBombWeapon;

    std::unique_ptr<BaseAI> GetAI() override;
    // The charge hit.
    void OnTriggerEnter(engine::Collider* other) override;
    bool FitSkillCondition(const std::string& skillState) override;
    void Reset() override;
    // A BossBomb from 2 ahead, thrown forward in 1 s with the step's bomb health and attack.
    void SummonBomb();
    // The skills, summons and step numbers its record must hold.
    static WorldBossRecordNeeds RecordNeeds();
    const TiggerProperty* Stats() const { return dynamic_cast<const TiggerProperty*>(soldierProperty.get()); }

    ENGINE_COMPONENT_FIELDS(Tigger, WorldBossFrame, dashCollider, dashReadyEffect, dashHint, bombFlyDistance)
};

class TiggerAI : public BaseAI {
public:
    using Unit = Tigger;
    static const std::vector<WorldBossLine::SwingVariant>& Swings();

    class IdleState : public WorldBossLine::IdleState {};
    class DecideState : public WorldBossLine::DecideState<TiggerAI> {};
    class ChaseState : public WorldBossLine::ChaseState<TiggerAI> {};
    class AttackState : public WorldBossLine::AttackState<TiggerAI> {};
    class AttackCDState : public WorldBossLine::AttackCDState<TiggerAI> {};

    // Frozen, the summon clip, the group summoned at 28 frames and sent into battle at the end.
    template <int Frames, const char* const* Id>
    class SummonState : public FrozenAnimaState {
    public:
        class CustomSequence : public SoldierSequence {
        public:
            void InitSequence() override;
        };
        std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
        void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
        void OnSequenceend() override {
            static_cast<Tigger*>(soldier)->SummonerBeginBattle(*Id);
            soldier->SwitchState<DecideState>();
        }
    };
    static constexpr const char* kSummon1Id = Tigger::kSummon1;
    static constexpr const char* kSummon2Id = Tigger::kSummon2;
    class SummonState_1 : public SummonState<88, &kSummon1Id> {};
    class SummonState_2 : public SummonState<44, &kSummon2Id> {};

    // Frozen, turned towards the field's middle; the bomb at 21 of 30 frames.
    class SummonBomb : public FrozenAnimaState {
    public:
        class CustomSequence : public SoldierSequence {
        public:
            void InitSequence() override;
        };
        std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
        void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
        void OnSequenceend() override { soldier->SwitchState<DecideState>(); }
    };

    // A 2 s wind-up facing the farthest living hostile, then straight at it past the mover until
    // it reaches that unit's body or dashTime.
    class DashState : public SoldierState {
    public:
        float dashSpeed = 0;
        engine::Vector3 dashDir;
        float dashTime = 0;
        float dashTimer = 0;
        bool inDash = false;
        bool inReadyDash = true;
        float readyTimer = 0;
        float readyTime = 2;

        bool getInDash() const { return inDash; }
        void Enter(FSMCore& machine) override;
        void Stay(FSMCore& machine, float timeHeap) override;
        void Exit(FSMCore& machine) override;
    };

    // Stopped by an anti-charge unit: the stop clip for 0.5 s.
    class DashStop : public FrozenAnimaState {
    public:
        class CustomSequence : public SoldierSequence {
        public:
            void InitSequence() override;
        };
        std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
        void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
        void OnSequenceend() override { soldier->SwitchState<DecideState>(); }
    };

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, DecideState, SummonState_1, SummonState_2, SummonBomb, DashState, ChaseState,
                  AttackState, DashStop, AttackCDState>(cFSM);
    }
};

template <int Frames, const char* const* Id>
void TiggerAI::SummonState<Frames, Id>::CustomSequence::InitSequence() {
    SoldierSequence::InitSequence();
    totalTime = Utils::Frame2Second(Frames, 1);
    AddEvent(0, [](engine::Object* data) {
        auto* self = static_cast<Tigger*>(data);
        const SoldierProperty* stats = self->soldierProperty.get();
        self->TriggerAnima("any2summon", stats ? stats->AttackSpeedRate() : 1);
    });
    AddEvent(Utils::Frame2Second(28, 1),
             [](engine::Object* data) { static_cast<Tigger*>(data)->Summon(*Id); });
}
