/*
 * Checks the archer fielded as A2 in simulated battles: marching, choosing targets, shooting,
 * swinging, its volley, and how it dies or cheers. Timing is worked out from the recorder by
 * finding the switch into a state and measuring arrows, damage or the next switch from it. The
 * hooks start skills, deal damage and sample what the recorder does not keep, such as the melee
 * collider. A test that fights more than once clears its hooks and resets the battle holders
 * between runs.
 */
#include "units/ground/Archer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BowLineBattle.h"
#include "battle/ExplosionWeapon.h"
#include "battle/StateKeyRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"

namespace archer_test {

using bowline_test::kFrame;
using testsupport::Placement;

class Archer : public bowline_test::BowLineBattle {
protected:
    ::Archer* OnlyArcher() { return dynamic_cast<::Archer*>(Side(BattleCamp::PC).at(0)); }
    // A timeline of `length` seconds ends in the frame that reaches it; the next frame switches.
    static void ExpectSequenceLength(double switchedAfter, double length) {
        // With frames of 1/60 s, a length of 0.5 accepts anything from 0.5 to about 0.533: one
        // frame to reach the end and one to switch, with 1e-4 for rounding.
        EXPECT_GE(switchedAfter, length - 1e-4);
        EXPECT_LE(switchedAfter, length + 2 * kFrame + 1e-4);
    }
    // The last switch of the soldier into the state before `before`.
    double LastSwitch(const BaseSoldier* soldier, const std::string& suffix, double before) const {
        // Stays at -1 when no switch matches. A later match overwrites an earlier one, so the
        // result relies on the switches being stored in order of time.
        double t = -1;
        for (const auto& s : recorder->switches)
            if (s.soldier.get() == soldier && s.time <= before && s.state.ends_with(suffix)) t = s.time;
        return t;
    }
};

TEST_F(Archer, FightsTheBowArmyAndGivesEveryArrowBack) {
    FightsTheBowArmy("A2");
}

TEST_F(Archer, ArrowsLandAfterTheDistanceOverShootSpeed) {
    // Shoot speed 8 over a distance of 6, so an arrow takes 0.75 s.
    HitsAtDistanceOverShootSpeed("A2", 8, 6);
    EXPECT_EQ(recorder->weapons.front().name, "Arrow");
    EXPECT_NEAR(recorder->weapons.front().flyTime, 6 / 8.0f, 0.02f);  // centre distance / shootSpeed
}

TEST_F(Archer, MarchesToItsPointOrForThreeSecondsOverTheMoveRate) {
    struct Case {
        float moveRate;
        bool held;     ///< the mover stopped: only the time limit ends the march
        float ahead;   ///< the march point's distance, in Speed units
        double limit;  ///< seconds
    };
    // The rate shortens the distance and lengthens the limit: at 0.5 the point is 3 × 0.5 = 1.5
    // Speed units ahead and the limit is 3 / 0.5 = 6 s. An archer free to move covers those 1.5
    // units at half speed, again in 3 s, so the limit shows only when it is held.
    for (const Case& c :
         {Case{1, true, 3, 3}, Case{0.5f, true, 1.5f, 6}, Case{1, false, 3, 3}, Case{0.5f, false, 1.5f, 6}}) {
        SCOPED_TRACE(std::to_string(c.moveRate) + (c.held ? " held" : " free"));
        onPlaced = [&] { OnlyArcher()->soldierProperty->MoveSpeedRate(c.moveRate); };
        engine::Vector3 marchPos, start;
        bool marching = false;
        onFrame = [&](double) {
            ::Archer* a = OnlyArcher();
            auto* march = dynamic_cast<ArcherAI::MarchState*>(a->cFSM.CurState());
            // Point and start are taken once, on the first frame seen in the state, before the
            // march has carried the archer away from where it was planned.
            if (march && !marching) {
                marching = true;
                marchPos = march->MarchPos;
                start = a->transform()->position();
                if (c.held) a->EnableMove(false);
            }
        };
        // The only hostile stands far beyond the alert range.
        Fight({Mine("A2", {0, 0, -10})}, {TargetAt({0, 0, 40})}, c.limit + 2, kFrame);
        ::Archer* a = OnlyArcher();
        EXPECT_NEAR(marchPos.z - start.z, c.ahead * a->soldierProperty->Speed, 1e-3);
        EXPECT_NEAR(marchPos.x, start.x, 1e-4);
        const double marched = recorder->FirstSwitch(a, "+MarchState");
        // Searching from the start of the march skips any earlier visit to TargetState.
        const double ended = recorder->FirstSwitch(a, "+TargetState", marched);
        ASSERT_GE(marched, 0);
        if (c.held) {
            EXPECT_NEAR(ended - marched, c.limit, 2 * kFrame);
        } else {
            // Within 0.1 of the point at the mover's pace, Speed × MoveSpeedRate: 3 s at any rate.
            EXPECT_LE(ended - marched, 3 + 2 * kFrame);
            EXPECT_GE(ended - marched, 2.8);
        }
        // Then the nearest ground hostile, at any distance, is chased.
        EXPECT_GE(recorder->FirstSwitch(a, "+ChaseState", ended), ended);
        EXPECT_EQ(a->curTarget.get(), Side(BattleCamp::AI).at(0));
        // The hooks hold references to this pass's locals, which end with the loop body, so they
        // must be gone before the next battle.
        onPlaced = nullptr;
        onFrame = nullptr;
        battletest::ResetBattleHolders();
        StandingTarget(bowline_test::kTarget);
    }
}

TEST_F(Archer, ChoosesUniformlyAmongGroundHostilesInAlertRange) {
    // Four on the ground within alert range, a flier nearest of all, one far away.
    std::vector<Placement> theirs = {TargetAt({3, 0, -4}),  TargetAt({1, 0, -4}), TargetAt({-1, 0, -4}),
                                     TargetAt({-3, 0, -4}), TargetAt({0, 0, -7}), TargetAt({0, 0, 20})};
    onPlaced = [&] { Side(BattleCamp::AI).at(4)->inAir = true; };
    std::map<BaseSoldier*, int> picks;
    BaseSoldier* nearestOutOfRange = nullptr;
    onFrame = [&](double t) {
        if (t > 0) return;
        ::Archer* a = OnlyArcher();
        for (int i = 0; i < 1000; ++i) ++picks[a->onSelectTarget()];
        // With a range of 0.1 nobody is in it, which forces the fallback to the nearest ground
        // hostile. The range is put back afterwards so that the rest of the battle is unaffected.
        a->soldierProperty->AlertDistance = 0.1f;
        nearestOutOfRange = a->onSelectTarget();
        a->soldierProperty->AlertDistance = 9;
    };
    Fight({Mine("A2", {0, 0, -10})}, theirs, 0.05, kFrame);
    const std::vector<BaseSoldier*> side = Side(BattleCamp::AI);
    // Four different picks mean that the flier, the far target and null were never chosen.
    ASSERT_EQ(picks.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The standard deviation is sqrt(1000 × 0.25 × 0.75), about 14, so the 60 allowed on
        // either side is more than four of them.
        EXPECT_GT(picks[side[i]], 190) << i;  // 250 expected; a fair draw stays far inside this
        EXPECT_LT(picks[side[i]], 310) << i;
    }
    // Out of alert range the nearest ground hostile wins, not the nearer flier.
    EXPECT_EQ(nearestOutOfRange, side[1]);
}

TEST_F(Archer, RateTwoHalvesTheShotAndTheSwingButNotTheVolley) {
    // A far target to shoot first; a close one the cool-down rescan then takes for a swing.
    std::vector<Placement> theirs = {TargetAt({0, 0, -5}), TargetAt({0.6f, 0, -9.2f})};
    std::vector<double> colliderOn, colliderOff;
    bool wasOn = false;
    double volleyAt = -1;
    onFrame = [&](double t) {
        ::Archer* a = OnlyArcher();
        const bool on = a->near_weapon->weaponCollider()->enabled();
        // Only changes are stored, so the first entry of each list belongs to the first swing.
        if (on != wasOn) (on ? colliderOn : colliderOff).push_back(engine::Time::time());
        wasOn = on;
        if (t >= 5 && volleyAt < 0) {
            volleyAt = engine::Time::time();
            a->onUseSkill({0, 0, -2});
        }
    };
    Fight({Mine("A2", {0, 0, -10}, 2)}, theirs, 7, kFrame);
    ::Archer* a = OnlyArcher();
    ASSERT_FLOAT_EQ(a->soldierProperty->AttackSpeedRate(), 2);

    const auto arrows = Shots("Arrow");
    ASSERT_FALSE(arrows.empty());
    // Looks backwards from the first arrow, so the attack found is the one that loosed it.
    const double attack = LastSwitch(a, "+AttackState", arrows.front().time);
    EXPECT_NEAR(arrows.front().time - attack, 0.25, 1.5 * kFrame);
    const double cd = recorder->FirstSwitch(a, "+AttackCDState", attack);
    ExpectSequenceLength(cd - attack, 0.5);

    const double swing = recorder->FirstSwitch(a, "+NearAttackState");
    ASSERT_GT(swing, cd);
    // The rate of 2 halves the cool-down as well, and the rescan at its end is what leads to the
    // swing.
    EXPECT_NEAR(swing - cd, a->soldierProperty->AttackCD / 2, 1.5 * kFrame);
    ASSERT_FALSE(colliderOn.empty());
    ASSERT_FALSE(colliderOff.empty());
    EXPECT_NEAR(colliderOn.front() - swing, 0.2, 1.5 * kFrame);
    EXPECT_NEAR(colliderOff.front() - swing, 19.0 / 60, 1.5 * kFrame);
    // The swing hurt the close target once, at half the attack, as Near damage.
    int swings = 0;
    for (const auto& d : recorder->damage)
        if (d.victim.get() == Side(BattleCamp::AI).at(1) && d.type == DamageType::Near) {
            EXPECT_NEAR(d.amount, a->soldierProperty->Attack.ToDouble() * 0.5, 1e-6);
            // Later swings may hurt the target again. Their amount is checked too, but only hits
            // up to a frame after the first window closes are counted.
            if (d.time < colliderOff.front() + kFrame) ++swings;
        }
    EXPECT_EQ(swings, 1);

    const double volley = recorder->FirstSwitch(a, "+VolleyState", volleyAt);
    ASSERT_GE(volley, 0);
    // The same 0.99 s that the volley test below finds without a rate given, so the rate of 2
    // leaves it alone.
    ExpectSequenceLength(recorder->FirstSwitch(a, "+AttackCDState", volley) - volley, 0.99);
}

TEST_F(Archer, AVolleyLoosesThreeArrowsAtOneScatterPoint) {
    const engine::Vector3 chosen{1, 0, -3};
    double used = -1;
    onFrame = [&](double t) {
        // The latch lets the skill be used once; without it each later frame would ask for another
        // volley.
        if (t >= 0.5 && used < 0) {
            used = engine::Time::time();
            OnlyArcher()->onUseSkill(chosen);
        }
    };
    Fight({Mine("A2", {0, 0, -10})}, {TargetAt({0, 0, 30})}, 2, kFrame);
    ::Archer* a = OnlyArcher();
    const auto* volley = a->GetSkill<SoldierSkill::Volley>();
    const double begin = recorder->FirstSwitch(a, "+VolleyState");
    ASSERT_GE(begin, 0);
    const auto arrows = Shots("Arrow", begin);
    ASSERT_EQ(arrows.size(), 3u);
    const engine::Vector3 from = a->transform()->position();
    const float flight = (chosen - from).magnitude() / a->GetProperty<ArcherProperty>()->shootSpeed;
    // The middles of three equal parts of the 0.99 s volley: each part is 0.33 s, so the first
    // arrow leaves at 0.165 and the others 0.33 apart.
    const double at[] = {0.165, 0.495, 0.825};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(arrows[i].time - begin, at[i], 1.5 * kFrame);
        EXPECT_NEAR(arrows[i].flyTime, flight, 1e-4);  // timed by the chosen point, not the scatter point
        // reach is the way from the archer to the landing point, so adding the archer's position
        // gives a place to compare with shootPos.
        const engine::Vector3 lands = from + arrows[i].reach;
        EXPECT_NEAR(lands.x, volley->shootPos.x, 1e-3);
        EXPECT_NEAR(lands.z, volley->shootPos.z, 1e-3);
    }
    EXPECT_LE(engine::Vector3::Distance(volley->shootPos, chosen), 2.0001f);  // the skill row's radius
    // A single-track sound per arrow and none on the group's track.
    int single = 0, track = 0;
    // The window of 1 s just covers the 0.99 s volley and leaves out the sounds of later attacks.
    for (const auto& s : recorder->sounds)
        if (s.time >= begin && s.time <= begin + 1) ++(s.track == SoldierGroupType::None ? single : track);
    EXPECT_EQ(single, 3);
    EXPECT_EQ(track, 0);
    ExpectSequenceLength(recorder->FirstSwitch(a, "+AttackCDState", begin) - begin, 0.99);
}

TEST_F(Archer, AnOrdinaryKillEndsInDeadStateABlastInAFall) {
    // One archer for the ordinary kill, one for the blast and one about 6.3 from the blast. The
    // third must survive, which shows that the blast stays local, and it keeps the player's side
    // in the battle.
    std::vector<Placement> mine = {Mine("A2", {-2, 0, -10}), Mine("A2", {2, 0, -10}),
                                   Mine("A2", {0, 0, -16})};
    onFrame = [&](double t) {
        if (t > 0) return;
        std::vector<BaseSoldier*> side = Side(BattleCamp::PC);
        side[0]->onGetDamage(BigNumber(1, 10), DamageType::Near);
        auto* blast = AssetsManager::Instance()->ApplyWeapon<ExplosionWeapon>("Blast");
        ASSERT_NE(blast, nullptr);
        blast->weaponCamp = BattleCamp::AI;
        blast->weaponAttack = BigNumber(1, 10);
        // The blast is centred on the second archer and becomes active only in the next step, when
        // its camp, attack and place are set.
        blast->transform()->position(side[1]->transform()->position());
        blast->gameObject()->SetActive(true);
    };
    Fight(mine, {TargetAt({0, 0, 30})}, 1, kFrame);
    std::vector<BaseSoldier*> side = Side(BattleCamp::PC);
    EXPECT_EQ(side[0]->curStateName, "ArcherAI+DeadState");
    EXPECT_EQ(side[0]->modelAnimator->GetCurrentAnimatorStateInfo(0).name, "Die");
    EXPECT_EQ(side[1]->curStateName, "ArcherAI+FloatDead");
    const std::string clip = side[1]->modelAnimator->GetCurrentAnimatorStateInfo(0).name;
    // A fall may use any of three clips, so the test accepts each of them.
    EXPECT_TRUE(clip == "Die0" || clip == "Die1" || clip == "Die2") << clip;
    EXPECT_FALSE(side[2]->isDead());
}

TEST_F(Archer, CheersAtTheEndEvenInTheMiddleOfAVolley) {
    double used = -1;
    onFrame = [&](double t) {
        ::Archer* a = OnlyArcher();
        if (t >= 0.5 && used < 0) {
            used = t;
            a->onUseSkill({0, 0, -2});
        }
        // By 0.4 s into the volley the arrow due at 0.165 has gone, but the one due at 0.495 has
        // not. Killing the only enemy here ends the battle between the two.
        if (used >= 0 && t >= used + 0.4)
            Side(BattleCamp::AI).at(0)->onGetDamage(BigNumber(1, 10), DamageType::Near);
    };
    const auto result = Fight({Mine("A2", {0, 0, -10})}, {TargetAt({0, 0, 30})}, 3, kFrame);
    EXPECT_EQ(result.winner, "PC");
    ::Archer* a = OnlyArcher();
    // The state is read after a further second, so the cheer must last beyond the end of the
    // battle.
    After(1, kFrame);
    EXPECT_EQ(a->curStateName, "ArcherAI+WinState");
    EXPECT_LT(Shots("Arrow").size(), 3u);  // the volley stopped with the battle
}

TEST_F(Archer, ItsAIHasElevenStatesAndWithoutAMeleeWeaponShootsInstead) {
    // Without its melee weapon a close hostile is shot at, not swung at.
    onPlaced = [&] { OnlyArcher()->near_weapon = nullptr; };
    Fight({Mine("A2", {0, 0, -10})}, {TargetAt({0, 0, -5}), TargetAt({0.6f, 0, -9.2f})}, 5, kFrame);
    ::Archer* a = OnlyArcher();
    EXPECT_LT(recorder->FirstSwitch(a, "+NearAttackState"), 0);
    int atClose = 0;
    // Damage to the close target, with no NearAttackState entered, shows that it was shot and not
    // just ignored.
    for (const auto& d : recorder->damage)
        if (d.victim.get() == Side(BattleCamp::AI).at(1)) ++atClose;
    EXPECT_GT(atClose, 0);
    for (const char* state :
         {"IdleState", "MarchState", "TargetState", "ChaseState", "AttackState", "AttackCDState", "DeadState",
          "VolleyState", "NearAttackState", "FloatDead", "WinState"})
        EXPECT_NE(StateKeyRegistry::Find(std::string("ArcherAI+") + state), nullptr) << state;
}

}  // namespace archer_test
