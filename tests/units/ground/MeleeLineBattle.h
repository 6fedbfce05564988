// What the melee line's suites share: fights through the battle runner against a standing target
// type ("G42"), the weapon window of one unit, the health a hit of each kind takes, and the march
// and swing timings the AIs promise.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "battle/BaseSoldier.h"
#include "battle/HostWeapon.h"
#include "battle/NearSoldier.h"
#include "engine/core/Time.h"
#include "support/UnitBattle.h"

namespace meleeline_test {

using testsupport::Placement;

inline constexpr const char* kStanding = "G42";  ///< the standing target's id in these battles
inline constexpr double kFrame = 1.0 / 60.0;

class MeleeLineBattle : public testsupport::UnitBattleTest {
protected:
    void SetUp() override {
        UnitBattleTest::SetUp();
        StandingTarget(kStanding);
    }

    static Placement TargetAt(engine::Vector3 world, double hp = 1e9) {
        return EnemyAt(kStanding, world, 1, hp);
    }
    static Placement Mine(const std::string& id, engine::Vector3 world, double atkSpd = 1) {
        return PlayerAt(id, world, 10, 1000, atkSpd);
    }
    BaseSoldier* First() { return Side(BattleCamp::PC).at(0); }
    // A fresh field for the next case of a table.
    void Again() {
        onPlaced = nullptr;
        onFrame = nullptr;
        battletest::ResetBattleHolders();
        StandingTarget(kStanding);
    }
    // The projectiles of `name` handed out from `from` on.
    std::vector<testsupport::BattleRecorder::Weapon> Rounds(const std::string& name, double from = 0) const {
        std::vector<testsupport::BattleRecorder::Weapon> out;
        for (const auto& w : recorder->weapons)
            if (w.name == name && w.time >= from) out.push_back(w);
        return out;
    }
    // A timeline of `length` seconds ends in the frame that reaches it; the next frame switches.
    static void ExpectSequenceLength(double switchedAfter, double length) {
        EXPECT_GE(switchedAfter, length - 1e-4);
        EXPECT_LE(switchedAfter, length + 2 * kFrame + 1e-4);
    }

    // The game times the unit's weapon collider went on and off, sampled before each frame.
    struct Window {
        std::vector<double> on, off;
        bool was = false;
        void Sample(BaseSoldier* unit) {
            auto* near = dynamic_cast<NearSoldier*>(unit);
            HostWeapon* w = near ? near->weapon.get() : nullptr;
            const bool now = w && w->weaponCollider() && w->weaponCollider()->enabled();
            if (now != was) (now ? on : off).push_back(engine::Time::time());
            was = now;
        }
    };

    // The self-bomb the bombing units share: the blast window from 14 to 19 frames after the bomb
    // begins, then dead at the end of its 20 frames.
    void ExpectSelfBomb(BaseSoldier* b, const Window& window) {
        const double bomb = recorder->FirstSwitch(b, "+BombState");
        ASSERT_GT(bomb, 0);
        ASSERT_FALSE(window.on.empty());
        ASSERT_FALSE(window.off.empty());
        EXPECT_NEAR(window.on.front() - bomb, 14.0 / 30, 1.5 * kFrame);
        EXPECT_NEAR(window.off.front() - bomb, 19.0 / 30, 1.5 * kFrame);
        ASSERT_TRUE(b->isDead());
        ExpectSequenceLength(recorder->FirstSwitch(b, "+DeadState", bomb) - bomb, 20.0 / 30);
    }

    struct Swing {
        double length = -1;  ///< from AttackState to AttackCDState
        double on = -1;      ///< the weapon window, from the swing's start
        double off = -1;
        double coolDown = -1;  ///< from AttackCDState to the next AttackState
    };
    // The first swing of one unit of the id at the attack-speed rate against a standing target
    // in reach straight ahead.
    Swing FirstSwing(const std::string& id, double rate) {
        Window window;
        onFrame = [&](double) { window.Sample(First()); };
        Fight({Mine(id, {0, 0, -10}, rate)}, {TargetAt({0, 0, -9.2f})}, 8, kFrame);
        onFrame = nullptr;
        Swing s;
        BaseSoldier* unit = First();
        const double swing = recorder->FirstSwitch(unit, "+AttackState");
        if (swing < 0 || window.on.empty() || window.off.empty()) return s;
        const double cd = recorder->FirstSwitch(unit, "+AttackCDState", swing);
        s.length = cd - swing;
        s.on = window.on.front() - swing;
        s.off = window.off.front() - swing;
        s.coolDown = recorder->FirstSwitch(unit, "+AttackState", cd + 1e-6) - cd;
        return s;
    }

    // Seconds from the march's start to its end for one unit of the id, its mover held when
    // `held`, with the move rate set before the start; the only hostile far beyond alert range.
    double MarchLength(const std::string& id, bool held, float moveRate = 1) {
        onPlaced = [&] { First()->soldierProperty->MoveSpeedRate(moveRate); };
        bool marching = false;
        onFrame = [&](double) {
            if (!marching && First()->curStateName.ends_with("+MarchState")) {
                marching = true;
                if (held) First()->EnableMove(false);
            }
        };
        Fight({Mine(id, {0, 0, -10})}, {TargetAt({0, 0, 60})}, 8, kFrame);
        onPlaced = nullptr;
        onFrame = nullptr;
        const double marched = recorder->FirstSwitch(First(), "+MarchState");
        const double ended = recorder->FirstSwitch(First(), "+TargetState", marched);
        return marched < 0 || ended < 0 ? -1 : ended - marched;
    }

    struct Hit {
        DamageType type;
        double amount;
        bool still;   ///< the unit's Still skill running
        double lost;  ///< the health it takes
    };
    // Each hit on a fresh unit of the id (the only hostile far away), in the battle's first frame.
    void ExpectHealthLost(const std::string& id, const std::vector<Hit>& hits) {
        std::vector<Placement> mine;
        for (size_t i = 0; i < hits.size(); ++i) mine.push_back(Mine(id, {i * 3.0f, 0, -10}));
        onFrame = [&](double t) {
            if (t > 0) return;
            std::vector<BaseSoldier*> side = Side(BattleCamp::PC);
            for (size_t i = 0; i < hits.size(); ++i) {
                if (hits[i].still) side[i]->onUseSkill(side[i]->transform()->position());
                side[i]->onGetDamage(BigNumber(hits[i].amount), hits[i].type);
            }
        };
        Fight(mine, {TargetAt({0, 0, 60})}, 0.05, kFrame);
        onFrame = nullptr;
        std::vector<BaseSoldier*> side = Side(BattleCamp::PC);
        for (size_t i = 0; i < hits.size(); ++i) {
            const SoldierProperty* stats = side[i]->soldierProperty.get();
            EXPECT_NEAR((stats->Health - stats->CurHealth()).ToDouble(), hits[i].lost, 1e-6)
                << id << " hit " << i << " type " << static_cast<int>(hits[i].type);
        }
    }
};

}  // namespace meleeline_test
