/*
 * Checks the robot's bomb and stab in boss battles: where a thrown bomb lands, when it goes off,
 * how the attack rate scales the stab, and what happens when no bomb can be made. The tests set
 * sumBombCDTimer to make a throw due, and the robot acts on it at its next decision. WatchBomb
 * samples the bomb frame by frame, while state changes, damage and log lines are read after Fight
 * returns.
 */
#include "units/ground/Robot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossBattle.h"
#include "battle/BattleManager.h"
#include "battle/BombWeapon.h"
#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "ui/UI_BombHint.h"

namespace robot_test {

using boss_test::kFrame;

class Robot : public boss_test::BossBattle {
protected:
    ::Robot* Machine() { return static_cast<::Robot*>(Boss()); }

    // The first bomb's throw: where the robot stood, where and when the bomb landed.
    struct Throw {
        // Minus one means not yet; WatchBomb relies on it to record the landing once.
        double thrown = -1, landed = -1;
        engine::Vector3 from, at;
        engine::Ref<BombWeapon> bomb;
    };
    // Watches the robot's first bomb; `landedStep` runs once, in the frame after it lands.
    void WatchBomb(Throw& t, std::function<void(BombWeapon*)> landedStep = nullptr) {
        // This takes over onFrame and keeps a reference to t, so t must outlive the Fight that
        // follows.
        onFrame = [this, &t, landedStep](double) {
            ::Robot* r = Machine();
            if (!t.bomb && r->curBombWeapon) {
                t.bomb = r->curBombWeapon.get();
                t.thrown = engine::Time::time();
                t.from = r->transform()->position();
            }
            BombWeapon* b = t.bomb.get();
            // The bomb counts as landed when its countdown starts, and isBeginTiming shows that.
            if (b && t.landed < 0 && b->isBeginTiming) {
                t.landed = engine::Time::time();
                t.at = b->transform()->position();
                if (landedStep) landedStep(b);
            }
        };
    }
};

TEST_F(Robot, ThrowsItsBombTowardTheCentreWhereItCountsDownAndGoesOffOnThePlayersCamp) {
    struct Case {
        engine::Vector3 robot;
        bool shotDown;
    };
    for (const Case& c : {Case{{4, 0, 6}, false}, Case{{4, 0, 6}, true}, Case{{0, 0, 0}, false}}) {
        SCOPED_TRACE(std::to_string(c.robot.x) + (c.shotDown ? " shot down" : ""));
        Throw t;
        onPlaced = [&] {
            Machine()->sumBombCDTimer = 20;
            Machine()->EnableMove(false);
        };
        WatchBomb(t, [&](BombWeapon* b) {
            EXPECT_NE(b->hint.get(), nullptr);
            // EXPECT_NE doesn't stop the test, so the pointer is checked again before use.
            if (UI_BombHint* hint = b->hint.get()) {
                EXPECT_TRUE(hint->show);
                EXPECT_FLOAT_EQ(hint->countTime, 10);
            }
            if (c.shotDown) b->onGetDamage(BigNumber(1e12), DamageType::Real);
        });
        // Far enough that the robot's own stab never reaches it.
        Fight({TargetAt(c.robot + engine::Vector3(0, 0, -6))}, {BossAt("Z4_3", c.robot, 1, 50)}, 13, kFrame);
        ASSERT_GT(t.thrown, 0);
        ASSERT_GT(t.landed, 0);
        EXPECT_NEAR(t.landed - t.thrown, 1, 2 * kFrame);
        const engine::Vector3 toCentre = engine::Vector3() - t.from;
        // The bomb lands 4.5 units from the robot toward the origin. From (4, 0, 6) the distance
        // is about 7.21, which puts it near (1.50, 0, 2.26). A robot standing on the origin has no
        // direction to throw in, so the bomb lands where it stands.
        const engine::Vector3 expected =
            toCentre.magnitude() < 1e-3f ? t.from : t.from + toCentre.normalized() * (2.5f + 2);
        EXPECT_NEAR(t.at.x, expected.x, 1e-2f);
        EXPECT_NEAR(t.at.z, expected.z, 1e-2f);
        std::vector<double> blasts;
        // The type keeps the blast apart from the stab, which deals Near damage.
        for (const auto& d : recorder->damage)
            if (d.type == DamageType::Real && d.victim->soldierCamp == BattleCamp::PC) {
                blasts.push_back(d.time);
                EXPECT_NEAR(d.amount, 100, 1e-3);
            }
        if (c.shotDown) {
            EXPECT_TRUE(blasts.empty());
        } else {
            ASSERT_EQ(blasts.size(), 1u);
            EXPECT_NEAR(blasts[0] - t.landed, 10.5, 3 * kFrame);
        }
        Again();
    }
}

TEST_F(Robot, ARateOfTwoHalvesTheStabButNotTheThrow) {
    for (const double rate : {1.0, 2.0}) {
        SCOPED_TRACE(rate);
        onPlaced = [&] { Machine()->sumBombCDTimer = 20; };
        Fight({TargetAt({0, 0, -2.4f})}, {BossAt("Z4_3", {0, 0, 0}, rate)}, 4, kFrame);
        const double thrown = recorder->FirstSwitch(Machine(), "+SummonBomb");
        ASSERT_GE(thrown, 0);
        // The small offset skips a decision stamped with the throw's own time and finds the one
        // that ends the throw.
        ExpectLength(recorder->FirstSwitch(Machine(), "+DecideState", thrown + 1e-6) - thrown, 1);
        const double stab = recorder->FirstSwitch(Machine(), "+AttackState", thrown);
        ASSERT_GE(stab, 0);
        const double cd = recorder->FirstSwitch(Machine(), "+AttackCDState", stab);
        // 0.9 s at rate 1 and 0.45 s at rate 2, while the throw above stays at 1 s for both.
        ExpectLength(cd - stab, 0.9 / rate);
        // The stab lands: Near damage in its window.
        int stabs = 0;
        for (const auto& d : recorder->damage)
            stabs += d.type == DamageType::Near && d.time >= stab && d.time <= cd;
        EXPECT_EQ(stabs, 1);
        Again();
    }
}

TEST_F(Robot, WithoutItsBombTemplateItLogsAndWaitsAnotherRound) {
    engine::GameObject* standing = testsupport::ParseUnitFixture("StandingUnit.json");
    // A plain unit goes in under the bomb's name. It is kept inactive so that it doesn't act as a
    // unit itself, and DontDestroyOnLoad carries it through a scene change.
    standing->SetActive(false);
    engine::Object::DontDestroyOnLoad(
        battletest::MakeTemplate(standing, ::Robot::kBomb, SoldierAssetType::Enemy)->gameObject());
    onPlaced = [&] { Machine()->sumBombCDTimer = 20; };
    engine::Debug::ClearCapture();
    Fight({TargetAt({0, 0, -2.4f})}, {BossAt("Z4_3", {0, 0, 0})}, 3, kFrame);
    EXPECT_GE(recorder->FirstSwitch(Machine(), "+SummonBomb"), 0);
    EXPECT_EQ(Machine()->curBombWeapon.get(), nullptr);
    // The timer began at 20 and the fight lasts 3 s, so a value below 3 means the failed throw
    // started the count again.
    EXPECT_LT(Machine()->sumBombCDTimer, 3);
    size_t logged = 0;
    for (const engine::LogEntry& e : engine::Debug::Captured())
        logged += e.message.find("no RobotBomb") != std::string::npos;
    EXPECT_EQ(logged, 1u);
    EXPECT_EQ(Side(BattleCamp::AI).size(), 1u);
}

TEST_F(Robot, ThrowsOnlyAtDecisionsAndCheersAtTheEnd) {
    double readyAt = -1;
    onFrame = [&](double) {
        if (readyAt < 0 && Machine()->curStateName.ends_with("+AttackState")) {
            readyAt = engine::Time::time();
            // The throw falls due in the middle of a stab, which it must not cut short.
            Machine()->sumBombCDTimer = Machine()->sumCD;
        }
    };
    // A target that dies at the second stab: the battle ends with the robot standing.
    Fight({TargetAt({0, 0, -2.4f}, 60)}, {BossAt("Z4_3", {0, 0, 0})}, 10, kFrame);
    ASSERT_GT(readyAt, 0);
    // Searched from the start of the battle, so a throw before or during the stab would be found
    // and fail the comparison below.
    const double thrown = recorder->FirstSwitch(Machine(), "+SummonBomb");
    const double cd = recorder->FirstSwitch(Machine(), "+AttackCDState", readyAt);
    ASSERT_GT(thrown, 0);
    EXPECT_GT(thrown, cd + 1.5 - 2 * kFrame) << "after the stab and its cool-down";
    EXPECT_TRUE(Machine()->curStateName.ends_with("+WinState")) << Machine()->curStateName;
}

}  // namespace robot_test
