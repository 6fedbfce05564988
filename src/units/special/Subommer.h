// The bomb submarine: a hidden naval unit that runs at the nearest surface hostile it can see,
// sets off its bomb in reach and dies of its own blast. It reveals the hostiles around it; an
// enemy one is drawn only while revealed and starts its run clip once first drawn. Its skill
// (MoveTo) sends it to a point at the row's speed rate.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/NearSoldier.h"
#include "battle/SoldierProperty.h"
#include "units/ground/Bommer.h"
#include "units/ground/BowLine.h"
#include "units/special/SeaLine.h"

class SubommerProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "SubommerProperty";

    float AntiInvisableRadius = 0;  ///< reveals hostiles within it

    ENGINE_COMPONENT_FIELDS(SubommerProperty, SoldierProperty, AntiInvisableRadius)
};

class Subommer : public SeaLine::SeaUnit<NearSoldier, SubommerProperty> {
    using Unit = SeaLine::SeaUnit<NearSoldier, SubommerProperty>;

public:
    static constexpr const char* kTypeName = "Subommer";

    engine::Ref<engine::Transform> rootBone;       ///< back at the model's origin on reset
    engine::Ref<engine::GameObject> ZYB_PC_MODLE;  ///< the model of the player's asset set
    engine::Ref<engine::GameObject> ZYB_AI_MODLE;  ///< the model of the enemy's asset set
    engine::Ref<engine::GameObject> skillEffect;   ///< hidden on reset and at battle end

    std::unique_ptr<BaseAI> GetAI() override;
    // The living cheer; the effect hidden either way.
    void onBattleEnd() override;
    BaseSoldier* onSelectTarget() override { return SeaLine::Nearest(this); }
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void onInvisable() override { SeaLine::ShowWhileRevealed(this); }
    // The melee reset, then: effect and bomb hidden, unrevealed, the root bone at the origin, the
    // model of its asset set, move rate 1.
    void Reset() override;

    // The bomb object shown, or hidden.
    void ShowBomb(bool shown);

    ENGINE_COMPONENT_FIELDS(Subommer, Unit, rootBone, ZYB_PC_MODLE, ZYB_AI_MODLE, skillEffect)
};

class SubommerAI : public BaseAI {
public:
    using Unit = Subommer;
    static constexpr bool kMarchOverMoveRate = false;
    // The skill move's rate: param 1 of the row.
    static float MoveRate(BaseSoldier* self);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<SubommerAI> {};
    // Toward the target until in reach; the run clip starts the first time the model is drawn.
    class ChaseState : public SoldierState {
    public:
        bool enterInvisable = false;  ///< the run clip has started since entry

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float) override;
    };
    class DeadState : public BowLine::DeadState {};
    class TargetState : public SeaLine::TargetState<SubommerAI> {};
    class MoveToState : public SeaLine::MoveToState<SubommerAI> {};
    class WinState : public BowLine::WinState {};
    class BombState : public SelfBombState<Subommer> {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, ChaseState, DeadState, TargetState, MoveToState, WinState,
                  BombState>(cFSM);
    }
};
