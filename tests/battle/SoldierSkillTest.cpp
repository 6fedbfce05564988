/*
 * Runs the soldier and hero skills on a bare test unit and checks what a use changes: the unit's
 * state, its property rates, the skill's own numbers and the log. A test first retunes a row of
 * the skill table, then builds a unit through the fixture, calls onUseSkill with a target point
 * and steps simulated frames until the skill's time runs out. The skill and the unit are both kept
 * at hand, so a test can read the skill's timer and direction beside the unit's current state.
 * Skills read their row at the moment of use, so a row may be changed between two uses of one
 * unit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/ContinousSkill.h"
#include "battle/HeroSkillAgent.h"
#include "battle/HeroSkills/VizoreRod_S1.h"
#include "battle/HeroSkills/VizoreRod_S4.h"
#include "battle/SkillConfig.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierSkill/AreaShoot.h"
#include "battle/SoldierSkill/Dash.h"
#include "battle/SoldierSkill/DashBomb.h"
#include "battle/SoldierSkill/DashSwap.h"
#include "battle/SoldierSkill/LieDown.h"
#include "battle/SoldierSkill/MoveTo.h"
#include "battle/SoldierSkill/PinpointBombing.h"
#include "battle/SoldierSkill/Powerful.h"
#include "battle/SoldierSkill/Still.h"
#include "battle/SoldierSkill/Volley.h"
#include "cards/CardManager.h"
#include "data/ConfigManager.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"
#include "ui/SoundMgr.h"

namespace soldier_skill_test {

using testsupport::TestUnitAI;

// The skill states live on the shared test AI; this unit's AI is named after it.
class SkillUnitAI : public testsupport::SkillStatesAI {};

// A soldier whose AI is SkillUnitAI, so the states the skills switch to are the nested types that
// the tests name for their checks.
class SkillUnit : public BaseSoldier {
public:
    std::shared_ptr<BaseSkill> skill;
    std::unique_ptr<BaseAI> GetAI() override { return std::make_unique<SkillUnitAI>(); }
    // Only ids 1 and 4 have logic here. The null for other ids is relied on by the hero test,
    // which adds id 7 and expects an entry without logic.
    std::shared_ptr<BaseSkill> GetHeroSkill(int id) override {
        if (id == 1) return std::make_shared<HeroSkills::VizoreRod_S1>();
        if (id == 4) return std::make_shared<HeroSkills::VizoreRod_S4>();
        return nullptr;
    }
};

// The fixture has the same name as the global namespace of the skill classes and hides it here,
// which is why the tests write ::SoldierSkill::Dash with the leading colons.
class SoldierSkill : public testsupport::EngineTest {
protected:
    // The base set-up comes first because the config object is created in the engine it prepares.
    // The fixed seed makes draws from engine::Random repeat from run to run.
    void SetUp() override {
        EngineTest::SetUp();
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        configs->skillConfig->Init();
        BattleManager::Instance()->InBattle(true);
        engine::Random::InitState(7);
    }
    // The covering fire test writes a card addition into the CardManager singleton, so the reset
    // keeps that bonus out of the tests that follow.
    void TearDown() override {
        CardManager::ResetForTests();
        EngineTest::TearDown();
    }

    // C11's row, which the tests retune.
    SoldierSkillConfig& Row(SoldierType type = SoldierType::C11) {
        // The table hands out const rows; the cast lets a test edit the row that the skills will
        // read. The pointer is dereferenced unchecked, so the type must have a row: WorldBoss2,
        // for one, has none.
        return const_cast<SoldierSkillConfig&>(*configs->skillConfig->GetSkillConfig(type));
    }

    // Builds a unit and fills the caller's pointer with its skill, whose class is deduced from
    // that pointer. Test and unit then share one skill object, so the test sees the timer and
    // fields the unit is driving.
    template <class Skill>
    SkillUnit* Unit(std::shared_ptr<Skill>& skill, SoldierType type = SoldierType::C11, bool hero = false) {
        engine::GameObject* go = engine::GameObject::Create("unit");
        go->AddComponent<engine::Rigidbody>();
        go->AddComponent<engine::CapsuleCollider>();
        auto* property = go->AddComponent<SoldierProperty>();
        property->Health = 100;
        auto* unit = go->AddComponent<SkillUnit>();
        unit->soldierType = type;
        unit->isHero = hero;
        // The agent, like the skill below, is in place before Reset runs, so Reset meets a fully
        // equipped unit.
        if (hero) unit->heroSkillAgent = std::make_shared<HeroSkillAgent>(unit);
        skill = std::make_shared<Skill>();
        unit->soldierSkill = skill;
        unit->Reset();
        return unit;
    }
    // Compares the exact dynamic type, so a state derived from S does not count as S. The null
    // test comes first because typeid on a dereferenced null pointer throws.
    template <class S>
    static bool In(BaseSoldier* s) {
        return s->cFSM.CurState() && typeid(*s->cFSM.CurState()) == typeid(S);
    }

    ConfigManager* configs = nullptr;
};

TEST_F(SoldierSkill, AContinuousSkillOutlivesItsHost) {
    Row().skillDuration = 2;
    std::shared_ptr<ContinousSkill> skill;
    SkillUnit* unit = Unit(skill);
    engine::GameObject* effect = engine::GameObject::Create("effect");
    // Hidden beforehand, so finding it active after the use proves that the skill showed it.
    effect->SetActive(false);
    skill->SetSkillEffect(effect);
    unit->onUseSkill({0, 0, 3});
    EXPECT_TRUE(skill->GetInSkill());
    EXPECT_FLOAT_EQ(skill->skillDuration(), 2);
    EXPECT_TRUE(effect->activeSelf());
    Seconds(0.5, 0.05);
    // Ten times the unit's 100 health, so the host dies half a second into a skill of 2 s.
    unit->onGetDamage(1000, DamageType::Real);
    Frames(1, 0.05);
    EXPECT_FALSE(effect->activeSelf());  // hidden at once
    EXPECT_TRUE(skill->inSkill);         // still counting
    // 0.5 + 0.05 + 1.35 makes 1.9 s, just short of the 2 s. The next 0.15 s brings the total to
    // 2.05 s and the skill has to be over.
    Seconds(1.35, 0.05);
    EXPECT_TRUE(skill->inSkill);
    Seconds(0.15, 0.05);
    EXPECT_FALSE(skill->inSkill);
    // The timer stops on the first frame at or past 2 s, so the tolerance is one 0.05 s frame and
    // a little for rounding.
    EXPECT_NEAR(skill->skillTimer, 2, 0.06f);

    // Used again while it runs, it starts over; StopAhead ends it on the next tick.
    unit->Reset();
    unit->onUseSkill({0, 0, 3});
    Seconds(1, 0.05);
    unit->onUseSkill({0, 0, 3});
    EXPECT_FLOAT_EQ(skill->skillTimer, 0);
    skill->StopAhead();
    EXPECT_TRUE(skill->inSkill);
    Frames(1, 0.05);
    EXPECT_FALSE(skill->inSkill);
}

TEST_F(SoldierSkill, AChargeRunsItsDurationOrToItsStopRange) {
    Row(SoldierType::C31).skillDuration = 2;
    Row(SoldierType::C31).skillCustomParams.clear();
    std::shared_ptr<::SoldierSkill::Dash> dash;
    SkillUnit* unit = Unit(dash, SoldierType::C31);
    unit->onUseSkill({0, 0, 10});
    EXPECT_TRUE(In<SkillUnitAI::DashState>(unit));
    EXPECT_TRUE(unit->modelCollider->isTrigger());
    // The target lies 10 units ahead, yet the direction has length 1: it is normalized.
    EXPECT_EQ(dash->dashDir, (engine::Vector3{0, 0, 1}));
    EXPECT_FLOAT_EQ(dash->dashStopRange, -1);  // no parameter: the whole duration
    EXPECT_FLOAT_EQ(dash->dashDuration, 2);
    // The frame below brings the time to 1.95 s with the unit on its target, and the further 0.2 s
    // carries it past the 2 s duration.
    Seconds(1.9, 0.05);
    unit->transform()->position({0, 0, 10});  // standing on the point does not end it
    Frames(1, 0.05);
    EXPECT_TRUE(dash->inSkill);
    Seconds(0.2, 0.05);
    EXPECT_FALSE(dash->inSkill);
    EXPECT_TRUE(In<SkillUnitAI::TargetState>(unit));

    // Idle serves as a marker: if ending a skill that is not running still switched states, the
    // unit would be found in TargetState.
    unit->SwitchState<TestUnitAI::IdleState>();
    dash->onSkillEnd(unit);  // not running: nothing
    EXPECT_TRUE(In<TestUnitAI::IdleState>(unit));

    Row(SoldierType::C31).skillCustomParams = {{"dashStopRange", "1.5"}};
    unit->transform()->position({0, 0, 0});
    unit->onUseSkill({0, 0, 10});
    EXPECT_FLOAT_EQ(dash->dashStopRange, 1.5f);
    unit->transform()->position({1, 0, 7});  // 3.2 away on the ground
    Frames(1, 0.05);
    EXPECT_TRUE(dash->inSkill);
    // The offset from the target is 1 in x and 1 in z, which is inside 1.5 only because the 30
    // units of height are left out; counted in, they would keep the charge running.
    unit->transform()->position({1, 30, 9});  // 1.4 on the ground, however high
    Frames(2, 0.05);
    EXPECT_FALSE(dash->inSkill);  // three frames into a 2 s charge
    EXPECT_TRUE(In<SkillUnitAI::TargetState>(unit));

    // Standing on the point the direction is zero; the bomber charges the same way.
    std::shared_ptr<::SoldierSkill::DashBomb> bomb;
    SkillUnit* bomber = Unit(bomb, SoldierType::C31);
    // The target equals the unit's own position, so the offset has no length to normalize and the
    // direction must come out as zero.
    bomber->onUseSkill(bomber->transform()->position());
    EXPECT_EQ(bomb->dashDir, engine::Vector3::zero());
    EXPECT_TRUE(In<SkillUnitAI::DashState>(bomber));
}

TEST_F(SoldierSkill, StandingFirmHalvesAndDoublesTheMoveRate) {
    Row().skillCustomParams.clear();  // the defaults
    std::shared_ptr<::SoldierSkill::Still> still;
    SkillUnit* unit = Unit(still);
    // Starting from 0.8 tells halving, which gives 0.4, from simply setting the rate to 0.5.
    unit->soldierProperty->MoveSpeedRate(0.8f);
    engine::Debug::ClearCapture();
    unit->onUseSkill({0, 0, 0});
    EXPECT_FLOAT_EQ(unit->soldierProperty->MoveSpeedRate(), 0.4f);
    EXPECT_FLOAT_EQ(still->atkDisRate, 1);  // the defaults, logged once
    EXPECT_FLOAT_EQ(still->dmgRate, 0.5f);
    // Another effect changes the rate while the skill runs: 0.4 becomes 0.6. Ending the skill
    // doubles that to 1.2 and so keeps the other effect, whereas putting back a remembered 0.8
    // would lose it.
    unit->soldierProperty->MoveSpeedRate(unit->soldierProperty->MoveSpeedRate() * 1.5f);  // an obstacle
    still->onSkillEnd(unit);
    EXPECT_FLOAT_EQ(unit->soldierProperty->MoveSpeedRate(), 1.2f);
    unit->onUseSkill({0, 0, 0});
    // Two uses have now fallen back to the defaults, but the log holds one warning.
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Warning), 1u);

    Row().skillCustomParams = {{"atkDisRate", "1.25"}, {"dmgRate", "0.3"}};
    // The same skill object picks up the new parameters on its next use, without a new unit.
    unit->onUseSkill({0, 0, 0});
    EXPECT_FLOAT_EQ(still->atkDisRate, 1.25f);
    EXPECT_FLOAT_EQ(still->dmgRate, 0.3f);
}

// Both rates are expected back at exactly 1 afterwards. The duration is not set here but comes
// from the loaded table, so a change to C11's duration there also changes this test.
TEST_F(SoldierSkill, RageSpeedsTheUnitUpForItsDuration) {
    Row().skillCustomParams = {{"atkspd", "2"}, {"moveSpeed", "1.5"}};
    std::shared_ptr<::SoldierSkill::Powerful> rage;
    SkillUnit* unit = Unit(rage);
    SoundMgr::ResetForTests();
    unit->onUseSkill({0, 0, 0});
    EXPECT_FLOAT_EQ(unit->soldierProperty->BaseAttackSpeedRate, 2);
    EXPECT_FLOAT_EQ(unit->soldierProperty->MoveSpeedRate(), 1.5f);
    Seconds(6.1, 0.05);  // C11's row: 6 s
    EXPECT_FALSE(rage->inSkill);
    EXPECT_FLOAT_EQ(unit->soldierProperty->BaseAttackSpeedRate, 1);
    EXPECT_FLOAT_EQ(unit->soldierProperty->MoveSpeedRate(), 1);
}

TEST_F(SoldierSkill, CoveringFireGoesThroughTheCardRate) {
    CardManager::Instance()->addition["7"] = {{{1}, {1.0}}};  // Near attack +100 %
    // The two passes differ only in the camp: the card addition must reach the player's unit and
    // leave the enemy's alone.
    for (BattleCamp camp : {BattleCamp::PC, BattleCamp::AI}) {
        SCOPED_TRACE(camp == BattleCamp::PC ? "player" : "enemy");
        std::shared_ptr<::SoldierSkill::AreaShoot> shoot;
        SkillUnit* unit = Unit(shoot);
        unit->soldierCamp = camp;
        unit->SetSoldierAtk(100);
        unit->onUseSkill({0, 0, 6});
        EXPECT_TRUE(In<SkillUnitAI::AreaShootState>(unit));
        EXPECT_TRUE(shoot->baseAttack == 100);
        // The skill raises the base attack by half, from 100 to 150. The card rate is applied on
        // top, so the player's final attack is 150 x 2 = 300 and the enemy's stays 150.
        EXPECT_TRUE(unit->soldierProperty->BaseAttack == 150);
        EXPECT_NEAR(unit->soldierProperty->Attack.ToDouble(), camp == BattleCamp::PC ? 300 : 150, 1e-9);
        shoot->onSkillEnd(unit);
        // With the base back at 100 the player still has the card's doubling, 200, and the enemy
        // has 100.
        EXPECT_NEAR(unit->soldierProperty->Attack.ToDouble(), camp == BattleCamp::PC ? 200 : 100, 1e-9);
    }
}

TEST_F(SoldierSkill, InstantSkillsSwitchIntoTheirStates) {
    std::shared_ptr<::SoldierSkill::Volley> volley;
    SkillUnit* archer = Unit(volley, SoldierType::C21);
    // Changed after the unit was built but before the use, which is early enough because the
    // radius is read on use.
    Row(SoldierType::C21).skillCustomParams.clear();
    archer->onUseSkill({4, 0, 8});  // no radius: exactly at the point
    EXPECT_EQ(volley->shootPos, (engine::Vector3{4, 0, 8}));
    EXPECT_TRUE(In<SkillUnitAI::VolleyState>(archer));
    Row(SoldierType::C21).skillCustomParams = {{"radius", "2"}};
    // The point is scattered at random, so one draw would prove little; twenty must all lie within
    // 2 of the target, with a small allowance for float rounding, and stay on the ground.
    for (int i = 0; i < 20; ++i) {
        archer->onUseSkill({4, 0, 8});
        EXPECT_LE(engine::Vector3::Distance(volley->shootPos, {4, 0, 8}), 2.0001f);
        EXPECT_FLOAT_EQ(volley->shootPos.y, 0);
    }

    std::shared_ptr<::SoldierSkill::MoveTo> move;
    Row().skillCustomParams.clear();  // the default stop distance
    SkillUnit* ship = Unit(move);
    // The skill passes its target on through the unit's skillTargetPos, where the state can read
    // it.
    ship->onUseSkill({1, 0, 2});
    EXPECT_FLOAT_EQ(move->stopDistance, 0.5f);
    EXPECT_EQ(ship->skillTargetPos, (engine::Vector3{1, 0, 2}));
    EXPECT_TRUE(In<SkillUnitAI::MoveToState>(ship));

    std::shared_ptr<::SoldierSkill::PinpointBombing> raid;
    SkillUnit* bomber = Unit(raid);
    bomber->onUseSkill({7, 0, 7});
    EXPECT_EQ(raid->bombingPos, (engine::Vector3{7, 0, 7}));
    EXPECT_TRUE(In<SkillUnitAI::PinpointBombingState>(bomber));
}

TEST_F(SoldierSkill, TimedStatesGoBackToTheTargetState) {
    // Both units below are C11 and share this row, so 1.1 s is enough to run out either skill.
    Row().skillDuration = 1;
    std::shared_ptr<::SoldierSkill::DashSwap> swap;
    SkillUnit* plane = Unit(swap);
    engine::Debug::ClearCapture();
    plane->onUseSkill({2, 0, 3});
    EXPECT_TRUE(engine::Debug::CaptureContains("target pos = "));
    EXPECT_TRUE(In<SkillUnitAI::DashSwapState>(plane));
    Seconds(1.1, 0.05);
    EXPECT_TRUE(In<SkillUnitAI::TargetState>(plane));

    std::shared_ptr<::SoldierSkill::LieDown> lie;
    SkillUnit* infantry = Unit(lie);
    infantry->onUseSkill({0, 0, 0});
    EXPECT_TRUE(In<SkillUnitAI::LieDownState>(infantry));
    Seconds(1.1, 0.05);
    EXPECT_TRUE(In<SkillUnitAI::TargetState>(infantry));
    infantry->SwitchState<TestUnitAI::IdleState>();
    lie->onSkillEnd(infantry);  // not running (as at a reset): nothing
    EXPECT_TRUE(In<TestUnitAI::IdleState>(infantry));
}

// A missing row must not stop a skill from being used: the duration falls back to 0, so the skill
// starts and is over on the first frame.
TEST_F(SoldierSkill, ATypeWithoutARowUsesTheDefaults) {
    std::shared_ptr<::SoldierSkill::Dash> dash;
    SkillUnit* unit = Unit(dash, SoldierType::WorldBoss2);
    engine::Debug::ClearCapture();
    unit->onUseSkill({0, 0, 5});
    EXPECT_FLOAT_EQ(dash->skillDuration(), 0);
    EXPECT_FLOAT_EQ(dash->dashStopRange, -1);
    EXPECT_TRUE(engine::Debug::CaptureContains("no skill row for WorldBoss2"));
    Frames(1, 0.05);
    EXPECT_FALSE(dash->inSkill);
    unit->onUseSkill({0, 0, 5});
    // The second use meets the same missing row, and the count stays at one warning.
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Warning), 1u);

    const SkillConfig& table = *configs->skillConfig;
    // Compares pointers: looking up by name and by enum must reach the same row, not two equal
    // ones.
    EXPECT_EQ(table.GetSkillConfig("C11"), table.GetSkillConfig(SoldierType::C11));
    EXPECT_EQ(table.GetSkillConfig("C11")->SkillName, "C11技能");
    EXPECT_EQ(table.GetSkillConfig("WorldBoss2"), nullptr);
    // A name has to be a type's own name; digits are not taken as an enum value.
    EXPECT_EQ(table.GetSkillConfig("7"), nullptr);
}

TEST_F(SoldierSkill, HeroSkillsOncePerIdInAddingOrder) {
    std::shared_ptr<BaseSkill> own;
    // The hero flag gives the unit its HeroSkillAgent, which is dereferenced on the next line.
    SkillUnit* hero = Unit(own, SoldierType::_VizoreRod, true);
    HeroSkillAgent& agent = *hero->heroSkillAgent;
    ASSERT_NE(agent.hSkillConfig(), nullptr);
    EXPECT_EQ(agent.hSkillConfig()->GetSkill(2)->skillDetail.SkillName, "战吼");
    EXPECT_EQ(agent.hSkillConfig()->GetSkill(9), nullptr);
    EXPECT_NE(agent.hSkillConfig()->GetProp(static_cast<Ecoph>(3)), nullptr);
    // Max is past the last usable value, so it has no properties.
    EXPECT_EQ(agent.hSkillConfig()->GetProp(Ecoph::Max), nullptr);
    agent.AddSkill(4);
    agent.AddSkill(1);
    agent.AddSkill(4);
    agent.AddSkill(7);  // neither data nor logic for it
    // Four calls leave three entries, 4, 1 and 7: the repeated 4 is ignored and keeps its first
    // place, and 7 gets an entry although it has neither data nor logic.
    ASSERT_EQ(agent.GetAllSkillIns().size(), 3u);
    EXPECT_EQ(agent.GetAllSkillIns()[0], agent.GetSkillIns(4));
    EXPECT_EQ(agent.GetAllSkillIns()[1], agent.GetSkillIns(1));
    ASSERT_TRUE(agent.GetSkillIns(1)->skillData);
    EXPECT_EQ(agent.GetSkillIns(1)->skillData->skillID, 1);
    EXPECT_FALSE(agent.GetSkillIns(7)->skillData);
    EXPECT_EQ(agent.GetSkillIns(7)->skillLogic, nullptr);
    EXPECT_TRUE(agent.HasSkill(4));
    EXPECT_FALSE(agent.HasSkill(2));

    agent.onUseHeroSkill(4, {3, 0, 3});
    EXPECT_TRUE(In<SkillUnitAI::SkillState4>(hero));
    EXPECT_EQ(hero->skillTargetPos, (engine::Vector3{3, 0, 3}));
    agent.onUseHeroSkill(1, {1, 0, 1});
    EXPECT_TRUE(In<SkillUnitAI::SkillState1>(hero));
    // Neither of the next two ids is in the list. Both calls must leave the state and target of
    // skill 1 in place and write nothing to the log.
    engine::Debug::ClearCapture();
    agent.onUseHeroSkill(2, {9, 0, 9});  // never added
    agent.onUseHeroSkill(3, {9, 0, 9});  // no logic
    EXPECT_TRUE(In<SkillUnitAI::SkillState1>(hero));
    EXPECT_EQ(hero->skillTargetPos, (engine::Vector3{1, 0, 1}));
    EXPECT_TRUE(engine::Debug::Captured().empty());
    agent.Clear();
    EXPECT_TRUE(agent.GetAllSkillIns().empty());
}

}  // namespace soldier_skill_test
