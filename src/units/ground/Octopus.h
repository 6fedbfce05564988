// The sea beast boss: it stabs the nearest visible ground hostile slowly and, at a decision once
// its timer has run, calls up a wave of suicide bombers, one at each summon point, scaled from its
// own health and attack. It idles at the battle's end; no skill.
#pragma once

#include <memory>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/SoldierProperty.h"
#include "units/ground/MeleeLine.h"
#include "units/ground/SummonLine.h"

class OctopusProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "OctopusProperty";

    float bommerHpRate = 0;   ///< a summoned bomber's health over the octopus's Health
    float bommerAtkRate = 0;  ///< its attack over the octopus's Attack

    ENGINE_COMPONENT_FIELDS(OctopusProperty, SoldierProperty, bommerHpRate, bommerAtkRate)
};

class Octopus : public SummonBoss {
public:
    static constexpr const char* kTypeName = "Octopus";
    static constexpr const char* kSummoned = "Z6_b";

    std::vector<engine::Ref<engine::Transform>> sumPositions;

    std::unique_ptr<BaseAI> GetAI() override;
    // Hidden hostiles not revealed now neither alert it nor become its target.
    bool onAlert() override;
    BaseSoldier* onSelectTarget() override;

    bool CanSumBommer() const { return ReadyToSummon(); }
    // The timer back to 0 and one bomber at each summon point, of the octopus's camp and group,
    // registered, set to choose its target at once.
    void SummonBommer();

    ENGINE_COMPONENT_FIELDS(Octopus, SummonBoss, sumPositions)
};

class OctopusAI : public BaseAI {
public:
    using Unit = Octopus;
    static constexpr float kMarchReach2 = 0.25f;
    static constexpr bool kMarchOverMoveRate = false;
    static constexpr int kSwingFrames = 65;
    static constexpr int kWeaponOnFrame = 46;
    static constexpr int kWeaponOffFrame = 52;
    static constexpr bool kSwingScaled = true;
    static constexpr bool kAnimaAtRate = true;
    static constexpr bool kCoolDownIdle = true;

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<OctopusAI> {};
    class ChaseState : public MeleeLine::ChaseState<OctopusAI> {};
    class AttackState : public MeleeLine::AttackState<OctopusAI> {};
    class AttackCDState : public MeleeLine::AttackCDState<OctopusAI> {};
    class DeadState : public MeleeLine::DeadState {};
    class TargetState : public MeleeLine::TargetState<OctopusAI> {};
    class DecideState : public SummonLine::DecideState<OctopusAI> {};
    // No clip: the wave at 0.
    static void SummonEvents(SoldierSequence& s);
    class SummonBommer : public SummonLine::SummonState<OctopusAI> {};
    using SummonState = SummonBommer;

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, ChaseState, AttackState, AttackCDState, DeadState, TargetState,
                  DecideState, SummonBommer>(cFSM);
    }
};
