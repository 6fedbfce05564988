/*
 * Puts the launcher fielded as F41 through short simulated battles and checks what the recorder
 * kept of them: state switches, rounds taken and damage done. Hooks go in before Fight is called,
 * because they are what acts during the battle, and the records are read once it has returned. A
 * flier here is a standing target whose inAir flag is raised in onPlaced. Several tests end by
 * letting time run on and then expecting AssetsManager to hold no weapon out, which ties firing to
 * the return of rounds to their pool.
 */
#include "units/ground/ADM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "SiegeLineBattle.h"
#include "battle/BattleHelper.h"
#include "engine/base/Debug.h"

namespace adm_test {

using siegeline_test::kFrame;
using testsupport::Placement;

// The fixture has the same name as the unit, so inside this namespace the unit must be written
// ::ADM; a plain ADM means the fixture.
class ADM : public siegeline_test::SiegeLineBattle {
protected:
    ::ADM* Launcher() { return static_cast<::ADM*>(First()); }
    // The enemy side's standing targets at these indices fly from the start.
    void InAir(std::vector<size_t> which) {
        // The indices are copied into the hook because it runs later, inside Fight. This replaces
        // any earlier onPlaced, so a test that needs more set-up has to wrap it.
        onPlaced = [this, which] {
            for (size_t i : which) Side(BattleCamp::AI).at(i)->inAir = true;
        };
    }
};

TEST_F(ADM, ThreeLaunchPointsSendThreeHomingMissilesAtOneFlierAQuarterSecondIntoTheAttack) {
    InAir({0});
    double began = -1;
    bool placedHidden = true, loadedSeen = false;
    onFrame = [&](double) {
        ::ADM* adm = Launcher();
        // Latched on the first frame that finds an attack, so the quarter second below is measured
        // from one fixed moment.
        if (began < 0) began = FirstAttack(adm);
        if (began < 0 || engine::Time::time() - began >= 0.25) return;
        for (size_t i = 0; i < adm->curBullet.size(); ++i) {
            StraightWeapon* m = adm->curBullet[i].get();
            if (!m) continue;
            loadedSeen = true;
            engine::Transform* point = adm->FirePostions.at(i).get();
            // Once false this stays false, so a single bad frame fails the test. With no round
            // loaded it would stay true, which is why loadedSeen is checked as well.
            placedHidden = placedHidden && m->transform()->parent() != point &&
                           (m->transform()->position() - point->position()).magnitude() < 1e-4f &&
                           m->transform()->localScale().sqrMagnitude() == 0 && !m->flight.isFly;
        }
    };
    Fight({Mine("F41", {0, 0, -10})}, {TargetAt({0, 0, 0})}, 3, kFrame);
    ::ADM* adm = Launcher();
    BaseSoldier* flier = Side(BattleCamp::AI).at(0);
    ASSERT_GE(began, 0);
    EXPECT_TRUE(loadedSeen);
    EXPECT_TRUE(placedHidden) << "at its launch point, not attached, hidden, waiting";
    const auto missiles = Rounds("AirMissile", began);
    ASSERT_GE(missiles.size(), 3u);
    const float speed = adm->GetProperty<ADMProperty>()->shootSpeed;
    for (size_t i = 0; i < 3; ++i) {
        // A round is recorded when it is loaded, not when it leaves, so its time matches the start
        // of the attack and not the launch 0.25 s later.
        EXPECT_NEAR(missiles[i].time - began, 0, 1.5 * kFrame) << i;
        EXPECT_EQ(missiles[i].homing.get(), flier) << i;
        EXPECT_FLOAT_EQ(missiles[i].speed, speed) << i;
    }
    const double cd = recorder->FirstSwitch(adm, "+AttackCDState", began);
    // Rounds from the attack on, less those from the cool-down on, leaves the ones taken during
    // the first attack.
    EXPECT_EQ(Rounds("AirMissile", began).size() - Rounds("AirMissile", cd).size(), 3u) << "one salvo";
    // They fly 10 at `speed` and burst on the flier.
    const auto bursts = Rounds("AirBurst", began);
    ASSERT_GE(bursts.size(), 3u);
    // The wait of 0.25 s plus the flight over 10 units: a speed of 20, for example, would put the
    // burst 0.75 s after the attack began.
    EXPECT_NEAR(bursts[0].time - (began + 0.25), 10 / speed, 0.15);
    bool hurt = false;
    for (const auto& d : recorder->damage) hurt = hurt || d.victim.get() == flier;
    EXPECT_TRUE(hurt);
}

TEST_F(ADM, TakesTheNearestFlierAtAnyDistanceAndIdlesBesideGroundHostiles) {
    // A ground hostile 2 ahead; fliers 30 and (a tie) about 24.3 away, beyond AlertDistance (18).
    const std::vector<Placement> theirs = {TargetAt({0, 0, -8}), TargetAt({0, 0, 20}), TargetAt({4, 0, 14}),
                                           TargetAt({-4, 0, 14})};
    for (const bool fliers : {true, false}) {
        SCOPED_TRACE(fliers);
        if (fliers) InAir({1, 2, 3});
        BaseSoldier* chosen = nullptr;
        onFrame = [&](double t) {
            if (t == 0) chosen = Launcher()->onSelectTarget();
        };
        Fight({Mine("F41", {0, 0, -10})}, theirs, 2, kFrame);
        if (fliers) {
            // From (0, 0, -10) the fliers at x = 4 and x = -4 are both sqrt(16 + 576), about 24.3,
            // away, and the one at index 1 is 30 away. The tie goes to the lower index, so the
            // order of the list matters.
            EXPECT_EQ(chosen, Side(BattleCamp::AI).at(2));
        } else {
            EXPECT_EQ(chosen, nullptr);
            EXPECT_EQ(Launcher()->curStateName, "ADMAI+IdleState");
            EXPECT_TRUE(Rounds("AirMissile").empty());
        }
        Again();
    }
}

TEST_F(ADM, TheVolleyFliesStraightToThePointAtFireHeightOverTheFlatDistance) {
    const engine::Vector3 chosen{6, 0, -2};
    double used = -1;
    onFrame = [&](double t) {
        if (t >= 0.3 && used < 0) {
            used = t;
            Launcher()->onUseSkill(chosen);
        }
    };
    // The one hostile stands on the ground, so no ordinary attack adds missiles to the three
    // counted below.
    Fight({Mine("F41", {0, 0, -10})}, {TargetAt({0, 0, 40})}, 3, kFrame);
    ::ADM* adm = Launcher();
    const double begin = recorder->FirstSwitch(adm, "+VolleyState");
    ASSERT_GE(begin, 0);
    // Read after the fight, so the checks hold only if the launcher has not moved since the
    // volley. From its starting place the point is (6, 0, 8) away: a bearing of (0.6, 0, 0.8) and
    // a flat distance of 10.
    const engine::Vector3 at = adm->transform()->position();
    const engine::Vector3 facing = adm->transform()->forward();
    const engine::Vector3 bearing = engine::Vector3(chosen.x - at.x, 0, chosen.z - at.z).normalized();
    EXPECT_NEAR(facing.y, 0, 1e-4f) << "faces the point on the ground plane";
    EXPECT_NEAR(facing.x, bearing.x, 1e-3f);
    EXPECT_NEAR(facing.z, bearing.z, 1e-3f);
    const auto missiles = Rounds("AirMissile", begin);
    ASSERT_EQ(missiles.size(), 3u);
    const float speed = adm->GetProperty<ADMProperty>()->shootSpeed;
    for (const auto& m : missiles) {
        EXPECT_EQ(m.homing.get(), nullptr);
        EXPECT_NEAR((m.to - engine::Vector3(chosen.x, adm->FireHeight, chosen.z)).magnitude(), 0, 1e-4f);
        EXPECT_NEAR(m.flyTime, BattleHelper::DistanceInArea(at, chosen) / speed, 1e-4f);
    }
    ExpectSequenceLength(recorder->FirstSwitch(adm, "+AttackCDState", begin) - begin, 1);
    After(2);
    EXPECT_TRUE(AssetsManager::Instance()->instancedWeapons.empty());
}

TEST_F(ADM, AKillInTheAttackGivesItsMissilesBack) {
    InAir({0});
    KilledIntoItsAttackGivesItsRoundBack("F41", 8);
    // Three records prove that the launcher had loaded before it died, so the HaveBullet check
    // below cannot pass merely because nothing was taken.
    EXPECT_EQ(Rounds("AirMissile").size(), 3u);
    EXPECT_FALSE(Launcher()->HaveBullet());
}

TEST_F(ADM, WithoutAShootSpeedItLoadsButNeverFiresAndSaysSoOnce) {
    InAir({0});
    // The capture copies the hook set by InAir before the assignment replaces it. Calling onPlaced
    // by name inside the new hook would call itself without end.
    onPlaced = [&, flies = onPlaced] {
        flies();
        Launcher()->GetProperty<ADMProperty>()->shootSpeed = 0;
    };
    Fight({Mine("F41", {0, 0, -10})}, {TargetAt({0, 0, 0})}, 8, kFrame);
    ::ADM* adm = Launcher();
    // The inner search finds the first cool-down, and the tiny offset starts the outer one just
    // after it. FirstSwitch gives a negative time when there is no such switch.
    EXPECT_GE(recorder->FirstSwitch(adm, "+AttackState", recorder->FirstSwitch(adm, "+AttackCDState") + 1e-6),
              0)
        << "a second attack";
    EXPECT_FALSE(Rounds("AirMissile").empty());
    // A flight time of 0 marks a round that was loaded but never launched.
    for (const auto& w : recorder->weapons) EXPECT_EQ(w.flyTime, 0) << w.name << " left";
    EXPECT_TRUE(Rounds("AirBurst").empty());
    EXPECT_TRUE(adm->shotRefusedLogged);
    EXPECT_TRUE(engine::Debug::CaptureContains("shootSpeed 0.000000 is not above 0"));
    After(1);
    EXPECT_TRUE(AssetsManager::Instance()->instancedWeapons.empty());
}

// Rocket launchers and ADMs against the mixed reference army with two aircraft behind it: the
// launchers win, and once the last rounds are down every one is back in its pool.
TEST_F(ADM, SalvoLaunchersAgainstTheMixedArmyWithAircraftGiveEveryRoundBack) {
    std::vector<Placement> theirs = ArmyOf(std::string(TINDELS_TEST_FIXTURES) + "/battle/MixedArmy.json");
    theirs.push_back(EnemyAt("F31", {-3, 0, 8}, 5, 300));
    theirs.push_back(EnemyAt("F31", {3, 0, 8}, 5, 300));
    std::vector<Placement> mine = {
        PlayerAt("D42", {-3, 0, -14}, 150, 3000), PlayerAt("F42", {3, 0, -14}, 150, 3000),
        PlayerAt("F41", {-1, 0, -15}, 60, 3000),  PlayerAt("F41", {1, 0, -15}, 60, 3000),
        PlayerAt("F42", {-5, 0, -16}, 150, 3000), PlayerAt("D42", {5, 0, -16}, 150, 3000)};
    // Runs parallel to mine: slot i keeps the first target that soldier i was seen with.
    std::vector<BaseSoldier*> firstTargets(mine.size(), nullptr);
    onFrame = [&](double) {
        std::vector<BaseSoldier*> side = Side(BattleCamp::PC);
        for (size_t i = 0; i < firstTargets.size(); ++i)
            if (!firstTargets[i] && side[i]->curTarget) firstTargets[i] = side[i]->curTarget.get();
    };
    const auto result = Fight(mine, theirs, 60, 1.0 / 30.0, 7);
    EXPECT_GT(result.frames, 0);
    EXPECT_EQ(result.winner, "PC");
    for (size_t i = 0; i < firstTargets.size(); ++i) {
        ASSERT_NE(firstTargets[i], nullptr) << i;
        // Slots 2 and 3 are the two F41s in mine, which must pick aircraft while the others pick
        // ground units. Reordering that list means changing these indices.
        EXPECT_EQ(firstTargets[i]->inAir, i == 2 || i == 3) << i;
    }
    bool fliersHurt = false, groundHurt = false;
    for (const auto& d : recorder->damage) {
        if (!d.victim || d.victim->soldierCamp != BattleCamp::AI) continue;
        (d.victim->inAir ? fliersHurt : groundHurt) = true;
    }
    EXPECT_TRUE(fliersHurt);
    EXPECT_TRUE(groundHurt);
    EXPECT_FALSE(Rounds("SalvoRocket").empty());
    EXPECT_FALSE(Rounds("AirMissile").empty());
    After(12);
    EXPECT_TRUE(AssetsManager::Instance()->instancedWeapons.empty())
        << AssetsManager::Instance()->instancedWeapons.size() << " rounds still out";
}

}  // namespace adm_test
