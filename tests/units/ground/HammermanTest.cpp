/*
 * Checks unit C12: what its shield takes off, the timing of swing and march, and the impact effect
 * shown during the blow. Timings come from helpers that run a fight of their own, so loops over
 * several cases must clear the battle holders and set up the standing target again before the next
 * pass. The effect tests watch or remove the weapon's first child object instead.
 */
#include "units/ground/Hammerman.h"

#include <gtest/gtest.h>

#include <string>

#include "MeleeLineBattle.h"
#include "battle/StateKeyRegistry.h"
#include "engine/base/Debug.h"
#include "engine/core/Transform.h"

namespace hammerman_test {

using meleeline_test::kFrame;

class Hammerman : public meleeline_test::MeleeLineBattle {
protected:
    ::Hammerman* Only() { return dynamic_cast<::Hammerman*>(First()); }
    // The effect is found by position, as the weapon's first child, so it can be asked for only
    // while that child exists.
    engine::GameObject* ImpactOf(::Hammerman* h) { return h->weapon->transform()->GetChild(0)->gameObject(); }
};

TEST_F(Hammerman, TakesBlastsOnceAndArrowsOnItsShield) {
    // Of 100 dealt, an explosion takes 100 and an arrow 50.
    ExpectHealthLost("C12", {{DamageType::Explosion, 100, false, 100}, {DamageType::Remote, 100, false, 50}});
}

TEST_F(Hammerman, SwingsFiftyFramesWithTheBlowFromEighteenToFortyFour) {
    struct Case {
        double rate, length, on, off;
    };
    // Frames run at 30 a second: the blow starts at 18 / 30 = 0.6 s and ends at 44 / 30, about
    // 1.467 s. Rate 2 halves these times and the swing's length.
    for (const Case& c : {Case{1, 50.0 / 30, 0.6, 44.0 / 30}, Case{2, 50.0 / 60, 0.3, 44.0 / 60}}) {
        SCOPED_TRACE(c.rate);
        const Swing s = FirstSwing("C12", c.rate);
        ExpectSequenceLength(s.length, c.length);
        EXPECT_NEAR(s.on, c.on, 1.5 * kFrame);
        EXPECT_NEAR(s.off, c.off, 1.5 * kFrame);
        EXPECT_NEAR(s.coolDown, First()->soldierProperty->AttackCD / c.rate, 2 * kFrame);
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
}

TEST_F(Hammerman, EndsItsMarchWithinATenthOrAfterThreeSecondsOverTheMoveRate) {
    struct Case {
        bool held;
        float moveRate;
        double low, high;
    };
    // A held march lasts 3 s over the move rate, so 1.5 s at rate 2. One that is not held may end
    // up to 0.15 s early, hence the low bound of 2.85.
    for (const Case& c :
         {Case{true, 1, 3 - 2 * kFrame, 3 + 2 * kFrame}, Case{true, 2, 1.5 - 2 * kFrame, 1.5 + 2 * kFrame},
          Case{false, 1, 2.85, 3 + 2 * kFrame}}) {
        SCOPED_TRACE(std::to_string(c.held) + " " + std::to_string(c.moveRate));
        const double length = MarchLength("C12", c.held, c.moveRate);
        EXPECT_GE(length, c.low);
        EXPECT_LE(length, c.high);
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
}

TEST_F(Hammerman, ShowsItsImpactDuringTheBlowAndHidesItOnReset) {
    std::vector<double> shown, hidden;
    bool was = false;
    double resetAt = -1;
    onFrame = [&](double) {
        ::Hammerman* h = Only();
        const bool now = ImpactOf(h)->activeSelf();
        // Times are stored when the state changes, not on every frame. The state is read before
        // Reset is called, so a hide caused by Reset is noted on the next call.
        if (now != was) (now ? shown : hidden).push_back(engine::Time::time());
        was = now;
        // Reset in the middle of the second blow.
        if (shown.size() == 2 && hidden.size() == 1 && resetAt < 0 &&
            engine::Time::time() > shown.back() + 0.2) {
            // The blow lasts 26 / 30 s, about 0.87, so 0.2 s after the effect appears is still
            // well inside it.
            resetAt = engine::Time::time();
            h->Reset();
            EXPECT_FALSE(ImpactOf(h)->activeSelf());
        }
    };
    Fight({Mine("C12", {0, 0, -10})}, {TargetAt({0, 0, -9.2f})}, 7, kFrame);
    ::Hammerman* h = Only();
    const double swing = recorder->FirstSwitch(h, "+AttackState");
    ASSERT_GE(shown.size(), 1u);
    ASSERT_GE(hidden.size(), 1u);
    EXPECT_NEAR(shown[0] - swing, 0.6, 1.5 * kFrame);
    EXPECT_NEAR(hidden[0] - swing, 44.0 / 30, 1.5 * kFrame);
    // Without this the test could pass with the reset branch never reached.
    EXPECT_GT(resetAt, 0);
}

TEST_F(Hammerman, WithoutAnImpactEffectLogsOnceAndStillHits) {
    onPlaced = [&] { engine::Object::DestroyImmediate(ImpactOf(Only())); };
    engine::Debug::ClearCapture();
    Fight({Mine("C12", {0, 0, -10})}, {TargetAt({0, 0, -9.2f})}, 6, kFrame);
    int hits = 0;
    // The victim is tested for null before its camp is read.
    for (const auto& d : recorder->damage) hits += d.victim && d.victim->soldierCamp == BattleCamp::AI;
    EXPECT_GE(hits, 2);
    size_t logged = 0;
    for (const engine::LogEntry& e : engine::Debug::Captured())
        logged += e.message.find("the weapon has no impact effect") != std::string::npos;
    // With at least two hits and one message, the log is shown not to repeat with each blow.
    EXPECT_EQ(logged, 1u);
    for (const char* state : {"IdleState", "MarchState", "ChaseState", "AttackState", "AttackCDState",
                              "DeadState", "TargetState", "FloatDead", "RandomTargetState", "WinState"})
        EXPECT_NE(StateKeyRegistry::Find(std::string("HammermanAI+") + state), nullptr) << state;
}

}  // namespace hammerman_test
