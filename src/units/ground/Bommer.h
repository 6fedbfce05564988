// The suicide bomber: marches, runs to the nearest living ground hostile and, once in reach, blows
// itself up: its bomb weapon shows and hurts for a moment, then the unit deals itself its full
// health and dies. Its skill (DashBomb) is a straight run that hurts nobody.
#pragma once

#include <memory>
#include <string>

#include "battle/BaseAI.h"
#include "battle/FrozenAnimaState.h"
#include "battle/NearSoldier.h"
#include "battle/SoldierProperty.h"
#include "core/Utils.h"
#include "units/ground/ChargeLine.h"
#include "units/ground/MeleeLine.h"

class BommerProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "BommerProperty";

    float dashSpeed = 0;  ///< units per second during a DashBomb; set in the template

    ENGINE_COMPONENT_FIELDS(BommerProperty, SoldierProperty, dashSpeed)
};

class Bommer : public MeleeLine::MeleeUnit<NearSoldier> {
    using Unit = MeleeLine::MeleeUnit<NearSoldier>;

public:
    static constexpr const char* kTypeName = "Bommer";

    std::string skillSound;
    engine::Ref<engine::GameObject> skillEffect;  ///< shown while the run lasts

    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleEnd() override;
    // Every death, the own blast included, ends in the death state.
    void onDead(bool switchDead) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;

    // The bomb object shown, or hidden.
    void ShowBomb(bool shown);

    ENGINE_COMPONENT_FIELDS(Bommer, Unit, skillSound, skillEffect)
};

// The blast of a unit that bombs itself (the unit has ShowBomb and its bomb as `weapon`): 20
// frames whatever the rate: "any2attack" at 0; the bomb shown and its collider on at 14, off at
// 19; then the unit takes its full Health (not what is left of it) and dies, hit or not.
template <class Unit>
class SelfBombState : public FrozenAnimaState {
public:
    class CustomSequence : public MeleeLine::MeleeSequence {
    public:
        void InitSequence() override {
            SoldierSequence::InitSequence();
            totalTime = Utils::Frame2Second(20, 1);
            AddEvent(0,
                     [](engine::Object* data) { static_cast<Unit*>(data)->TriggerAnima("any2attack", 1); });
            AddEvent(Utils::Frame2Second(14, 1), [](engine::Object* data) {
                auto* self = static_cast<Unit*>(data);
                self->ShowBomb(true);
                self->ActiveWeapon();
            });
            AddEvent(Utils::Frame2Second(19, 1),
                     [](engine::Object* data) { static_cast<Unit*>(data)->InactiveWeapon(); });
        }
    };
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
    void OnSequenceend() override {
        auto* self = static_cast<Unit*>(soldier);
        if (HostWeapon* w = self->weapon.get()) w->ResetDamageCount();
        if (self->soldierProperty) self->onGetDamage(self->soldierProperty->Health, DamageType::Invaild);
    }
};

class BommerAI : public BaseAI {
public:
    using Unit = Bommer;
    static constexpr float kMarchReach2 = 0.01f;
    static constexpr bool kMarchOverMoveRate = false;
    static constexpr const char* kDashTrigger = "any2dash";
    static float DashSpeed(Bommer* self);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<BommerAI> {};
    class ChaseState : public MeleeLine::ChaseState<BommerAI> {};
    class DeadState : public BowLine::DeadState {};
    class TargetState : public MeleeLine::TargetState<BommerAI> {};
    class DashState : public ChargeLine::DashState<BommerAI> {};
    class WinState : public BowLine::WinState {};
    class BombState : public SelfBombState<Bommer> {};
    using AttackState = BombState;  ///< where the chase leads

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, ChaseState, DeadState, TargetState, DashState, WinState, BombState>(
            cFSM);
    }
};
