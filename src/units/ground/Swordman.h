// The shielded reference melee unit: marches, runs to the nearest living ground hostile and
// strikes in a window of each swing; its open shield soaks ranged hits, and a template flag makes
// blasts hurt it twice. Its skill is the rage (Powerful): faster swings and a set move rate.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/ShieldSoldier.h"
#include "battle/SoldierProperty.h"
#include "units/ground/MeleeLine.h"

class SwordmanProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "SwordmanProperty";

    ENGINE_COMPONENT(SwordmanProperty, SoldierProperty)
};

class Swordman : public MeleeLine::MeleeUnit<ShieldSoldier> {
    using Unit = MeleeLine::MeleeUnit<ShieldSoldier>;

public:
    static constexpr const char* kTypeName = "Swordman";

    bool doubleExplosion = false;                 ///< Explosion damage taken twice, before the shield
    engine::Ref<engine::GameObject> skillEffect;  ///< shown while the rage runs

    std::unique_ptr<BaseAI> GetAI() override;
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;

    ENGINE_COMPONENT_FIELDS(Swordman, Unit, doubleExplosion, skillEffect)
};

class SwordmanAI : public BaseAI {
public:
    using Unit = Swordman;
    static constexpr float kMarchReach2 = 0.25f;
    static constexpr bool kMarchOverMoveRate = false;
    static constexpr int kSwingFrames = 30;
    static constexpr int kWeaponOnFrame = 12;
    static constexpr int kWeaponOffFrame = 19;
    static constexpr bool kSwingScaled = true;
    static constexpr bool kAnimaAtRate = true;

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<SwordmanAI> {};
    class ChaseState : public MeleeLine::ChaseState<SwordmanAI> {};
    class AttackState : public MeleeLine::AttackState<SwordmanAI> {};
    class AttackCDState : public MeleeLine::AttackCDState<SwordmanAI> {};
    class DeadState : public MeleeLine::DeadState {};
    class TargetState : public MeleeLine::TargetState<SwordmanAI> {};
    class FloatDead : public BowLine::FloatDead {};
    class RandomTargetState : public MeleeLine::RandomTargetState<SwordmanAI> {};
    class WinState : public BowLine::WinState {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, ChaseState, AttackState, AttackCDState, DeadState, TargetState,
                  FloatDead, RandomTargetState, WinState>(cFSM);
    }
};
