/*
 * Fights boss Z2 against standing targets and checks its two attacks, the slam (Attack_1_State)
 * and the swept beam (Attack_2_State). State switches, damage and camera shakes come from the
 * recorder, while the beam's angle is sampled frame by frame through WatchBeam and cut down to one
 * stretch by Sweep. WatchBeam takes over onFrame, so it must be called before Fight, and a test
 * that needs its own step passes it in. Both sources are compared on one clock.
 */
#include "units/ground/Gorilla.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BossBattle.h"
#include "battle/StateKeyRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace gorilla_test {

using boss_test::kFrame;

// Where the enemy side faces (−z), a point `distance` away at `degrees` about the up axis.
engine::Vector3 GorillaAhead(float degrees, float distance) {
    // Positive degrees turn toward -x: 15 degrees at distance 6 gives about (-1.55, 0, -5.80), and
    // -15 gives the mirror point at +1.55.
    const float r = degrees * 3.14159265f / 180;
    return {-distance * std::sin(r), 0, -distance * std::cos(r)};
}

class Gorilla : public boss_test::BossBattle {
protected:
    ::Gorilla* Beast() { return static_cast<::Gorilla*>(Boss()); }
    bool BeamShown() { return Beast()->laserWeapon->gameObject()->activeSelf(); }
    // The beam's angle from the gorilla's facing, about the up axis.
    float BeamAngle() {
        return engine::Vector3::SignedAngle(Beast()->transform()->forward(),
                                            Beast()->laserWeapon->transform()->forward(),
                                            engine::Vector3::up());
    }

    // One look at the beam; the time is the engine clock's, so that it can be set against the
    // recorder's switch times.
    struct Sample {
        double time;
        bool shown;
        float angle;
    };
    // Grows over every watched frame, so a test that fights more than once has to clear it between
    // fights.
    std::vector<Sample> beam;
    // The beam's state before each frame, with the test's own step after it.
    void WatchBeam(std::function<void()> also = nullptr) {
        // The extra step is copied into the hook, since the argument is gone by the time Fight
        // calls it. It runs after the sample is taken, so what it changes shows up in the next
        // sample.
        onFrame = [this, also](double) {
            beam.push_back({engine::Time::time(), BeamShown(), BeamAngle()});
            if (also) also();
        };
    }
    // The first stretch the beam was shown from `from` on: its first and last samples.
    std::pair<Sample, Sample> Sweep(double from) const {
        // A time of -1 means the beam was not seen. With samples hidden, shown at 1.00 and 1.03,
        // then hidden at 1.07, the result is 1.00 and 1.03, and the break keeps later sweeps out.
        Sample first{-1, false, 0}, last{-1, false, 0};
        for (const Sample& s : beam) {
            if (s.time < from) continue;
            if (s.shown && first.time < 0) first = s;
            if (s.shown) last = s;
            if (!s.shown && first.time >= 0) break;
        }
        return {first, last};
    }
};

TEST_F(Gorilla, SlamsFirstThenSweepsItsBeamInTurn) {
    WatchBeam();
    Fight({TargetAt({0, 0, -2.2f})}, {BossAt("Z2", {0, 0, 0})}, 12, kFrame);
    const auto attacks = Entries(Beast(), {"+Attack_1_State", "+Attack_2_State"});
    // Four attacks let the alternation show twice over.
    ASSERT_GE(attacks.size(), 4u);
    for (size_t i = 0; i < attacks.size(); ++i)
        EXPECT_EQ(attacks[i].state, i % 2 == 0 ? "+Attack_1_State" : "+Attack_2_State") << i;
    // Each attack comes after a cool-down of AttackCD (2 s).
    const auto cds = Entries(Beast(), {"+AttackCDState"});
    // Cool-down i - 1 is the one that follows attack i - 1, so the pairing holds as long as the
    // list has one cool-down entry per attack.
    for (size_t i = 1; i < attacks.size(); ++i) EXPECT_NEAR(attacks[i].time - cds[i - 1].time, 2, 2 * kFrame);
    for (const char* state : {"IdleState", "MarchState", "ChaseState", "Attack_1_State", "Attack_2_State",
                              "AttackCDState", "DeadState", "TargetState"})
        EXPECT_NE(StateKeyRegistry::Find(std::string("GorillaAI+") + state), nullptr) << state;
    EXPECT_EQ(StateKeyRegistry::Find("GorillaAI+WinState"), nullptr);
}

TEST_F(Gorilla, TheBeamLastsItsFixedFramesAndTheSweepOverTheRateAndSweepsOnIntoTheCoolDown) {
    struct Case {
        double rate, length;
    };
    // Short frames: at rate 4 the sweep outlasts the state by 1/60 s.
    constexpr double frame = kFrame / 4;
    // The lengths are 32 frames at 30 a second plus one second over the rate: 1.0667 + 1 = 2.0667
    // and 1.0667 + 0.25 = 1.3167. The sweep ends at 1.3333 in both cases.
    for (const Case c : {Case{1, 2.0667}, Case{4, 1.3167}}) {
        SCOPED_TRACE(c.rate);
        beam.clear();
        WatchBeam();
        Fight({TargetAt({0, 0, -2.2f})}, {BossAt("Z2", {0, 0, 0}, c.rate)}, 6, frame);
        const double began = recorder->FirstSwitch(Beast(), "+Attack_2_State");
        ASSERT_GE(began, 0);
        // The search starts at the beam attack, because the opening slam has a cool-down of its
        // own before it.
        const double ended = recorder->FirstSwitch(Beast(), "+AttackCDState", began);
        ExpectLength(ended - began, c.length, frame);
        // The sweep runs from 10 frames to 10 frames + 1 s, whatever the rate.
        const auto [first, last] = Sweep(began);
        ASSERT_GE(first.time, 0);
        EXPECT_NEAR(first.time - began, 1.0 / 3, 2 * frame);
        EXPECT_NEAR(last.time - began, 4.0 / 3, 2 * frame);
        // The beam turns 48 degrees in its one second, from -23 to 25, so two frames of timing
        // error are worth 48 * 2 * frame degrees.
        EXPECT_NEAR(first.angle, -23, 48 * 2 * frame + 0.01);
        EXPECT_NEAR(last.angle, 25, 48 * 2 * frame + 0.01);
        for (const Sample& s : beam) {
            if (s.time <= first.time || s.time > last.time) continue;
            // Halfway through, the share is 0.5 and the angle should be 1 degree. The clamp covers
            // a last sample that falls slightly past the full second.
            const double share = std::clamp((s.time - first.time) / 1.0, 0.0, 1.0);
            EXPECT_NEAR(s.angle, -23 + 48 * share, 48 * 2 * frame + 0.01) << s.time - began;
        }
        EXPECT_EQ(last.time > ended, c.rate == 4) << "the sweep goes on into the cool-down at rate 4 only";
        Again();
    }
}

TEST_F(Gorilla, TheBeamBlastsEveryHostileInItsArcOnceAndTheSlamIsAlwaysNear) {
    // The nearest stands ahead within reach; two more inside the arc, one outside it.
    onPlaced = [&] { Beast()->nearDamageType = DamageType::Remote; };
    Fight({TargetAt({0, 0, -2.2f}), TargetAt(GorillaAhead(-15, 6)), TargetAt(GorillaAhead(15, 6)),
           TargetAt(GorillaAhead(60, 5))},
          {BossAt("Z2", {0, 0, 0})}, 12, kFrame);
    const std::vector<BaseSoldier*> targets = Side(BattleCamp::PC);
    const auto attacks = Entries(Beast(), {"+Attack_1_State", "+Attack_2_State"});
    ASSERT_GE(attacks.size(), 4u);
    // An attack's hits are counted up to the start of the next attack, so the last one has no
    // closing time and is left out.
    for (size_t i = 0; i + 1 < attacks.size(); ++i) {
        const double from = attacks[i].time, to = attacks[i + 1].time;
        SCOPED_TRACE(attacks[i].state + " at " + std::to_string(from));
        const bool isBeam = attacks[i].state == "+Attack_2_State";
        EXPECT_EQ(Hits(targets[0], DamageType::Near, from, to), isBeam ? 0 : 1);
        EXPECT_EQ(Hits(targets[0], DamageType::Explosion, from, to), isBeam ? 1 : 0);
        EXPECT_EQ(Hits(targets[1], DamageType::Explosion, from, to), isBeam ? 1 : 0);
        EXPECT_EQ(Hits(targets[2], DamageType::Explosion, from, to), isBeam ? 1 : 0);
        EXPECT_EQ(Hits(targets[3], DamageType::Explosion, from, to), 0);
    }
    for (const auto& d : recorder->damage) {
        // The boss was given Remote as its nearDamageType when placed, and the slam must still
        // deal Near.
        EXPECT_NE(d.type, DamageType::Remote);
        EXPECT_NEAR(d.amount, 50, 1e-9);
    }
}

TEST_F(Gorilla, ShakesTheCameraAtTheEndOfEverySlam) {
    Fight({TargetAt({0, 0, -2.2f})}, {BossAt("Z2", {0, 0, 0}, 2)}, 8, kFrame);
    std::vector<double> slams;
    for (const auto& e : Entries(Beast(), {"+Attack_1_State"})) slams.push_back(e.time);
    ASSERT_GE(slams.size(), 2u);
    // Equal counts also mean that the beam attacks between the slams add no shake.
    ASSERT_EQ(recorder->shakes.size(), slams.size());
    for (size_t i = 0; i < slams.size(); ++i)
        EXPECT_NEAR(recorder->shakes[i] - slams[i], 11.0 / 30, 2 * kFrame);
}

// The step waits for the beam to be shown with its timer at 0.5 or more, so the reset strikes in
// mid-sweep, and the flag keeps it from happening twice.
TEST_F(Gorilla, AResetPutsTheBeamAwayAndTheNextAttackIsASlam) {
    bool reset = false;
    WatchBeam([&] {
        ::Gorilla* g = Beast();
        if (reset || !BeamShown() || g->laserAttack->timer < 0.5f) return;
        reset = true;
        // The effect is restarted just before Reset, so finding it inactive afterwards shows that
        // Reset leaves it off.
        g->RestartAttackEffect();
        g->Reset();
        EXPECT_FALSE(BeamShown());
        EXPECT_FALSE(g->laserAttack->playing);
        // The beam is left at the end of its sweep, 25 degrees, and not turned back to the start
        // at -23.
        EXPECT_NEAR(BeamAngle(), 25, 0.01);
        EXPECT_EQ(g->atkAnima, 0);
        EXPECT_FALSE(g->attackEffect->activeSelf());
        g->SwitchState<GorillaAI::TargetState>();
    });
    Fight({TargetAt({0, 0, -2.2f})}, {BossAt("Z2", {0, 0, 0})}, 8, kFrame);
    ASSERT_TRUE(reset);
    const auto attacks = Entries(Beast(), {"+Attack_1_State", "+Attack_2_State"});
    ASSERT_GE(attacks.size(), 3u);
    // Attack 0 is the opening slam and attack 1 the beam that was cut short, so index 2 is the
    // first attack after the reset.
    EXPECT_EQ(attacks[2].state, "+Attack_1_State");
}

TEST_F(Gorilla, IdlesAtTheBattlesEndInsteadOfCheering) {
    // The only target dies at the first slam, and the battle ends.
    Fight({TargetAt({0, 0, -2.2f}, 10)}, {BossAt("Z2", {0, 0, 0})}, 3, kFrame);
    EXPECT_TRUE(Side(BattleCamp::PC).at(0)->isDead());
    // The state name carries its AI class in front, hence the test on the ending. There is no
    // WinState registered for this AI to go to.
    EXPECT_TRUE(Beast()->curStateName.ends_with("+IdleState")) << Beast()->curStateName;
}

}  // namespace gorilla_test
