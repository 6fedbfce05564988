/*
 * Runs B3 riders through simulated battles and checks the length of their dash, the damage of
 * charges and of contact outside them, the units and walls that stop a charge, and the timing of
 * the ordinary swing. DashOf retunes the skill row, starts the dash on the first frame and reports
 * where and when it ran. Charge and contact damage share the type Dash, so tests tell them apart
 * by time.
 */
#include "units/ground/Cavalry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChargeLineBattle.h"
#include "battle/BattleHelper.h"
#include "battle/StateKeyRegistry.h"
#include "support/BattleTestUnit.h"

namespace cavalry_test {

using meleeline_test::kFrame;
using testsupport::Placement;

class Cavalry : public chargeline_test::ChargeLineBattle {
protected:
    // DashOf puts back the hooks it found, so a test's own hooks would run again in the next fight
    // if they were not cleared here.
    void Again() {
        onPlaced = nullptr;
        onFrame = nullptr;
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
    static float Ground(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(Cavalry, ADashCoversDashSpeedTimesItsDurationOrStopsWithinItsRange) {
    // 10 ahead at dashSpeed 3: 2 s cover 6; with stop range 1 (and time enough) it ends one frame
    // after coming within 1 on the ground.
    const engine::Vector3 point{0, 0, 0};
    onPlaced = [&] { First()->GetComponent<CavalryProperty>()->dashSpeed = 3; };
    // The point is 10 away and 2 s at speed 3 cover only 6, so the duration ends this run. A stop
    // range of -1 can never be reached, as no distance is negative.
    Run run = DashOf("B3", point, 2, -1);
    EXPECT_NEAR(Ground(run.from, run.to), 6, 3 * 0.05);
    EXPECT_LE(Ground(run.from, run.to), 6 + 0.051);
    EXPECT_NEAR(run.ended - run.began, 2, 2 * kFrame);
    Again();
    // The next fight spawns a new unit, so the speed has to be set again.
    onPlaced = [&] { First()->GetComponent<CavalryProperty>()->dashSpeed = 3; };
    run = DashOf("B3", point, 5, 1);
    EXPECT_LE(Ground(run.to, point), 1 + 1e-3);
    EXPECT_GT(Ground(run.to, point), 1 - 2 * 0.05 - 1e-3);  // at most the frame of noticing and the next
    // Stopping 1 short of a point 10 away leaves 9 to cover, which takes 3 s at speed 3, well
    // before the duration of 5 s runs out.
    EXPECT_NEAR(run.ended - run.began, 3, 3 * kFrame);
}

TEST_F(Cavalry, ChargeHitsEveryHostilePassedOnceAndTramplesOncePerRest) {
    // Three in the way, one of them flying: each takes Attack × damageRate once.
    std::vector<Placement> way = {TargetAt({0, 0, -7}), TargetAt({0.3f, 0, -5}), TargetAt({-0.3f, 0, -3}),
                                  TargetAt({0, 0, 60})};
    onPlaced = [&] { Side(BattleCamp::AI).at(1)->inAir = true; };
    const Run run = DashOf("B3", {0, 0, 5}, 2.5f, -1, way);
    ASSERT_GT(run.ended, 0);
    std::map<BaseSoldier*, int> inDash;
    const double attack = First()->soldierProperty->Attack.ToDouble();
    // Hits after the run's end are left out, because trampling by mere contact is recorded with
    // the same damage type and would spoil the count of one each.
    for (const auto& d : recorder->damage)
        if (d.victim && d.type == DamageType::Dash && d.time <= run.ended) {
            ++inDash[d.victim.get()];
            EXPECT_NEAR(d.amount, attack, 1e-9);
        }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(inDash[Side(BattleCamp::AI).at(i)], 1) << i;
    Again();

    // Outside a dash: a fresh hostile put into the contact collider every second is trampled at
    // most once per 5 s.
    std::vector<Placement> far;
    for (int i = 0; i < 12; ++i) far.push_back(TargetAt({i * 2.0f - 11, 0, 40}));
    int next = 0;
    double lastPut = -1;
    onFrame = [&](double t) {
        BaseSoldier* c = First();
        // Puts begin at 1 s and come at least 1 s apart, so the twelve hostiles last for nearly
        // the whole 13 s and there is regularly a fresh one to trample.
        if (t < 1 || t - lastPut < 1 || next >= 12) return;
        lastPut = t;
        const engine::Vector3 at = c->transform()->position() + c->transform()->forward() * 0.9f;
        Side(BattleCamp::AI).at(next++)->transform()->position(at);
    };
    Fight({Mine("B3", {0, 0, -10})}, far, 13, kFrame);
    std::vector<double> tramples;
    for (const auto& d : recorder->damage)
        if (d.victim && d.type == DamageType::Dash) tramples.push_back(d.time);
    ASSERT_GE(tramples.size(), 2u);
    // With a first trample at about 1 s and a rest of 5 s, the next ones can come at about 6 and
    // 11 s, so three is the most that 13 s allow.
    EXPECT_LE(tramples.size(), 3u);
    for (size_t i = 1; i < tramples.size(); ++i) EXPECT_GE(tramples[i] - tramples[i - 1], 5 - 1e-3);
}

TEST_F(Cavalry, RidesDownTheMixedArmyWithOneChargeEach) {
    // Six riders charge through the swordsmen's line at once; every Dash hit is Attack × 1.
    std::vector<Placement> mine;
    for (int i = 0; i < 6; ++i) mine.push_back({"B3", {i * 1.5f - 3.75f, 0, 0}, 40, 900});
    bool charged = false;
    onFrame = [&](double) {
        if (charged) return;
        charged = true;
        for (BaseSoldier* s : Side(BattleCamp::PC)) {
            const engine::Vector3 at = s->transform()->position();
            // Each rider keeps its own x and rides straight ahead, so the six lanes stay 1.5 apart
            // and do not cross.
            s->onUseSkill({at.x, 0, 10});  // through the front line
        }
    };
    const auto result =
        Fight(mine, ArmyOf(std::string(TINDELS_TEST_FIXTURES) + "/battle/MixedArmy.json"), 120);
    EXPECT_EQ(result.winner, "PC");
    std::map<BaseSoldier*, int> hits = DashHits();
    EXPECT_GE(hits.size(), 2u);
    for (const auto& d : recorder->damage)
        if (d.type == DamageType::Dash) {
            // The riders are placed with an attack of 40, and the rate is left untouched, so a hit
            // is exactly 40.
            EXPECT_NEAR(d.amount, 40, 1e-9);
        }
}

TEST_F(Cavalry, AntiChargeUnitsOfTheOtherCampStopTheChargeUnhurt) {
    struct Case {
        const char* spear;
        bool mine;   ///< of the cavalry's own camp
        bool stops;  ///< the charge ends at the spearman
    };
    for (const Case& c : {Case{"B1", false, true}, Case{"D12", false, false}, Case{"B1", true, false},
                          Case{"F22", false, true}, Case{"D21", false, false}}) {
        SCOPED_TRACE(std::string(c.spear) + (c.mine ? " mine" : " theirs"));
        const Placement spear =
            c.mine ? PlayerAt(c.spear, {0, 0, -7}, 1, 1e6) : EnemyAt(c.spear, {0, 0, -6}, 1, 1e6);
        std::vector<Placement> theirs = {TargetAt({0, 0, 60})};
        // The spearman goes to the front of the enemy list but to the back of the player's, which
        // keeps the rider first on its side. The lookup after the fight (enemy index 0, own index
        // 1) depends on this order.
        if (!c.mine) theirs.insert(theirs.begin(), spear);
        std::vector<Placement> mine = {Mine("B3", {0, 0, -10})};
        if (c.mine) mine.push_back(spear);
        double began = -1;
        onFrame = [&](double) {
            BaseSoldier* s = First();
            if (began < 0) {
                began = engine::Time::time();
                s->onUseSkill({0, 0, 5});
            }
        };
        onPlaced = [&] {
            // The row is changed on placement, when the runner's configuration is loaded. A charge
            // that nothing stops then lasts the full 2.5 s, which is what the cases without a stop
            // are measured against.
            Row(SoldierType::B3).skillDuration = 2.5f;
            Row(SoldierType::B3).skillCustomParams = {{"dashStopRange", "-1"}};
        };
        Fight(mine, theirs, 4, kFrame);
        BaseSoldier* cav = First();
        const double ended = recorder->FirstSwitch(cav, "+TargetState", began);
        ASSERT_GT(ended, began);
        if (c.stops) {
            EXPECT_LT(ended - began, 1.5);
            EXPECT_GT(recorder->FirstSwitch(cav, "+ChaseState", ended), 0);  // it chooses anew
        } else {
            EXPECT_NEAR(ended - began, 2.5, 2 * kFrame);
        }
        BaseSoldier* spearman = c.mine ? Side(BattleCamp::PC).at(1) : Side(BattleCamp::AI).at(0);
        // This holds for every case, including the units that let the charge pass. A unit without
        // an entry reads as 0.
        EXPECT_EQ(DashHits()[spearman], 0);
        // The hooks refer to this pass's local variables, so they must be dropped before the next
        // case.
        Again();
    }
}

TEST_F(Cavalry, AContinuousAntiDashWallHoldsContactDamageOffInside) {
    bool offInside = false, inside = false;
    onPlaced = [&] {
        // A template is no scene object: the field gets a copy.
        const engine::GameObject* original = testsupport::ParseUnitFixture("AntiDashWall.json");
        ASSERT_NE(original, nullptr);
        engine::Instantiate(original, engine::Vector3{0, 0, -6}, engine::Quaternion::identity());
    };
    onFrame = [&](double) {
        auto* c = static_cast<::Cavalry*>(First());
        const float z = c->transform()->position().z;
        // The band reaches 1.5 to either side of the wall at z -6. The value is overwritten each
        // frame, so after the fight it tells where the rider ended, while offInside keeps what was
        // once seen.
        inside = z > -7.5f && z < -4.5f;
        if (inside && !c->nearHealper->_canDashDamage) offInside = true;
    };
    // The fight goes on for 6 s, longer than the charge, and the hostile at z 30 gives the rider a
    // reason to move on out of the wall.
    const Run run = DashOf("B3", {0, 0, 5}, 2.5f, -1, {TargetAt({0, 0, 30})}, 6);
    EXPECT_LT(run.ended - run.began, 1.2);  // the wall ends the charge
    EXPECT_TRUE(offInside);
    EXPECT_FALSE(inside);
    EXPECT_TRUE(static_cast<::Cavalry*>(First())->nearHealper->_canDashDamage);  // on again once out
}

TEST_F(Cavalry, TheDashDamageRateScalesEveryLaterChargeHit) {
    onPlaced = [&] {
        BattleHelper::SetDashDamageRate(First(), 1.5f);
        EXPECT_FLOAT_EQ(BattleHelper::GetDashDamageRate(First()), 1.5f);
    };
    DashOf("B3", {0, 0, 5}, 2.5f, -1, {TargetAt({0, 0, -6}), TargetAt({0, 0, -3}), TargetAt({0, 0, 60})});
    const double attack = First()->soldierProperty->Attack.ToDouble();
    int hits = 0;
    // Here all Dash damage up to the end of the fight counts, so the rate has to hold for contact
    // hits after the charge as well.
    for (const auto& d : recorder->damage)
        if (d.type == DamageType::Dash) {
            ++hits;
            EXPECT_NEAR(d.amount, 1.5 * attack, 1e-9);
        }
    EXPECT_GE(hits, 2);
}

TEST_F(Cavalry, ItsSwingLastsOneSecondWhateverTheRate) {
    const Swing s = FirstSwing("B3", 2);
    ExpectSequenceLength(s.length, 1);
    EXPECT_NEAR(s.on, 0.4, 1.5 * kFrame);
    EXPECT_NEAR(s.off, 19.0 / 30, 1.5 * kFrame);
    // The attack rate of 2 halves the cool-down only; the swing keeps its length of 1 s, and its
    // on and off times stay at 0.4 s and 19/30 ≈ 0.63 s.
    EXPECT_NEAR(s.coolDown, First()->soldierProperty->AttackCD / 2, 2 * kFrame);
    for (const auto& t : recorder->triggers)
        if (t.name == "any2attack") {
            // The clip must play at normal speed too, or it would drift from the swing, whose
            // length ignores the rate.
            EXPECT_FLOAT_EQ(t.speed, 1);
        }
    for (const char* state : {"IdleState", "MarchState", "ChaseState", "AttackState", "AttackCDState",
                              "DeadState", "TargetState", "DashState", "WinState"})
        EXPECT_NE(StateKeyRegistry::Find(std::string("CavalryAI+") + state), nullptr) << state;
    // Unlike the standing targets' TestUnitAI, the rider's AI registers no floating death.
    EXPECT_EQ(StateKeyRegistry::Find("CavalryAI+FloatDead"), nullptr);
}

}  // namespace cavalry_test
