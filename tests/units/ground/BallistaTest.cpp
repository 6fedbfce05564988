/*
 * Runs B4 units through simulated battles and checks how they choose targets, what a bolt hits and
 * pushes, how a close hostile dazes them, the volley skill and the return of bolts. Tests install
 * the onPlaced and onFrame hooks before calling Fight, which spawns the units and drives the
 * frames. Afterwards they compare what the recorder collected (damage, triggers, sounds, state
 * switches) with times noted in the hooks, allowing about a frame of slack where the order within
 * a frame matters.
 */
#include "units/ground/Ballista.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "SiegeLineBattle.h"
#include "battle/BattleManager.h"
#include "engine/base/Random.h"

namespace ballista_test {

using siegeline_test::kFrame;
using testsupport::Placement;

// The fixture shares its name with the unit class, so in this namespace the unit has to be written
// ::Ballista. Engine() casts without checking: the unit that First() returns must be a B4.
class Ballista : public siegeline_test::SiegeLineBattle {
protected:
    ::Ballista* Engine() { return static_cast<::Ballista*>(First()); }
};

TEST_F(Ballista, TakesAGroundHostileInAlertRangeAtRandomElseTheFarthestNeverAFlier) {
    // B4: AlertDistance 16. From z −10: a flier 5 ahead, ground hostiles 30 and 35 ahead, and two
    // 35.5 off at equal distance (the first of them wins ties).
    std::map<int, int> drawn;
    BaseSoldier* farthest = nullptr;
    // Index 0 is the only hostile within 16 on the first frame. If fliers counted, it would be
    // chosen instead of the farthest one.
    onPlaced = [&] { Side(BattleCamp::AI).at(0)->inAir = true; };
    int frame = 0;
    onFrame = [&](double) {
        std::vector<BaseSoldier*> ai = Side(BattleCamp::AI);
        if (frame++ == 0) {
            farthest = Engine()->onSelectTarget();
            // Index 3 is sqrt(3² + 35.37²) ≈ 35.5 away, just beyond the 35 of index 2. Index 4 is
            // equally far, so this also pins the tie to the earlier unit.
            EXPECT_EQ(farthest, ai.at(3));
            // Three in range from the next frame: each about a third of the time.
            for (int i = 0; i < 3; ++i) ai[i]->transform()->position({i * 2.0f - 2, 0, -4});
            // Once it is no longer in the air, index 0 must be drawn as often as the other two.
            ai[0]->inAir = false;
            return;
        }
        // The counter is already incremented here, so 3 means the third call: the moves of the
        // first call have had two frames to take effect before the draws.
        if (frame != 3) return;
        for (int n = 0; n < 3000; ++n) {
            BaseSoldier* s = Engine()->onSelectTarget();
            for (int i = 0; i < 5; ++i) drawn[i] += s == ai[i];
        }
    };
    Fight({Mine("B4", {0, 0, -10})},
          {TargetAt({0, 0, -5}), TargetAt({0, 0, 20}), TargetAt({0, 0, 25}), TargetAt({3, 0, 25.37f}),
           TargetAt({-3, 0, 25.37f})},
          0.1, kFrame);
    ASSERT_NE(farthest, nullptr);
    // With a chance of 1/3, 3000 draws give 1000 on average with a standard deviation of about 26,
    // so a margin of 120 leaves room for chance but not for a biased choice.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(drawn[i], 1000, 120) << i;
    EXPECT_EQ(drawn[3] + drawn[4], 0);
}

TEST_F(Ballista, ItsBoltHurtsTheFirstThreeItCrossesAndPushesOnlyWithHitPush) {
    for (const bool push : {true, false}) {
        SCOPED_TRACE(push);
        std::vector<Placement> row;
        // All five stand on the line x = 0, so the bolt's path is the same whichever is drawn as
        // target, and it meets z -4, -3 and -2 first. Only the first has so little health (5) that
        // the hit kills it.
        for (int i = 0; i < 5; ++i) row.push_back(TargetAt({0, 0, -4.0f + i}, i == 0 ? 5 : 1e9));
        onPlaced = [&] { Engine()->isHitPush = push; };
        std::vector<engine::Vector3> before;
        onFrame = [&](double t) {
            if (t == 0)
                for (BaseSoldier* s : Side(BattleCamp::AI)) before.push_back(s->transform()->position());
        };
        Fight({Mine("B4", {0, 0, -10})}, row, 3, kFrame);
        const std::vector<BaseSoldier*> ai = Side(BattleCamp::AI);
        const auto bolts = Rounds("Bolt");
        ASSERT_FALSE(bolts.empty());
        const double first = bolts.front().time;
        std::map<const BaseSoldier*, int> hits;
        // Counting stops 2 s after the first bolt, because hits of a later shot would raise the
        // counts above one.
        for (const auto& d : recorder->damage)
            if (d.time < first + 2 && d.type == DamageType::Through) ++hits[d.victim.get()];
        // The size is checked before the loop below, since hits[] would insert a zero entry for a
        // unit that was missed.
        EXPECT_EQ(hits.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(hits[ai[i]], 1) << i;
        // Pushed along the bolt's path, a unit forward; the others stay.
        for (int i = 1; i < 3; ++i)
            EXPECT_NEAR(ai[i]->transform()->position().z - before[i].z, push ? 1.0f : 0.0f, 0.05f) << i;
        EXPECT_NEAR(ai[4]->transform()->position().z, before[4].z, 1e-4f);
        // The killed one floats.
        EXPECT_TRUE(ai[0]->isDead());
        EXPECT_EQ(ai[0]->curStateName, "TestUnitAI+FloatDead");
        // The second pass fights a new battle in the same test, so the holders are reset and the
        // standing target type is set up again.
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
}

TEST_F(Ballista, AHostileCloseDuringTheCoolDownDazesItAtOnceUntilTheFirstFrameWithoutOne) {
    // The target 8 ahead; a second hostile stands far off and walks within minAttackDistance (3)
    // once the first cool-down began, then leaves 0.5 s later.
    double cd = -1, left = -1, close = -1, away = -1;
    // The four times start at -1, meaning "not yet", and each is written once. The hook thereby
    // acts as a sequence: cool-down seen, intruder in, intruder out.
    onFrame = [&](double) {
        ::Ballista* b = Engine();
        BaseSoldier* intruder = Side(BattleCamp::AI).at(1);
        // When the hostile is seen within reach and out of it again (its body follows the
        // teleport through the physics).
        const bool within = BowLine::Within(b, intruder, 3);
        if (within && close < 0) close = engine::Time::time();
        if (!within && close >= 0 && away < 0) away = engine::Time::time();
        if (cd < 0 && b->curStateName.ends_with("+AttackCDState")) {
            cd = engine::Time::time();
            // From z -10 this is 1.5 away, inside the reach of 3, while the target at z -2 stays 8
            // away and cannot cause the daze itself.
            intruder->transform()->position({0, 0, -8.5f});
        } else if (cd >= 0 && left < 0 && engine::Time::time() >= cd + 0.5) {
            left = engine::Time::time();
            intruder->transform()->position({0, 0, 40});
        }
    };
    Fight({Mine("B4", {0, 0, -10})}, {TargetAt({0, 0, -2}), TargetAt({0, 0, 40})}, 4, kFrame);
    ::Ballista* b = Engine();
    ASSERT_GE(cd, 0);
    ASSERT_GE(close + 1e-6, cd);
    ASSERT_GT(away, close);
    const double dazed = recorder->FirstSwitch(b, "+DazeState", cd);
    // The frame after the one that saw it close at the latest, with no attack before.
    EXPECT_GE(dazed, close);
    EXPECT_LE(dazed, close + 1.5 * kFrame);
    // A negative time means that no attack followed the cool-down at all, which is just as
    // acceptable as one after the daze.
    const double attack = FirstAttack(b, cd);
    EXPECT_TRUE(attack < 0 || attack > dazed) << attack;
    bool idled = false;
    for (const auto& t : recorder->triggers)
        idled = idled || (t.soldier.get() == b && t.time == dazed && t.name == "any2idle");
    EXPECT_TRUE(idled);
    const double chose = recorder->FirstSwitch(b, "+TargetState", dazed);
    EXPECT_GE(chose, away);
    EXPECT_LE(chose, away + 1.5 * kFrame);
    EXPECT_FALSE(b->inDaze);
}

TEST_F(Ballista, AHostileCloseDuringTheAttackLetsTheShotGoAndTheAttackEndsDazed) {
    double began = -1;
    onFrame = [&](double) {
        ::Ballista* b = Engine();
        if (began < 0 && FirstAttack(b) >= 0) began = FirstAttack(b);
        // The condition spans a single frame's length, so the intruder is moved once, 0.1 s into
        // an attack that runs for 1 s.
        if (began >= 0 && engine::Time::time() >= began + 0.1 &&
            engine::Time::time() < began + 0.1 + kFrame) {
            Side(BattleCamp::AI).at(1)->transform()->position({0, 0, -8.5f});
        }
    };
    Fight({Mine("B4", {0, 0, -10})}, {TargetAt({0, 0, -2}), TargetAt({0, 0, 40})}, 2, kFrame);
    ::Ballista* b = Engine();
    ASSERT_GE(began, 0);
    const auto bolts = Rounds("Bolt", began);
    ASSERT_FALSE(bolts.empty());
    EXPECT_GT(bolts.front().flyTime, 0);  // shot
    const double dazed = recorder->FirstSwitch(b, "+DazeState", began);
    ExpectSequenceLength(dazed - began, 1);
    // FirstSwitch gives a negative time when the state was never entered: the attack must go
    // straight to the daze and skip the cool-down.
    EXPECT_LT(recorder->FirstSwitch(b, "+AttackCDState", began), 0);
}

TEST_F(Ballista, NoDazeBeforeTheBattleNorForTheDeadAndAResetClearsIt) {
    Fight({Mine("B4", {0, 0, -10})}, {TargetAt({0, 0, 40})}, 0.05, kFrame);
    ::Ballista* b = Engine();
    Side(BattleCamp::AI).at(0)->transform()->position({0, 0, -8.5f});
    b->isbeginBattle = false;
    After(2 * kFrame, kFrame);
    EXPECT_FALSE(b->inDaze);
    // The hostile has not moved. Only the flag changes between the two checks, so the flag alone
    // held the daze back.
    b->isbeginBattle = true;
    SiegeLine::CheckDaze<BallistaAI>(b);
    EXPECT_TRUE(b->inDaze);
    b->Reset();
    EXPECT_FALSE(b->inDaze);
    EXPECT_FALSE(b->isbeginBattle);
    // Reset cleared this flag, so it is set again; otherwise the last check could not tell death
    // from a battle that has not begun.
    b->isbeginBattle = true;
    b->inDaze = true;
    b->soldierProperty->isDead = true;
    SiegeLine::CheckDaze<BallistaAI>(b);
    EXPECT_FALSE(b->inDaze);
}

TEST_F(Ballista, TheVolleyShootsOneBoltAtTheChosenPointAndPassesTheCoolDown) {
    const engine::Vector3 chosen{4, 0, 0};
    double used = -1;
    onFrame = [&](double t) {
        if (t >= 0.5 && used < 0) {
            used = t;
            Engine()->onUseSkill(chosen);
        }
    };
    Fight({Mine("B4", {0, 0, -10})}, {TargetAt({0, 0, 40})}, 2, kFrame);
    ::Ballista* b = Engine();
    const double begin = recorder->FirstSwitch(b, "+VolleyState");
    ASSERT_GE(begin, 0);
    const auto bolts = Rounds("Bolt", begin);
    // The volley starts at about 0.5 s and lasts 1 s, and the cool-down follows, so the run's 2 s
    // leave no time for an ordinary shot to add a second bolt.
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_NEAR(bolts[0].time - begin, 0, 1.5 * kFrame);  // loaded at 0
    // From (0, 0, -10) to (4, 0, 0) the bearing is about (0.37, 0, 0.93). The hostile stands
    // straight ahead at (0, 0, 1), so a bolt aimed at it would fail here.
    const engine::Vector3 bearing = (chosen - b->transform()->position()).normalized();
    EXPECT_NEAR(bolts[0].dir.x, bearing.x, 1e-3);
    EXPECT_NEAR(bolts[0].dir.z, bearing.z, 1e-3);
    int single = 0;
    for (const auto& s : recorder->sounds) single += s.time >= begin && s.track == SoldierGroupType::None;
    EXPECT_EQ(single, 1);
    ExpectSequenceLength(recorder->FirstSwitch(b, "+AttackCDState", begin) - begin, 1);
}

TEST_F(Ballista, FightsTheMixedArmyWithoutShootingAFlierAndGivesEveryBoltBack) {
    std::vector<Placement> theirs = ArmyOf(std::string(TINDELS_TEST_FIXTURES) + "/battle/MixedArmy.json");
    theirs.push_back(TargetAt({0, 0, -6}));
    // The flier is appended last, so its index in the list is also its index on the spawned side.
    // At z -6 it hovers 8 ahead of the middle ballista, well within alert range.
    const size_t flier = theirs.size() - 1;
    onPlaced = [&] { Side(BattleCamp::AI).at(flier)->inAir = true; };
    std::vector<Placement> mine;
    for (int i = 0; i < 3; ++i) mine.push_back(PlayerAt("B4", {i * 2.5f - 2.5f, 0, -14}, 300, 3000));
    Fight(mine, theirs, 60);
    BaseSoldier* air = Side(BattleCamp::AI).at(flier);
    int bolts = 0;
    for (const auto& d : recorder->damage) {
        EXPECT_NE(d.victim.get(), air);
        bolts += d.type == DamageType::Through;
    }
    // Without this the flier check above would also pass if no bolt had hit anything.
    EXPECT_GT(bolts, 0);
    // The swordsmen reach them: dazed, they stand idle while the melee lasts.
    for (BaseSoldier* b : Side(BattleCamp::PC)) EXPECT_EQ(b->curStateName, "BallistaAI+DazeState");
    // Bolts still in flight when the fight ends need time to land or expire before the pool is
    // checked.
    After(12);
    EXPECT_TRUE(AssetsManager::Instance()->instancedWeapons.empty())
        << AssetsManager::Instance()->instancedWeapons.size() << " bolts still out";
}

TEST_F(Ballista, AKillInTheAttackGivesItsBoltBack) {
    KilledIntoItsAttackGivesItsRoundBack("B4", 8);
}

}  // namespace ballista_test
