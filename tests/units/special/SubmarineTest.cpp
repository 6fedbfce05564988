/*
 * Checks a G62 submarine in sea battles: which foe it takes first, when and where its torpedo
 * goes, how its skill move ends, and what death and Reset leave behind. Each battle is set up
 * through the hooks and run by FirstChoice or Fly; timings are then read from the recorder as
 * differences between state switches, and the final poses from the units themselves.
 */
#include "units/special/Submarine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeaBattle.h"
#include "battle/BattleHelper.h"

namespace submarine_test {

using sea_test::kFrame;
using testsupport::Placement;

class Submarine : public sea_test::SeaBattle {};

TEST_F(Submarine, ChoosesARevealedHiddenOneInRangeThenAnyInRangeThenTheNearestNeverAFlier) {
    struct Case {
        const char* what;
        // The chosen number indexes this list. In a Foe the first flag marks a hidden one and the
        // second a flier.
        std::vector<Foe> foes;
        int chosen;
    };
    const std::vector<Case> cases = {
        {"revealed hidden before a nearer plain one", {{{0, 0, -7}}, {{0, 0, -5}, true}}, 1},
        {"an unrevealed hidden one is skipped", {{{0, 0, -2}, true}, {{0, 0, 0}}}, 1},
        {"nothing in range: the nearest anywhere", {{{0, 0, 14}}, {{0, 0, 8}}}, 1},
        {"a flier in range is skipped", {{{0, 0, -7}, false, true}, {{0, 0, 0}}}, 1},
        {"a nearer flier out of range is skipped", {{{0, 0, 8}, false, true}, {{0, 0, 12}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FirstChoice("G62", c.foes), c.chosen);
        Again();
    }
}

TEST_F(Submarine, AtRateTwoItShootsAt13FramesEndsAt44AndAimsAtTheTargetAtTheLaunchHeight) {
    Fly({Mine("G62", {0, 0, -10}, 2)}, {TargetAt({1, 0, -4})}, 3, kFrame);
    auto* sub = static_cast<::Submarine*>(First());
    // The attack that ran to its end: a switch made while entering the chase is entered again
    // from the chase's next frame.
    const double cd = recorder->FirstSwitch(sub, "+AttackCDState");
    double attack = -1;
    // Keeps the last attack entered before the cool-down; the first one recorded may be an attempt
    // that was cut short.
    for (const auto& sw : recorder->SwitchesOf(sub))
        if (sw.time < cd && sw.state.ends_with("+AttackState")) attack = sw.time;
    ASSERT_GT(attack, 0);
    // 44 / 30 / 2 = 0.733 s from the attack to the cool-down.
    ExpectSequenceLength(cd - attack, 44.0 / 30 / 2);
    const double next = recorder->FirstSwitch(sub, "+TargetState", cd);
    EXPECT_NEAR(next - cd, 2.0 / 2, 1.5 * kFrame) << "AttackCD ÷ the rate";
    const testsupport::BattleRecorder::Weapon* shot = nullptr;
    // Keeps the first torpedo only, as later ones belong to later attacks.
    for (const auto& w : recorder->weapons)
        if (!shot && w.name == "Torpedo") shot = &w;
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->time - attack, 13.0 / 30 / 2, 1.5 * kFrame);
    const engine::Vector3 fire = sub->firePosition->position();
    const engine::Vector3 target = Side(BattleCamp::AI)[0]->transform()->position();
    EXPECT_NEAR(shot->from.y, fire.y, 1e-4f);
    EXPECT_NEAR(shot->to.x, target.x, 1e-3f);
    EXPECT_NEAR(shot->to.y, fire.y, 1e-4f) << "at the launch height, not the target's";
    EXPECT_NEAR(shot->to.z, target.z, 1e-3f);
    // The flight time comes from the full distance between the two bodies, not from the firing
    // point, at 10 a second.
    EXPECT_NEAR(shot->flyTime, (target - sub->transform()->position()).magnitude() / 10, 1e-3f);
    EXPECT_GT(Taken(Side(BattleCamp::AI)[0]), 0);
}

// Sent off, it neither notices nor attacks on the way and stops within the row's 1 on the ground.
TEST_F(Submarine, TheSkillMoveRunsToThePointWithoutAttackingAndStopsWithinItsDistance) {
    // The point is 5 up while the submarine starts at height 0, so arrival is measured with
    // DistanceInArea and not with the full distance.
    const engine::Vector3 point(6, 5, -10);
    std::vector<flier_test::FlierBattle::At> track;
    onFrame = [&](double t) {
        // The order is repeated each frame until the move state is on record, and not afterwards.
        if (t > 0.2 && recorder->FirstSwitch(First(), "+MoveToState") < 0) First()->onUseSkill(point);
    };
    TrackFirst(track);
    Fly({Mine("G62", {0, 0, -10})}, {TargetAt({0, 0, -5})}, 6, kFrame);
    BaseSoldier* sub = First();
    const double sent = recorder->FirstSwitch(sub, "+MoveToState");
    ASSERT_GT(sent, 0);
    const double arrived = recorder->FirstSwitch(sub, "+TargetState", sent);
    ASSERT_GT(arrived, sent);
    // Both bounds are strict, leaving out the switch into the move and the one that ends it;
    // anything between would be an interruption.
    for (const auto& s : recorder->SwitchesOf(sub))
        EXPECT_FALSE(s.time > sent && s.time < arrived) << s.state;
    // The extra frame lets through a torpedo launched around the moment of the order.
    for (const auto& w : recorder->weapons)
        EXPECT_FALSE(w.name == "Torpedo" && w.time > sent + kFrame && w.time < arrived);
    const auto* end = AtTime(track, arrived);
    ASSERT_NE(end, nullptr);
    EXPECT_LT(BattleHelper::DistanceInArea(end->root, point), 1);
    EXPECT_GT(BattleHelper::DistanceInArea(end->root, point), 0.5f) << "stopped by the row's 1, not 0.5";
}

TEST_F(Submarine, EveryDeathEndsInTheDeathStateAndAResetClearsItsMark) {
    onFrame = [&](double t) {
        // The check for death keeps the hook from striking again once the submarine has died.
        if (t > 0.3 && !First()->isDead()) First()->onGetDamage(BigNumber(1, 9), DamageType::Explosion);
    };
    Fly({Mine("G62", {0, 0, -10})}, {TargetAt({0, 0, 20})}, 1, kFrame);
    BaseSoldier* sub = First();
    ASSERT_TRUE(sub->isDead());
    EXPECT_TRUE(sub->curStateName.ends_with("+DeadState"));
    // Marks the dead submarine as seen, so that Reset has something to clear.
    sub->ISeeYou();
    sub->Reset();
    EXPECT_FALSE(sub->invisableStatus());
}

}  // namespace submarine_test
