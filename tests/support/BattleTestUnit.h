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
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierState.h"
#include "boot/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"
#include "support/EngineFixture.h"
#include "ui/SoundMgr.h"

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

// A test unit that fights: it walks to the nearest living hostile and, once within its
// AttackDistance, deals its Attack as Near damage every AttackCD seconds of game time.
class FighterAI : public TestUnitAI {
public:
    class FightState : public SoldierState {
    public:
        void Stay(FSMCore&, float timeHeap) override {
            BaseSoldier* self = soldier;
            if (!self || self->isDead() || !self->soldierProperty) return;
            BaseSoldier* target = Nearest(self);
            if (!target) {
                self->StopMove();
                return;
            }
            if (!BattleHelper::isSoldiersInRange(self->soldierProperty->AttackDistance, self, target, true)) {
                self->MoveTo(target->transform()->position());
                return;
            }
            self->StopMove();
            cd += timeHeap;
            if (cd < self->soldierProperty->AttackCD) return;
            cd = 0;
            target->onGetDamage(self->soldierProperty->Attack, DamageType::Near);
        }
        float cd = 0;

    private:
        static BaseSoldier* Nearest(BaseSoldier* self) {
            BaseSoldier* best = nullptr;
            float bestDistance = 0;
            BattleManager::Instance()->GetHostilitySoldiers(self->soldierCamp).ForEach([&](BaseSoldier* s) {
                if (!s || s->isDead()) return;
                const float d = (s->transform()->position() - self->transform()->position()).sqrMagnitude();
                if (!best || d < bestDistance) {
                    best = s;
                    bestDistance = d;
                }
            });
            return best;
        }
    };

    void InitAI(CFSM& cFSM) override {
        TestUnitAI::InitAI(cFSM);
        AddState<FightState>(cFSM);
    }
};

class FighterUnit : public TestUnit {
public:
    static constexpr const char* kTypeName = "FighterUnit";

    std::unique_ptr<BaseAI> GetAI() override { return std::make_unique<FighterAI>(); }
    void onBattleBegin() override {
        FreezeMove(false);
        SwitchState(GetAIName() + "+FightState");
    }

    ENGINE_COMPONENT(FighterUnit, TestUnit)
};

inline engine::GameObject* ParseUnitFixture(const std::string& file) {
    std::ifstream in(std::string(TINDELS_TEST_FIXTURES) + "/battle/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return engine::PrefabLoader::Parse(text.str(), "tests/fixtures/battle/" + file);
}

// The fighting unit's template (tests/fixtures/battle/FighterUnit.json), parsed once per runtime.
inline engine::GameObject* FighterUnitTemplate() {
    BaseSoldier::RegisterComponents();
    engine::PrefabLoader::RegisterComponent<FighterUnit>();
    return ParseUnitFixture("FighterUnit.json");
}

// The test unit's template, parsed once per runtime; its components registered first.
inline engine::GameObject* TestUnitTemplate() {
    BaseSoldier::RegisterComponents();
    engine::PrefabLoader::RegisterComponent<TestUnit>();
    return ParseUnitFixture("TestUnit.json");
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

// A battle running with no scene: the test unit's template ready, the battle manager in battle.
class InBattleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tpl = TestUnitTemplate();
        ASSERT_NE(tpl, nullptr);
        BattleManager::Instance()->InBattle(true);
    }
    void TearDown() override {
        AssetsManager::ResetForTests();
        SoundMgr::ResetForTests();
        EngineTest::TearDown();
    }
    TestUnit* Enemy(engine::Vector3 at, BattleCamp camp = BattleCamp::AI) {
        return SpawnTestUnit(tpl, at, camp);
    }
    static double Lost(const BaseSoldier* unit) { return HealthLost(unit); }

    engine::GameObject* tpl = nullptr;
};

}  // namespace testsupport
