// The heavy shielded melee unit: a swordsman with a slow two-handed swing, a long hitting window
// and an impact effect on the weapon's first child; no double blast damage, and a march that ends
// closer to its point.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/ShieldSoldier.h"
#include "battle/SoldierProperty.h"
#include "units/ground/MeleeLine.h"

class HammermanProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "HammermanProperty";

    ENGINE_COMPONENT(HammermanProperty, SoldierProperty)
};

class Hammerman : public MeleeLine::MeleeUnit<ShieldSoldier> {
    using Unit = MeleeLine::MeleeUnit<ShieldSoldier>;

public:
    static constexpr const char* kTypeName = "Hammerman";

    engine::Ref<engine::GameObject> skillEffect;  ///< shown while the rage runs
    bool impactMissingLogged = false;             ///< a weapon without its impact effect was logged

    std::unique_ptr<BaseAI> GetAI() override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;

    // The impact effect handed to the device adaptation and played from its start.
    void ShowImpact();
    void HideImpact();
    // The weapon's first child; none, logged once, without one.
    engine::GameObject* Impact();

    ENGINE_COMPONENT_FIELDS(Hammerman, Unit, skillEffect)
};

class HammermanAI : public BaseAI {
public:
    using Unit = Hammerman;
    static constexpr float kMarchReach2 = 0.01f;
    static constexpr bool kMarchOverMoveRate = true;
    static constexpr int kSwingFrames = 50;
    static constexpr int kWeaponOnFrame = 18;
    static constexpr int kWeaponOffFrame = 44;
    static constexpr bool kSwingScaled = true;
    static constexpr bool kAnimaAtRate = true;
    static void WeaponOn(Hammerman* self) { self->ShowImpact(); }
    static void WeaponOff(Hammerman* self) { self->HideImpact(); }

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<HammermanAI> {};
    class ChaseState : public MeleeLine::ChaseState<HammermanAI> {};
    class AttackState : public MeleeLine::AttackState<HammermanAI> {};
    class AttackCDState : public MeleeLine::AttackCDState<HammermanAI> {};
    class DeadState : public MeleeLine::DeadState {};
    class TargetState : public MeleeLine::TargetState<HammermanAI> {};
    class FloatDead : public BowLine::FloatDead {};
    class RandomTargetState : public MeleeLine::RandomTargetState<HammermanAI> {};
    class WinState : public BowLine::WinState {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, ChaseState, AttackState, AttackCDState, DeadState, TargetState,
                  FloatDead, RandomTargetState, WinState>(cFSM);
    }
};
