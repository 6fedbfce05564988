// The anti-cavalry melee unit: fights as the swordsman, takes no charge damage and, with
// isAntiCharge, ends the charge of hostile cavalry that touch it; its skill (Still) halves its
// pace and the damage it takes, and after its next cool-down it holds its ground, striking within
// a stretched reach.
#pragma once

#include <memory>

#include "battle/AntiChargeSoldier.h"
#include "battle/BaseAI.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierSkill/Still.h"
#include "units/ground/MeleeLine.h"

class SpearmanProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "SpearmanProperty";

    ENGINE_COMPONENT(SpearmanProperty, SoldierProperty)
};

class Spearman : public MeleeLine::MeleeUnit<AntiChargeSoldier> {
    using Unit = MeleeLine::MeleeUnit<AntiChargeSoldier>;

public:
    static constexpr const char* kTypeName = "Spearman";

    engine::Ref<engine::GameObject> skillEffect;  ///< shown while Still runs

    std::unique_ptr<BaseAI> GetAI() override;
    // Under Still × dmgRate, then the anti-charge rule (Dash dropped).
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    // The Still skill while it runs; none otherwise.
    SoldierSkill::Still* RunningStill() const;

    ENGINE_COMPONENT_FIELDS(Spearman, Unit, skillEffect)
};

class SpearmanAI : public BaseAI {
public:
    using Unit = Spearman;
    static constexpr float kMarchReach2 = 0.25f;
    static constexpr bool kMarchOverMoveRate = false;
    static constexpr int kSwingFrames = 30;
    static constexpr int kWeaponOnFrame = 12;
    static constexpr int kWeaponOffFrame = 19;
    static constexpr bool kSwingScaled = true;
    static constexpr bool kAnimaAtRate = true;
    // While Still runs the cool-down leads to the hold.
    static bool CoolDownOver(BaseSoldier* self);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<SpearmanAI> {};
    class ChaseState : public MeleeLine::ChaseState<SpearmanAI> {};
    class AttackState : public MeleeLine::AttackState<SpearmanAI> {};
    class AttackCDState : public MeleeLine::AttackCDState<SpearmanAI> {};
    class DeadState : public MeleeLine::DeadState {};
    class TargetState : public MeleeLine::TargetState<SpearmanAI> {};
    class FloatDead : public BowLine::FloatDead {};
    class WinState : public BowLine::WinState {};
    // Frozen while Still runs: strikes the nearest ground hostile within atkDisRate ×
    // AttackDistance, back to the target choice once the skill has ended.
    class StillState : public SoldierState {
    public:
        SoldierSkill::Still* skill = nullptr;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore& machine, float timeHeap) override;
    };

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, ChaseState, AttackState, AttackCDState, DeadState, TargetState,
                  FloatDead, WinState, StillState>(cFSM);
    }
};
