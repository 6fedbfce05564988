/*
 * Builds a small engine scene for each test and drives one or two soldier units through it:
 * movement, knock-back, skills, death, reset, stats and looks. SetUp lays a ground with a nav
 * mesh, loads the skill table and fetches a unit template; Spawn copies that template into a ready
 * unit of 100 health. Tests then call the unit directly, step time with Frames or Seconds, and
 * read the outcome from the unit's parts. The battle flag of BattleManager decides whether a
 * unit's states run. The next skill and the card additions are shared by all tests, so TearDown
 * clears them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/ContinousSkill.h"
#include "battle/HeroSkillAgent.h"
#include "battle/NavMove.h"
#include "battle/SoldierProperty.h"
#include "cards/CardManager.h"
#include "data/ConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "military/CrusadeManager.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"
#include "units/ground/TweenAnima.h"

namespace base_soldier_test {

using testsupport::TestUnit;
using testsupport::TestUnitAI;

// One step of a battle at 30 frames a second, so 3 frames make 0.1 s and Seconds(3.4,
// kBattleFrame) about 102 frames.
constexpr double kBattleFrame = 1.0 / 30;

// The fixture has the same name as the unit class, so inside this namespace the unit class must be
// written ::BaseSoldier.
class BaseSoldier : public testsupport::EngineTest {
protected:
    // The ground gets its size before the mesh is built from it. A failed ASSERT here keeps the
    // test body from running, so tests may use tpl without checking it.
    void SetUp() override {
        EngineTest::SetUp();
        auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::NavMeshSurface>();
        ground->size({60, 0, 60});
        ground->BuildNavMesh();
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        configs->skillConfig->Init();
        tpl = testsupport::TestUnitTemplate();
        ASSERT_NE(tpl, nullptr);
    }
    void TearDown() override {
        // nextSkill is static and may hold a lambda that shares ownership of a test's skill.
        // Clearing it lets that skill go and keeps it out of the next test.
        TestUnit::nextSkill = nullptr;
        CardManager::ResetForTests();
        EngineTest::TearDown();
    }

    // A unit as the pool hands it out: copied and reset.
    TestUnit* Spawn(engine::Vector3 at = {0, 0, 0}) {
        engine::GameObject* go = engine::Instantiate(tpl);
        go->transform()->position(at);
        auto* unit = go->GetComponent<TestUnit>();
        unit->Reset();
        // SetSoldierHp changes the maximum only and leaves current health as it was. ResetHealth
        // then fills the unit up, so it starts at 100 of 100.
        unit->SetSoldierHp(100);
        unit->soldierProperty->ResetHealth();
        return unit;
    }
    template <class S>
    static bool In(::BaseSoldier* s) {
        // Compares the exact dynamic type, so a state derived from S does not count as S. The null
        // check comes first because typeid on a dereferenced null pointer throws.
        return s->cFSM.CurState() && typeid(*s->cFSM.CurState()) == typeid(S);
    }
    // Deals far more damage than a spawned unit's 100 health. The battle flag is on for the blow
    // only and then gets its earlier value back, so frames stepped later do not run as a battle
    // unless the test had started one.
    void Kill(::BaseSoldier* unit) {
        bool was = BattleManager::Instance()->InBattle();
        BattleManager::Instance()->InBattle(true);
        unit->onGetDamage(BigNumber(1, 10), DamageType::Near);
        BattleManager::Instance()->InBattle(was);
    }

    ConfigManager* configs = nullptr;
    engine::GameObject* tpl = nullptr;
};

TEST_F(BaseSoldier, CreationTakesItsPartsAndTheMover) {
    TestUnit* unit = Spawn();
    EXPECT_EQ(unit->GetAIName(), "TestUnitAI");
    EXPECT_EQ(unit->soldierProperty->hostSoldier.get(), unit);
    ASSERT_NE(unit->modelAnimator.get(), nullptr);
    ASSERT_NE(unit->rigibody.get(), nullptr);
    ASSERT_NE(unit->modelCollider.get(), nullptr);
    // This is the offset the model has to return to on Reset, which ResetBringsBackAFreshUnit
    // checks after moving it.
    EXPECT_TRUE(engine::Approximately(unit->modelInitPostion, {0, 0.1f, 0}));
    ASSERT_EQ(unit->renderers.size(), 1u);
    EXPECT_FALSE(unit->renderers[0]->receiveShadows());
    auto* mover = unit->GetComponent<NavMove>();
    ASSERT_EQ(unit->soldierMove, mover);
    EXPECT_FLOAT_EQ(mover->agent->angularSpeed(), 1080);
    // The largest finite float: the agent gets to its set speed practically at once instead of
    // ramping up.
    EXPECT_FLOAT_EQ(mover->agent->acceleration(), 3.4028235e38f);
    EXPECT_EQ(unit->heroSkillAgent, nullptr);
    EXPECT_TRUE(In<TestUnitAI::IdleState>(unit));
    // The direction follows the camp at the time of the call: changing the field alone turns it
    // from +z to -z.
    EXPECT_EQ(unit->battleDir(), (engine::Vector3{0, 0, 1}));
    unit->soldierCamp = BattleCamp::AI;
    EXPECT_EQ(unit->battleDir(), (engine::Vector3{0, 0, -1}));

    // Frozen by the reset: no agent, the obstacle carving, the body locked.
    EXPECT_TRUE(unit->isFreezeMove);
    // Agent and obstacle take turns: a frozen unit has only the obstacle on, a free one only the
    // agent. FreezeMove has to switch both together with the body's constraints.
    EXPECT_FALSE(mover->agent->enabled());
    EXPECT_TRUE(unit->GetComponent<engine::NavMeshObstacle>()->enabled());
    EXPECT_EQ(unit->rigibody->constraints(), engine::RigidbodyConstraints::FreezeAll);
    EXPECT_FALSE(unit->MoveTo({3, 0, 3}));
    unit->FreezeMove(false);
    EXPECT_TRUE(mover->agent->enabled());
    EXPECT_FALSE(unit->GetComponent<engine::NavMeshObstacle>()->enabled());
    // Even a free unit's body stays locked in height and rotation; only x and z are released.
    EXPECT_EQ(unit->rigibody->constraints(),
              engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(unit->MoveTo({3, 0, 3}));
}

// The two checks stand on either side of the 3.5 s limit, at 3.4 s and 3.6 s. If the delay
// followed the time scale of 2, it would be over after 1.75 s and the first check would fail.
TEST_F(BaseSoldier, TheBodyGoesAfterThreeAndAHalfSecondsOfRealTime) {
    TestUnit* unit = Spawn();
    TestUnit* kept = Spawn({3, 0, 0});
    // With inactiveOnDead off the body stays active after the delay, while the other unit's goes.
    kept->inactiveOnDead = false;
    engine::Time::timeScale(2);  // battle speed does not hurry it
    Kill(unit);
    Kill(kept);
    // These changes come with the death itself: no frame has been stepped since Kill.
    EXPECT_TRUE(unit->rigibody->isKinematic());
    EXPECT_FALSE(unit->modelCollider->enabled());
    EXPECT_TRUE(unit->modelAnimator->applyRootMotion());
    Seconds(3.4, kBattleFrame);
    EXPECT_TRUE(unit->gameObject()->activeSelf());
    Seconds(0.2, kBattleFrame);
    EXPECT_FALSE(unit->gameObject()->activeSelf());
    EXPECT_TRUE(kept->gameObject()->activeSelf());
}

// Three calls to onDead give one report, the first, with its value false. The unit must count as
// dead before the callback runs, or the call made inside the listener would recurse without end.
TEST_F(BaseSoldier, ADeathIsReportedOnce) {
    TestUnit* unit = Spawn();
    std::vector<bool> reports;
    unit->onDeadCB = [&](bool switchDead, ::BaseSoldier* who) {
        reports.push_back(switchDead);
        EXPECT_EQ(who, unit);
        who->onDead(true);  // a listener that leads to another death report
    };
    unit->onDead(false);
    unit->onDead(true);
    EXPECT_EQ(reports, (std::vector<bool>{false}));
}

TEST_F(BaseSoldier, ADeadUnitTakesOnlyDeathStates) {
    TestUnit* unit = Spawn();
    BattleManager::Instance()->InBattle(true);
    unit->onBattleBegin();
    EXPECT_TRUE(In<TestUnitAI::MarchState>(unit));
    Kill(unit);
    EXPECT_TRUE(In<TestUnitAI::DeadState>(unit));
    // Drops what the kill may have logged, so the empty capture below speaks for the state
    // switches alone.
    engine::Debug::ClearCapture();
    unit->SwitchState("TestUnitAI+FloatDead");
    EXPECT_TRUE(In<TestUnitAI::FloatDead>(unit));
    // Both ways of switching, by "Outer+Inner" name and by type, are refused for a dead unit, and
    // refused silently: nothing may be logged.
    unit->SwitchState("TestUnitAI+MarchState");
    unit->SwitchState<TestUnitAI::IdleState>();
    EXPECT_TRUE(In<TestUnitAI::FloatDead>(unit));
    EXPECT_TRUE(engine::Debug::Captured().empty());
    unit->onBattleEnd();  // the dead stay as they lie
    EXPECT_TRUE(In<TestUnitAI::FloatDead>(unit));
}

// Skills and knock-backs keep running outside a battle, while the current state gets no updates.
// The 6.1 s outlast both the 6 s skill and the 0.5 s push, yet marched stays 0. Once the battle
// flag is on, three frames of 1/30 s add 0.1.
TEST_F(BaseSoldier, OutsideABattleOnlyTheStatesStandStill) {
    auto skill = std::make_shared<ContinousSkill>();
    // Set before Spawn, so the test holds a pointer to the very skill the unit will use and can
    // watch inSkill.
    TestUnit::nextSkill = [skill] { return skill; };
    TestUnit* unit = Spawn();
    unit->SwitchState<TestUnitAI::MarchState>();
    auto* march = static_cast<TestUnitAI::MarchState*>(unit->cFSM.CurState());
    unit->onUseSkill({0, 0, 5});  // C11's row: 6 s
    // The arguments are direction, distance and duration: 2 units along x in 0.5 s, which ends at
    // {2, 0, 0}.
    unit->PushPosition({1, 0, 0}, 2, 0.5f);
    Frames(1, kBattleFrame);
    EXPECT_EQ(unit->curStateName, "TestUnitAI+MarchState");
    Seconds(6.1, kBattleFrame);
    EXPECT_FLOAT_EQ(march->marched, 0);
    EXPECT_FALSE(skill->inSkill);
    EXPECT_FALSE(unit->inPushPostion);
    EXPECT_TRUE(engine::Approximately(unit->transform()->position(), {2, 0, 0}));

    BattleManager::Instance()->InBattle(true);
    Frames(3, kBattleFrame);
    EXPECT_NEAR(march->marched, 0.1f, 1e-4f);
}

TEST_F(BaseSoldier, KnockBacksRunOneAtATimeOnTheGround) {
    TestUnit* unit = Spawn({0, 0.5f, 0});
    // The height is dropped before the direction is normalised, so the full distance of 4 goes
    // along z. Normalising {0, 1, 1} first would end at about 2.83.
    unit->PushPosition({0, 1, 1}, 4, 1);  // a push with a height part still stays on the ground
    Seconds(0.5, 0.05);
    unit->PushPosition({-1, 0, 0}, 10, 0.2f);  // ignored while the first runs
    // Half the time gives half the way, 2 of 4. The tolerance of 0.15 is less than one step, as
    // 0.05 s at this speed covers 0.2.
    EXPECT_NEAR(unit->transform()->position().z, 2, 0.15f);
    EXPECT_FLOAT_EQ(unit->transform()->position().y, 0.5f);
    Seconds(0.6, 0.05);
    // x is still 0 after 1.1 s, so the second push was dropped and not queued until the first had
    // ended.
    EXPECT_TRUE(engine::Approximately(unit->transform()->position(), {0, 0.5f, 4}));
    unit->canBePush = false;
    unit->PushPosition({1, 0, 0}, 3, 0.1f);
    EXPECT_FALSE(unit->inPushPostion);
    EXPECT_FALSE(unit->MoveTo({0, 0, 0}));  // still frozen
}

TEST_F(BaseSoldier, TheMoverSetsItsSpeedEveryFrameAndKeepsTheAgentsHeight) {
    TestUnit* unit = Spawn({0, 0, 0});
    unit->FreezeMove(false);
    auto* agent = unit->GetComponent<engine::NavMeshAgent>();
    unit->soldierProperty->MoveSpeedRate(0.5f);
    Frames(1, kBattleFrame);
    EXPECT_FLOAT_EQ(agent->speed(), 1.5f);
    // A speed set directly lasts until the next frame, when the mover writes the one from the
    // soldier's property again. A lasting change has to go through the property, as MoveSpeedRate
    // does above.
    unit->SetMoveSpeed(9);
    EXPECT_FLOAT_EQ(agent->speed(), 9);
    Frames(1, kBattleFrame);
    EXPECT_FLOAT_EQ(agent->speed(), 1.5f);

    EXPECT_TRUE(unit->MoveTo({5, 7, 5}));
    // The requested height of 7 is replaced by the unit's own.
    EXPECT_TRUE(engine::Approximately(agent->destination(), {5, unit->transform()->position().y, 5}));
    EXPECT_FALSE(agent->isStopped());
    unit->StopMove();
    EXPECT_TRUE(agent->isStopped());
    unit->EnableMove(false);
    EXPECT_FALSE(agent->enabled());
    unit->MoveTo({1, 0, 1});  // a disabled agent is not asked
    EXPECT_TRUE(engine::Approximately(agent->destination(), {5, 0, 5}));
}

TEST_F(BaseSoldier, StatsScaleOnlyThePlayersSide) {
    // Each entry pairs a list of group numbers with a list of rates, so {{1, 3}, {0.5}} gives
    // groups 1 and 3 the same +50 %.
    CardManager::Instance()->addition["7"] = {{{1, 3}, {0.5}},
                                              {{2}, {4}}};     // attack: Near, Mount +50 %; Remote +400 %
    CardManager::Instance()->addition["6"] = {{{1}, {0.25}}};  // health: Near +25 %
    CardManager::Instance()->addition["46"] = {{{1}, {0.2}}};  // navy attack: Near +20 %
    CardManager::Instance()->addition["8"] = {{{1}, {0.1}}};   // attack speed: Near +10 %
    // Read after the additions are in place, because they raise this rate. The ASSERT makes sure
    // that the hero row differs from an unscaled 100.
    const double heroRate = CrusadeManager::Instance()->GetMilitaryRate().ToDouble();
    ASSERT_GT(heroRate, 1) << "the card rates raise the military rate";
    struct Case {
        const char* name;
        SoldierType type;
        BattleCamp camp;
        bool hero;
        // Expected results of setting attack and health to 100; atkSpd is that of setting 1.5.
        double atk, hp;
        float atkSpd;
    };
    // Rates for the same stat add up before they are applied: G51 gets 100 * (1 + 0.5 + 0.2) =
    // 170, where multiplying in turn would give 180. The attack speed effect is a plain addition,
    // 1.5 + 0.1 = 1.6, not 1.5 * 1.1 = 1.65.
    const Case cases[] = {
        {"an enemy unit is never scaled", SoldierType::C11, BattleCamp::AI, false, 100, 100, 1.5f},
        {"a player's hero takes the military rate", SoldierType::_VizoreRod, BattleCamp::PC, true,
         100 * heroRate, 100 * heroRate, 1.5f},
        {"a player's unit takes its card rates", SoldierType::C11, BattleCamp::PC, false, 150, 125, 1.6f},
        {"a navy unit adds the navy effects", SoldierType::G51, BattleCamp::PC, false, 170, 125, 1.6f},
        {"another group takes its own", SoldierType::C31, BattleCamp::PC, false, 150, 100, 1.5f},
        {"and another", SoldierType::C21, BattleCamp::PC, false, 500, 100, 1.5f},
        {"a group without effects", SoldierType::D41, BattleCamp::PC, false, 100, 100, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUnit* unit = Spawn();
        // Type, camp and hero flag go in before the setters, which work out the scaled values from
        // them. The base values keep the plain 100.
        unit->soldierType = c.type;
        unit->soldierCamp = c.camp;
        unit->isHero = c.hero;
        BigNumber current = unit->soldierProperty->CurHealth();
        unit->SetSoldierAtk(100);
        unit->SetSoldierHp(100);
        unit->SetSoldierAtkSpdMod(1.5f);
        EXPECT_TRUE(unit->soldierProperty->BaseAttack == 100);
        EXPECT_TRUE(unit->soldierProperty->BaseHealth == 100);
        EXPECT_NEAR(unit->soldierProperty->Attack.ToDouble(), c.atk, 1e-6);
        EXPECT_NEAR(unit->soldierProperty->Health.ToDouble(), c.hp, 1e-6);
        EXPECT_FLOAT_EQ(unit->soldierProperty->AtkSpdModRate, c.atkSpd);
        EXPECT_TRUE(unit->soldierProperty->CurHealth() == current);  // left to ResetHealth
    }
}

// Disturbs as much of the unit as it can, in the middle of a skill and a push, kills it, and then
// expects Reset to undo all of it.
TEST_F(BaseSoldier, ResetBringsBackAFreshUnit) {
    auto skill = std::make_shared<ContinousSkill>();
    TestUnit::nextSkill = [skill] { return skill; };
    TestUnit* unit = Spawn();
    unit->isHero = true;
    unit->heroSkillAgent = std::make_shared<HeroSkillAgent>(unit);
    unit->heroSkillAgent->AddSkill(1);
    unit->FreezeMove(false);
    unit->onUseSkill({0, 0, 4});
    unit->PushPosition({1, 0, 0}, 3, 1);
    // Two frames are about 0.07 s, so the 1 s push is still under way when the unit dies.
    Frames(2, kBattleFrame);
    unit->onDeadCB = [](bool, ::BaseSoldier*) {};
    Kill(unit);
    // Reset has to drop this callback. The proof comes at the end of the test, where the unit dies
    // a second time and would call it.
    unit->onDeadCB = [](bool, ::BaseSoldier*) { ADD_FAILURE() << "a reset unit reported a death"; };
    unit->soliderModel->transform()->localPosition({1, -2, 3});
    unit->soliderModel->transform()->localEulerAngles({0, 45, 0});
    unit->curTarget = unit;

    unit->Reset();
    EXPECT_FALSE(unit->isDead());
    EXPECT_TRUE(unit->soldierProperty->CurHealth() == 100);
    EXPECT_TRUE(In<TestUnitAI::IdleState>(unit));
    EXPECT_FALSE(skill->inSkill);
    EXPECT_EQ(unit->curTarget.get(), nullptr);
    EXPECT_TRUE(unit->modelCollider->enabled());
    EXPECT_FALSE(unit->rigibody->isKinematic());
    EXPECT_FALSE(unit->modelAnimator->applyRootMotion());
    EXPECT_TRUE(unit->modelAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(engine::Approximately(unit->soliderModel->transform()->localPosition(), {0, 0.1f, 0}));
    EXPECT_EQ(unit->soliderModel->transform()->localRotation(), engine::Quaternion::identity());
    EXPECT_FALSE(unit->inPushPostion);
    EXPECT_TRUE(unit->isFreezeMove);
    // The agent itself survives the reset; only its skills are emptied.
    EXPECT_TRUE(unit->heroSkillAgent->ids2skills_map.empty());
    BattleManager::Instance()->InBattle(true);
    unit->onGetDamage(500, DamageType::Real);
    EXPECT_TRUE(unit->isDead());
}

TEST_F(BaseSoldier, AnimationLookAndLayers) {
    TestUnit* unit = Spawn({1, 0, 1});
    unit->TriggerAnima("any2run", 1.5f);
    EXPECT_FLOAT_EQ(unit->modelAnimator->speed(), 1.5f);
    EXPECT_TRUE(unit->modelAnimator->IsTriggerSet("any2run"));
    unit->ResetAnimaTrigger();
    EXPECT_FALSE(unit->modelAnimator->IsTriggerSet("any2run"));

    // The vector overload takes a direction, not a point. Seen as a point from {1, 0, 1}, this
    // would turn the unit to -z instead of +x.
    unit->LookAt(engine::Vector3{1, 5, 0});  // the height part is dropped
    EXPECT_TRUE(engine::Approximately(unit->transform()->forward(), {1, 0, 0}));
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform()->position({1, 9, -5});
    // The transform overload does look at a position: from {1, 0, 1} to {1, 9, -5} leaves -z once
    // the height is dropped.
    unit->LookAt(target->transform());
    EXPECT_TRUE(engine::Approximately(unit->transform()->forward(), {0, 0, -1}));

    // The layer goes to the object that carries the renderer, while the unit's root keeps its own.
    unit->SetLayer(9);
    EXPECT_EQ(unit->renderers[0]->gameObject()->layer(), 9);
    EXPECT_EQ(unit->gameObject()->layer(), 0);

    // The unit pops in: scale 0.01 at once, about 1.7 after 0.1 s, and exactly 1 by 0.25 s.
    unit->AnimaShow();
    ASSERT_NE(unit->tweenAnima.get(), nullptr);
    EXPECT_TRUE(engine::Approximately(unit->transform()->localScale(), engine::Vector3::one() * 0.01f));
    Seconds(0.1, 0.01);
    EXPECT_TRUE(engine::Approximately(unit->transform()->localScale(), engine::Vector3::one() * 1.7f, 0.05f));
    Seconds(0.15, 0.01);
    EXPECT_TRUE(engine::Approximately(unit->transform()->localScale(), engine::Vector3::one()));
    engine::Debug::ClearCapture();
    // Two scales with one duration do not match, so the call logs an error and leaves the scale
    // alone.
    unit->tweenAnima->DoAnima(1, {2, 3}, {0.1f});
    EXPECT_TRUE(engine::Debug::CaptureContains("动画参数数量不匹配"));
    EXPECT_TRUE(engine::Approximately(unit->transform()->localScale(), engine::Vector3::one()));
}

TEST_F(BaseSoldier, InvisibilityMarksAndTypedViews) {
    TestUnit* unit = Spawn();
    EXPECT_FALSE(unit->invisableStatus());
    unit->ISeeYou();
    EXPECT_TRUE(unit->invisableStatus());
    unit->ResetInvisableStatus();
    EXPECT_FALSE(unit->invisableStatus());
    EXPECT_EQ(unit->GetProperty<SoldierProperty>(), unit->soldierProperty.get());
    // The typed getters check the real type: the unit does have a skill, as the BaseSkill call
    // below shows, but not a ContinousSkill, so this gives null.
    EXPECT_EQ(unit->GetSkill<ContinousSkill>(), nullptr);
    EXPECT_EQ(unit->GetSoldier<TestUnit>(), unit);
    ::BaseSoldier* base = unit;
    EXPECT_NE(base->GetSkill<BaseSkill>(), nullptr);
}

}  // namespace base_soldier_test
