#include "units/ground/Octopus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossBattle.h"
#include "BuildPaths.h"
#include "battle/BattleManager.h"
#include "battle/HostWeapon.h"
#include "engine/core/Time.h"

namespace octopus_test {

using boss_test::kFrame;

class Octopus : public boss_test::BossBattle {
protected:
    ::Octopus* Beast() { return static_cast<::Octopus*>(Boss()); }
    // The summoned bombers: the enemy side's living registered soldiers that are not the octopus.
    std::vector<BaseSoldier*> Summoned() {
        std::vector<BaseSoldier*> out;
        for (BaseSoldier* s : seen)
            if (s != Beast()) out.push_back(s);
        return out;
    }
    // Collects every soldier the enemy side registers while the battle runs.
    void WatchEnemies(std::function<void()> also = nullptr) {
        onFrame = [this, also](double) {
            BattleManager::Instance()->GetHostilitySoldiers(BattleCamp::PC).ForEach([&](BaseSoldier* s) {
                if (std::find(seen.begin(), seen.end(), s) == seen.end()) seen.push_back(s);
            });
            if (also) also();
        };
    }
    std::vector<BaseSoldier*> seen;
};

TEST_F(Octopus, AWaveAfterTwentySecondsBringsOneScaledBomberPerPointThatTheBattleWaitsFor) {
    double killedAt = -1;
    onPlaced = [&] { Beast()->sumBombCDTimer = 20; };
    WatchEnemies([&] {
        // Once the wave stands, the octopus falls: its bombers fight on alone.
        if (killedAt < 0 && Summoned().size() == 3) {
            killedAt = engine::Time::time();
            Beast()->onGetDamage(BigNumber(1e12), DamageType::Real);
        }
    });
    const auto result = Fight(ArmyOf(std::string(TINDELS_TEST_FIXTURES) + "/battle/MixedArmy.json"),
                              {BossAt("Z6_1", {0, 0, 2}, 1, 50, 1000)}, 30, kFrame);
    const auto decisions = Entries(Beast(), {"+MarchState", "+DecideState", "+SummonBommer", "+TargetState"});
    ASSERT_GE(decisions.size(), 3u);
    EXPECT_EQ(decisions[0].state, "+MarchState");
    EXPECT_EQ(decisions[1].state, "+DecideState");
    EXPECT_EQ(decisions[2].state, "+SummonBommer");
    const std::vector<BaseSoldier*> wave = Summoned();
    ASSERT_EQ(wave.size(), 3u);
    ASSERT_GT(killedAt, 0);
    for (size_t i = 0; i < wave.size(); ++i) {
        SCOPED_TRACE(i);
        BaseSoldier* b = wave[i];
        EXPECT_EQ(b->soldierType, SoldierType::Z6_b);
        EXPECT_EQ(b->soldierCamp, BattleCamp::AI);
        EXPECT_EQ(b->transform()->parent(), Beast()->transform()->parent());
        EXPECT_NEAR(b->soldierProperty->Health.ToDouble(), 200, 1e-3);
        EXPECT_NEAR(b->soldierProperty->Attack.ToDouble(), 100, 1e-3);
        // Placed at its point (the pool's reset leaves it idle), it chooses at once instead of
        // marching, and blows up.
        std::string first;
        for (const auto& sw : recorder->SwitchesOf(b))
            if (first.empty() && !sw.state.ends_with("+IdleState")) first = sw.state;
        EXPECT_TRUE(first.ends_with("+TargetState")) << first;
        EXPECT_GE(recorder->FirstSwitch(b, "+BombState"), 0);
        EXPECT_TRUE(b->isDead());
    }
    // The battle went on after the octopus fell, until its bombers were gone.
    EXPECT_GT(result.battleSeconds, killedAt + 0.5);
}

TEST_F(Octopus, ItsTimerRunsFromTheResetSoOnlyAWaitedTimerSummonsAtTheFirstDecision) {
    for (const float waited : {19.5f, 20.0f}) {
        SCOPED_TRACE(waited);
        onPlaced = [&] { Beast()->sumBombCDTimer = waited; };
        Fight({TargetAt({0, 0, -3})}, {BossAt("Z6_1", {0, 0, 0})}, 0.5, kFrame);
        const auto after = Entries(Beast(), {"+SummonBommer", "+TargetState"});
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after[0].state, waited >= 20 ? "+SummonBommer" : "+TargetState");
        Again();
    }
    // A reset starts the count again.
    ::Octopus* o =
        static_cast<::Octopus*>(AssetsManager::Instance()->ApplyNewSoldier(SoldierAssetType::Enemy, "Z6_1"));
    ASSERT_NE(o, nullptr);
    o->sumBombCDTimer = 30;
    o->Reset();
    EXPECT_FALSE(o->CanSumBommer());
}

TEST_F(Octopus, StabsSixtyFiveFramesWithItsWeaponFromFortySixToFiftyTwoThenDecides) {
    std::vector<double> on, off;
    bool was = false;
    onFrame = [&](double) {
        HostWeapon* w = Beast()->weapon.get();
        const bool now = w->weaponCollider()->enabled();
        if (now != was) (now ? on : off).push_back(engine::Time::time());
        was = now;
    };
    Fight({TargetAt({0, 0, -2.7f})}, {BossAt("Z6_1", {0, 0, 0})}, 6, kFrame);
    const double stab = recorder->FirstSwitch(Beast(), "+AttackState");
    ASSERT_GE(stab, 0);
    const double cd = recorder->FirstSwitch(Beast(), "+AttackCDState", stab);
    ExpectLength(cd - stab, 65.0 / 30);
    ASSERT_FALSE(on.empty());
    ASSERT_FALSE(off.empty());
    EXPECT_NEAR(on[0] - stab, 46.0 / 30, 2 * kFrame);
    EXPECT_NEAR(off[0] - stab, 52.0 / 30, 2 * kFrame);
    // The cool-down (AttackCD 2 s) ends in a decision, whatever the target.
    EXPECT_NEAR(recorder->FirstSwitch(Beast(), "+DecideState", cd) - cd, 2, 2 * kFrame);
    ASSERT_FALSE(recorder->damage.empty());
    EXPECT_GE(recorder->damage[0].time - stab, 46.0 / 30 - kFrame);
    EXPECT_LE(recorder->damage[0].time - stab, 52.0 / 30 + kFrame);
}

TEST_F(Octopus, AWaveWaitsForTheNextDecisionAndNeverCutsAStabOrAChase) {
    struct Case {
        const char* readyIn;  ///< the state in which the timer is made to have run
        float targetAt;       ///< how far ahead the only target stands
    };
    for (const Case c : {Case{"+AttackState", 2.7f}, Case{"+ChaseState", 9}}) {
        SCOPED_TRACE(c.readyIn);
        double readyAt = -1;
        onFrame = [&](double) {
            if (readyAt < 0 && Beast()->curStateName.ends_with(c.readyIn)) {
                readyAt = engine::Time::time();
                Beast()->sumBombCDTimer = Beast()->sumCD;
            }
        };
        Fight({TargetAt({0, 0, -c.targetAt})}, {BossAt("Z6_1", {0, 0, 0})}, 12, kFrame);
        ASSERT_GT(readyAt, 0);
        const double summon = recorder->FirstSwitch(Beast(), "+SummonBommer", readyAt);
        ASSERT_GT(summon, 0);
        // The stab ran whole and its cool-down too; the chase ended in a stab first.
        const double stab = recorder->FirstSwitch(Beast(), "+AttackState",
                                                  c.readyIn == std::string("+ChaseState") ? readyAt : 0);
        const double cd = recorder->FirstSwitch(Beast(), "+AttackCDState", stab);
        ExpectLength(cd - stab, 65.0 / 30);
        EXPECT_GT(summon, cd + 2 - 2 * kFrame);
        EXPECT_NEAR(recorder->FirstSwitch(Beast(), "+DecideState", cd), summon - kFrame, kFrame + 1e-6);
        Again();
    }
}

TEST_F(Octopus, AHiddenHostileCountsOnlyOnceRevealed) {
    for (const bool revealed : {false, true}) {
        SCOPED_TRACE(revealed);
        // A hidden one close by, a visible one beyond the alert distance (10).
        onPlaced = [&] {
            BaseSoldier* hidden = Side(BattleCamp::PC).at(0);
            hidden->isInvisable = true;
            if (revealed) hidden->ISeeYou();
        };
        Fight({TargetAt({0, 0, -4}), TargetAt({0, 0, -20})}, {BossAt("Z6_1", {0, 0, 0})}, 4, kFrame);
        const double marched = recorder->FirstSwitch(Beast(), "+MarchState");
        const double decided = recorder->FirstSwitch(Beast(), "+DecideState", marched);
        // Unseen, it does not alert: the march runs to its point.
        if (revealed)
            EXPECT_LE(decided - marched, 2 * kFrame);
        else
            EXPECT_GT(decided - marched, 2.5);
        ASSERT_NE(Beast()->curTarget.get(), nullptr);
        EXPECT_EQ(Beast()->curTarget.get(), Side(BattleCamp::PC).at(revealed ? 0 : 1));
        Again();
    }
}

}  // namespace octopus_test
