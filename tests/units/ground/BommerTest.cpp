/*
 * Runs the bombers G12 and E12 against standing targets and checks when they blast, whom the blast
 * hurts, that an early death prevents it and that their dash does no damage. The tests set hooks,
 * run one fight and read the victims from the recorder.
 */
#include "units/ground/Bommer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ChargeLineBattle.h"

namespace bommer_test {

using meleeline_test::kFrame;
using testsupport::Placement;

class Bommer : public chargeline_test::ChargeLineBattle {
protected:
    // The hooks are cleared first because they capture a loop pass's locals by reference, and
    // those are gone by the next fight.
    void Again() {
        onPlaced = nullptr;
        onFrame = nullptr;
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
    // Three standing targets close together in front of the bomber.
    std::vector<Placement> Huddle() const {
        return {TargetAt({0, 0, -9}), TargetAt({-0.6f, 0, -8.9f}), TargetAt({0.6f, 0, -8.9f})};
    }
    // A set, so a victim hit several times still counts once.
    std::set<BaseSoldier*> Hurt() const {
        std::set<BaseSoldier*> out;
        for (const auto& d : recorder->damage)
            if (d.victim && d.victim->soldierCamp == BattleCamp::AI) out.insert(d.victim.get());
        return out;
    }
};

TEST_F(Bommer, BlastsFromFourteenToNineteenFramesWhateverTheRateThenDies) {
    for (double rate : {1.0, 2.0}) {
        SCOPED_TRACE(rate);
        Window window;
        onFrame = [&](double) { window.Sample(First()); };
        Fight({Mine("G12", {0, 0, -10}, rate)}, Huddle(), 3, kFrame);
        BaseSoldier* b = First();
        ExpectSelfBomb(b, window);
        // A fatal assertion inside the helper only leaves the helper, so the loop has to be
        // stopped here.
        if (HasFatalFailure()) return;
        EXPECT_EQ(Hurt().size(), 1u);  // one blast, the first to enter
        Again();
    }
}

TEST_F(Bommer, AnAreaBombHurtsEveryoneInside) {
    Fight({Mine("E12", {0, 0, -10})}, Huddle(), 3, kFrame);
    EXPECT_EQ(Hurt().size(), 3u);
    EXPECT_TRUE(First()->isDead());
}

TEST_F(Bommer, KilledBeforeTheBlastItNeverBlasts) {
    onFrame = [&](double) {
        BaseSoldier* b = First();
        // Damage is dealt only while it is alive and already in the bomb state, so the kill falls
        // between the start of the bombing and the blast.
        if (!b->isDead() && b->curStateName.ends_with("+BombState"))
            b->onGetDamage(BigNumber(1, 10), DamageType::Remote);
    };
    Fight({Mine("E12", {0, 0, -10})}, Huddle(), 3, kFrame);
    EXPECT_TRUE(First()->isDead());
    EXPECT_TRUE(Hurt().empty());
}

TEST_F(Bommer, ItsDashHurtsNobody) {
    std::vector<Placement> way = {TargetAt({0, 0, -7}), TargetAt({0, 0, -5}), TargetAt({0, 0, 60})};
    const Run run = DashOf("G12", {0, 0, 0}, 1.2f, -1, way, 1.3);
    ASSERT_GT(run.ended, 0);
    EXPECT_GT(run.to.z - run.from.z, 5);  // through both
    // Damage after the run is allowed, since the bomber may still blast then.
    for (const auto& d : recorder->damage) EXPECT_GT(d.time, run.ended) << "hurt during the dash";
    bool dashClip = false;
    for (const auto& t : recorder->triggers) dashClip = dashClip || t.name == "any2dash";
    EXPECT_TRUE(dashClip);
}

}  // namespace bommer_test
