// What the bow line's suites share: their units' fights through the battle runner, with a
// standing target type ("A1") and the reference bow army (tests/fixtures/battle/BowArmy.json).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "battle/BaseSoldier.h"
#include "battle/GroupSerializeData.h"
#include "battle/HostWeapon.h"
#include "battle/SoldierSkill/Volley.h"
#include "boot/AssetsManager.h"
#include "engine/core/Time.h"
#include "support/UnitBattle.h"

namespace bowline_test {

using testsupport::Placement;

inline constexpr const char* kTarget = "A1";  ///< the standing target's id in these battles
inline constexpr double kFrame = 1.0 / 60.0;

class BowLineBattle : public testsupport::UnitBattleTest {
protected:
    void SetUp() override {
        UnitBattleTest::SetUp();
        StandingTarget(kTarget);
    }

    // A target standing at the world point (the enemy group stands at z 10, turned round).
    static Placement TargetAt(engine::Vector3 world, double hp = 1e9) {
        return EnemyAt(kTarget, world, 1, hp);
    }
    // One unit of the id at the world point on the player's side.
    static Placement Mine(const std::string& id, engine::Vector3 world, double atkSpd = 1) {
        return PlayerAt(id, world, 10, 1000, atkSpd);
    }

    // The times the weapons of `name` were handed out, from `from` on.
    std::vector<testsupport::BattleRecorder::Weapon> Shots(const std::string& name, double from = 0) const {
        std::vector<testsupport::BattleRecorder::Weapon> out;
        for (const auto& w : recorder->weapons)
            if (w.name == name && w.time >= from) out.push_back(w);
        return out;
    }

    // Six of the id against the bow army, then the flights run out: a winner, damage on both
    // sides, and every projectile back in its pool.
    void FightsTheBowArmy(const std::string& id) {
        std::vector<Placement> mine;
        for (int i = 0; i < 6; ++i)
            mine.push_back({id, {(i % 3) * 1.5f - 1.5f, 0, -(i / 3) * 1.5f}, 20, 300});
        const auto result =
            Fight(mine, ArmyOf(std::string(TINDELS_TEST_FIXTURES) + "/battle/BowArmy.json"), 120);
        EXPECT_NE(result.winner, "none");
        bool hurtMine = false, hurtTheirs = false;
        for (const auto& d : recorder->damage) {
            if (!d.victim) continue;
            (d.victim->soldierCamp == BattleCamp::PC ? hurtMine : hurtTheirs) = true;
        }
        EXPECT_TRUE(hurtMine);
        EXPECT_TRUE(hurtTheirs);
        EXPECT_FALSE(recorder->weapons.empty());
        After(12);
        EXPECT_TRUE(AssetsManager::Instance()->instancedWeapons.empty())
            << AssetsManager::Instance()->instancedWeapons.size() << " projectiles still out";
    }

    // One unit of the id shooting a target straight ahead at `distance`: the first hit lands
    // distance / shootSpeed after its projectile left, within the bodies' reach and a frame.
    void HitsAtDistanceOverShootSpeed(const std::string& id, float shootSpeed, float distance) {
        Fight({Mine(id, {0, 0, -10})}, {TargetAt({0, 0, -10 + distance})}, 4, kFrame);
        BaseSoldier* target = Side(BattleCamp::AI).at(0);
        const auto shots = recorder->weapons;
        ASSERT_FALSE(shots.empty());
        double hit = -1;
        for (const auto& d : recorder->damage)
            if (d.victim.get() == target) {
                hit = d.time;
                break;
            }
        ASSERT_GT(hit, 0);
        const double flight = hit - shots.front().time;
        // The projectile touches the body up to its radius and the body's before the aim point.
        EXPECT_LE(flight, distance / shootSpeed + 2 * kFrame);
        EXPECT_GE(flight, (distance - 1) / shootSpeed - 2 * kFrame);
    }
};

}  // namespace bowline_test
