// A small unit for battle tests: an AI with idle, march, target and two death states (and one
// with the skill states besides), a soldier
// whose skill a test picks, and its template (tests/fixtures/battle/TestUnit.json: body collider,
// rigid body, agent, carving obstacle, ground mover, stats and a model with the base soldier's
// animator controller). Header-only, so only the game's test programs that include it link the
// game for it.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "battle/BaseAI.h"
#include "battle/BaseSkill.h"
#include "battle/BaseSoldier.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierState.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"

namespace testsupport {

class TestUnitAI : public BaseAI {
public:
    class IdleState : public SoldierState {
    public:
        void Enter(FSMCore& machine) override {
            SoldierState::Enter(machine);
            if (soldier) soldier->TriggerAnima("any2idle", 1);
        }
    };
    // Walks forward along its side's battle direction.
    class MarchState : public SoldierState {
    public:
        void Enter(FSMCore& machine) override {
            SoldierState::Enter(machine);
            if (!soldier) return;
            soldier->TriggerAnima("any2run", 1);
            soldier->MoveTo(soldier->transform()->position() + soldier->battleDir() * 20);
        }
        void Stay(FSMCore&, float timeHeap) override { marched += timeHeap; }
        float marched = 0;  ///< seconds of state time spent marching
    };
    class TargetState : public SoldierState {};
    class DeadState : public SoldierState {
    public:
        void Enter(FSMCore& machine) override {
            SoldierState::Enter(machine);
            if (soldier) soldier->TriggerAnima("any2die", 1);
        }
    };
    class FloatDead : public SoldierState {};

    void InitAI(CFSM& cFSM) override {
        AddState<IdleState>(cFSM);
        AddState<MarchState>(cFSM);
        AddState<TargetState>(cFSM);
        AddState<DeadState>(cFSM);
        AddState<FloatDead>(cFSM);
    }
};

#define TESTSUPPORT_PLAIN_STATE(Name) \
    class Name : public SoldierState {};

// The test unit's states and the skill states the battle switches to by name.
class SkillStatesAI : public TestUnitAI {
public:
    TESTSUPPORT_PLAIN_STATE(VolleyState)
    TESTSUPPORT_PLAIN_STATE(DashState)
    TESTSUPPORT_PLAIN_STATE(DashSwapState)
    TESTSUPPORT_PLAIN_STATE(LieDownState)
    TESTSUPPORT_PLAIN_STATE(MoveToState)
    TESTSUPPORT_PLAIN_STATE(AreaShootState)
    TESTSUPPORT_PLAIN_STATE(PinpointBombingState)
    TESTSUPPORT_PLAIN_STATE(SkillState1)
    TESTSUPPORT_PLAIN_STATE(SkillState4)

    void InitAI(CFSM& cFSM) override {
        TestUnitAI::InitAI(cFSM);
        AddState<VolleyState>(cFSM);
        AddState<DashState>(cFSM);
        AddState<DashSwapState>(cFSM);
        AddState<LieDownState>(cFSM);
        AddState<MoveToState>(cFSM);
        AddState<AreaShootState>(cFSM);
        AddState<PinpointBombingState>(cFSM);
        AddState<SkillState1>(cFSM);
        AddState<SkillState4>(cFSM);
    }
};

#undef TESTSUPPORT_PLAIN_STATE

class TestUnit : public BaseSoldier {
public:
    static constexpr const char* kTypeName = "TestUnit";
    // The skill the next created unit takes; a plain skill when empty.
    static inline std::function<std::shared_ptr<BaseSkill>()> nextSkill;

    std::unique_ptr<BaseAI> GetAI() override { return std::make_unique<TestUnitAI>(); }
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override {
        return nextSkill ? nextSkill() : BaseSoldier::GetSkill();
    }
    void onBattleBegin() override {
        FreezeMove(false);
        SwitchState(GetAIName() + "+MarchState");
    }
    void onDead(bool switchDead) override {
        BaseSoldier::onDead(switchDead);
        if (switchDead) SwitchState(GetAIName() + "+DeadState");
    }

    ENGINE_COMPONENT(TestUnit, BaseSoldier)
};

// The test unit's template, parsed once per runtime; its components registered first.
inline engine::GameObject* TestUnitTemplate() {
    BaseSoldier::RegisterComponents();
    engine::PrefabLoader::RegisterComponent<TestUnit>();
    std::ifstream in(TINDELS_TEST_FIXTURES "/battle/TestUnit.json");
    std::stringstream text;
    text << in.rdbuf();
    return engine::PrefabLoader::Parse(text.str(), "tests/fixtures/battle/TestUnit.json");
}

// A copy of the test unit as a pool hands it out: at `at`, of `camp`, with `hp` health, full.
inline TestUnit* SpawnTestUnit(engine::GameObject* tpl, engine::Vector3 at, BattleCamp camp = BattleCamp::AI,
                               int hp = 100) {
    engine::GameObject* go = engine::Instantiate(tpl);
    go->transform()->position(at);
    auto* unit = go->GetComponent<TestUnit>();
    unit->Reset();
    unit->soldierCamp = camp;
    unit->SetSoldierHp(hp);
    unit->soldierProperty->ResetHealth();
    return unit;
}

// Health lost from a full `hp`.
inline double HealthLost(const BaseSoldier* unit, double hp = 100) {
    return hp - unit->soldierProperty->CurHealth().ToDouble();
}

}  // namespace testsupport
