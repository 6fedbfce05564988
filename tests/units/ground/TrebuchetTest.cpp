/*
 * Runs short battles with one C41 at z = -10 against standing targets and checks how it aims, how
 * it picks a target and what it leaves behind when killed. A test puts its settings in the
 * `onPlaced` or `onFrame` hook before it calls `Fight`, then reads the results from the units and
 * the recorded rounds. The tests that fight more than once reset the battle holders and set up the
 * standing target again between fights.
 */
#include "units/ground/Trebuchet.h"

#include <gtest/gtest.h>

#include "SiegeLineBattle.h"

namespace trebuchet_test {

using siegeline_test::kFrame;

class Trebuchet : public siegeline_test::SiegeLineBattle {
protected:
    ::Trebuchet* Engine() { return static_cast<::Trebuchet*>(First()); }
};

TEST_F(Trebuchet, AimsExDistanceOfTheOffsetBeyondTheTargetAtItsHeight) {
    struct Case {
        float ex;
        float ahead;  ///< of the aim point from the unit
    };
    // The point handed to `AimBeyond` is 10 ahead, so an offset of 0.2 gives 10 * 1.2 = 12 and an
    // offset of 0 leaves the point where it is.
    for (const Case c : {Case{0.2f, 12}, Case{0, 10}}) {
        SCOPED_TRACE(c.ex);
        onPlaced = [&] { Engine()->ExDistance = c.ex; };
        Fight({Mine("C41", {0, 0, -10})}, {TargetAt({0, 0, 0})}, 2, kFrame);
        ::Trebuchet* t = Engine();
        const engine::Vector3 at = t->transform()->position();
        const engine::Vector3 aim = t->AimBeyond({at.x, 0.5f, at.z + 10});
        EXPECT_NEAR(aim.z - at.z, c.ahead, 1e-4f);
        EXPECT_NEAR(aim.x, at.x, 1e-4f);
        EXPECT_FLOAT_EQ(aim.y, 0.5f);
        // The stone's flight: the distance to the aim point over shootSpeed.
        const auto stones = Rounds("Cannonball");
        ASSERT_FALSE(stones.empty());
        const float speed = t->GetProperty<TrebuchetProperty>()->shootSpeed;
        const engine::Vector3 target = Side(BattleCamp::AI).at(0)->transform()->position();
        EXPECT_NEAR(stones[0].flyTime, (t->AimBeyond(target) - at).magnitude() / speed, 1e-3f);
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
}

TEST_F(Trebuchet, TakesTheNearestGroundHostileOutsideMinAttackDistanceWhenAsked) {
    for (const bool outside : {true, false}) {
        SCOPED_TRACE(outside);
        BaseSoldier* chosen = nullptr;
        onFrame = [&](double t) {
            if (t > 0) return;
            ::Trebuchet* e = Engine();
            e->targetOutMinRange = outside;
            e->GetProperty<TrebuchetProperty>()->minAttackDistance = 2;
            chosen = e->onSelectTarget();
        };
        // The hostiles stand 1 and 6 away and the minimum distance is 2: asking for one outside it
        // skips the first and takes index 1, otherwise the nearest, index 0, is chosen.
        Fight({Mine("C41", {0, 0, -10})}, {TargetAt({0, 0, -9}), TargetAt({0, 0, -4})}, 0.02, kFrame);
        EXPECT_EQ(chosen, Side(BattleCamp::AI).at(outside ? 1 : 0));
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
}

TEST_F(Trebuchet, ChoosesAgainAtTheEndOfEachCoolDown) {
    // A nearer hostile arrives during the first cool-down.
    double cd = -1;
    onFrame = [&](double t) {
        if (cd < 0 && Engine()->curStateName.ends_with("+AttackCDState")) {
            cd = t;
            Side(BattleCamp::AI).at(1)->transform()->position({0, 0, 0});
        }
    };
    // The targets start 16 and 50 away. The hook brings the second to 10 away, so it is the nearer
    // one at the next choice.
    Fight({Mine("C41", {0, 0, -10})}, {TargetAt({0, 0, 6}), TargetAt({0, 0, 40})}, 8, kFrame);
    ASSERT_GE(cd, 0);
    EXPECT_EQ(Engine()->curTarget.get(), Side(BattleCamp::AI).at(1));
}

TEST_F(Trebuchet, AKillInTheAttackGivesItsStoneBackAndLeavesNothingOnItsFirePoint) {
    KilledIntoItsAttackGivesItsRoundBack("C41", 10);
    EXPECT_EQ(Engine()->FirePostion->childCount(), 0);
    EXPECT_FALSE(Engine()->HaveBullet());
}

}  // namespace trebuchet_test
