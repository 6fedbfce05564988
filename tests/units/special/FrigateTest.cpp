#include "units/special/Frigate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeaBattle.h"

namespace frigate_test {

using testsupport::Placement;

// Frames of 1/32 s add up exactly, so a burst due in the attack's last frame is due in it.
constexpr double kExactFrame = 1.0 / 32;

class Frigate : public sea_test::SeaBattle {
protected:
    struct Attack {
        double length = -1;    ///< from the attack's entry to its cool-down
        double coolDown = -1;  ///< from the cool-down to the next choice
        int bursts = 0;        ///< anti-air blasts handed out during the attack
        int lastFrame = 0;     ///< of them in the frame that ended it
    };
    // The first attack of a frigate on a target 6 ahead (a flier or not), the rage used at once
    // when `rage`, shootAirSpeed set before the start.
    Attack FirstAttack(bool flier, bool rage, float shootAirSpeed = 4) {
        bool used = false;
        onPlaced = [&] {
            First()->GetProperty<FrigateProperty>()->shootAirSpeed = shootAirSpeed;
            Side(BattleCamp::AI)[0]->inAir = flier;
        };
        onFrame = [&](double) {
            if (rage && !used) {
                First()->onUseSkill(First()->transform()->position());
                used = true;
            }
        };
        Fly({Mine("G61", {0, 0, -10})}, {TargetAt({0, 0, -4})}, 4, kExactFrame);
        BaseSoldier* f = First();
        const std::string state = flier ? "+AttackAirState" : "+AttackState";
        // The attack that ran to its end: a switch made while entering the chase is entered again
        // from the chase's next frame.
        const double cd = recorder->FirstSwitch(f, "+AttackCDState");
        Attack a;
        double began = -1;
        for (const auto& sw : recorder->SwitchesOf(f))
            if (sw.time < cd && sw.state.ends_with(state)) began = sw.time;
        if (began < 0 || cd < 0) return a;
        a.length = cd - began;
        a.coolDown = recorder->FirstSwitch(f, "+TargetState", cd) - cd;
        a.bursts = Handed("AirFlak", began + 1e-9, cd);
        a.lastFrame = Handed("AirFlak", cd, cd);
        return a;
    }
};

TEST_F(Frigate, ChoosesFliersTooARevealedHiddenOneInRangeFirst) {
    struct Case {
        const char* what;
        std::vector<Foe> foes;
        int chosen;
    };
    const std::vector<Case> cases = {
        {"a flier in range", {{{0, 0, -7}, false, true}, {{0, 0, 0}}}, 0},
        {"revealed hidden before a nearer plain one", {{{0, 0, -7}}, {{0, 0, -4}, true}}, 1},
        {"an unrevealed hidden one is skipped", {{{0, 0, 0}, true}, {{0, 0, 1}}}, 1},
        {"nothing in range: the nearest anywhere, a flier", {{{0, 0, 14}}, {{0, 0, 8}, false, true}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FirstChoice("G61", c.foes), c.chosen);
        Again();
    }
}

// Four bursts a second fill the one-second attack, the last in its last frame; above the frame
// rate one burst comes each frame. Each burst carries Attack × shootAirAtkRate.
TEST_F(Frigate, TheAntiAirAttackSetsOffItsBurstsAtMostOneAFrame) {
    struct Case {
        float shootAirSpeed;
        int bursts;
        int lastFrame;
    };
    for (const Case& c : std::vector<Case>{{4, 4, 1}, {64, 32, 1}, {2, 2, 1}}) {
        SCOPED_TRACE(c.shootAirSpeed);
        const Attack a = FirstAttack(true, false, c.shootAirSpeed);
        EXPECT_NEAR(a.length, 1, 1e-6);
        EXPECT_EQ(a.bursts, c.bursts);
        EXPECT_EQ(a.lastFrame, c.lastFrame);
        for (const auto& d : recorder->damage)
            if (d.victim == Side(BattleCamp::AI)[0]) {
                EXPECT_DOUBLE_EQ(d.amount, 10 * 0.5);
            }
        Again();
    }
}

// The rage (factor 2) halves the surface attack and the cool-down; the anti-air attack keeps its
// length and its bursts.
TEST_F(Frigate, TheRageShortensTheSurfaceAttackAndTheCoolDownOnly) {
    const Attack surface = FirstAttack(false, true);
    // The timeline ends in the frame that reaches it; the next frame switches.
    EXPECT_GE(surface.length, 44.0 / 30 / 2);
    EXPECT_LE(surface.length, 44.0 / 30 / 2 + 2 * kExactFrame);
    EXPECT_NEAR(surface.coolDown, 2.0 / 2, 1.5 * kExactFrame);
    Again();
    const Attack air = FirstAttack(true, true);
    EXPECT_NEAR(air.length, 1, 1e-6);
    EXPECT_EQ(air.bursts, 4);
    EXPECT_NEAR(air.coolDown, 2.0 / 2, 1.5 * kExactFrame);
}

TEST_F(Frigate, ALostAirTargetEndsTheBurstAtOnceAndItsBarrelsTrackTheTarget) {
    double killedAt = -1;
    bool cleared = false;
    onPlaced = [&] { Side(BattleCamp::AI)[0]->inAir = true; };
    onFrame = [&](double) {
        auto* f = static_cast<::Frigate*>(First());
        BaseSoldier* target = Side(BattleCamp::AI)[0];
        const double now = engine::Time::time();
        if (killedAt > 0 && !cleared && now >= killedAt + 2 * kExactFrame - 1e-9) {
            cleared = true;
            EXPECT_EQ(f->curTarget.get(), nullptr);
        }
        if (killedAt > 0 || !f->curStateName.ends_with("+AttackAirState") ||
            recorder->FirstSwitch(f, "+AttackAirState") > now - 0.3)
            return;
        // The barrels turned toward the target on the ground plane in the frame before; the
        // hull did not.
        for (const auto& barrel : f->GunShootTrans) {
            engine::Vector3 toward = target->transform()->position() - barrel->position();
            toward.y = 0;
            EXPECT_GT(engine::Vector3::Dot(barrel->forward(), toward.normalized()), 0.9999f);
        }
        EXPECT_GT(f->transform()->forward().z, 0.9999f);
        EXPECT_TRUE(f->ShootEffect[0]->gameObject()->activeSelf());
        target->onGetDamage(BigNumber(1, 12), DamageType::Real);
        killedAt = now;
    };
    Fly({Mine("G61", {0, 0, -10})}, {TargetAt({3, 0, -4}), TargetAt({0, 0, 80})}, 3, kExactFrame);
    auto* f = static_cast<::Frigate*>(First());
    ASSERT_GT(killedAt, 0);
    EXPECT_TRUE(cleared);
    EXPECT_NEAR(recorder->FirstSwitch(f, "+AttackCDState", killedAt) - killedAt, kExactFrame, 1e-6);
    f->Reset();
    for (const auto& flash : f->ShootEffect) EXPECT_FALSE(flash->gameObject()->activeSelf());
}

}  // namespace frigate_test
