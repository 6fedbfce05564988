// The carrier: it neither fights nor moves. At battle begin it launches its planes from its deck
// one at a time, each a unit of its own in the carrier's group and camp with fixed shares of the
// carrier's health and attack; its skill sends the planes in the air to a point, and every plane
// it launched dies with it. The charge damage rate scales its base attack.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/BaseSoldier.h"
#include "battle/SoldierState.h"
#include "battle/SoldierType.h"
#include "units/ground/BowLine.h"

class AircraftCarrierProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "AircraftCarrierProperty";

    float aircraftHp = 0.1f;   ///< a plane's health as a share of the carrier's Health
    float aircraftAtk = 0.1f;  ///< a plane's attack as a share of the carrier's Attack
    int airCount = 1;          ///< planes launched per battle

    ENGINE_COMPONENT_FIELDS(AircraftCarrierProperty, SoldierProperty, aircraftHp, aircraftAtk, airCount)
};

class AircraftCarrier : public BaseSoldier {
public:
    static constexpr const char* kTypeName = "AircraftCarrier";

    SoldierType shipAir = SoldierType::Invalid;      ///< the plane's type
    engine::Ref<engine::Transform> TakeOffPos;       ///< where the planes leave from
    float TakeOffHeap = 0.5f;                        ///< seconds between two launches
    std::string deadEffect;                          ///< effect template shown for 1 s at death; may be empty
    std::vector<engine::Ref<BaseSoldier>> shipAirs;  ///< this battle's planes, in launch order
    bool noPlaneLogged = false;                      ///< a shipAir without template was logged

    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleBegin() override;
    // Every plane still alive dies with it.
    void onDead(bool switchDead) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;

    // One plane on the deck with its shares of health and attack, in the group, registered and
    // counted; none (logged once) when shipAir has no template.
    BaseSoldier* SummonAir();
    // Every plane keeps the point; those alive and past their climb fly to it.
    void MoveAir(engine::Vector3 target);

    ENGINE_COMPONENT_FIELDS(AircraftCarrier, BaseSoldier, shipAir, TakeOffPos, TakeOffHeap, deadEffect)
};

class AircraftCarrierAI : public BaseAI {
public:
    class IdleState : public BowLine::IdleState {};
    // A plane at the first tick, then one every takeOffHeap, count in all; idle one tick after.
    class TakeOffState : public SoldierState {
    public:
        float takeOffHeap = 0.5f;
        float timer = 0;
        int count = 1;
        int counter = 0;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
    };
    // The ground line's death with the dead effect.
    class DeadState : public BowLine::DeadState {
    public:
        void Enter(FSMCore& machine) override;
    };
    // Relays the skill's point to the planes, then idle at the next tick.
    class MoveToState : public SoldierState {
    public:
        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float) override;
    };

    void InitAI(CFSM& cFSM) override { AddStates<IdleState, TakeOffState, DeadState, MoveToState>(cFSM); }
};
