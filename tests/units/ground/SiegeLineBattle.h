// What the siege engines' suites share: the melee line's fights against standing targets, the
// unit's first attack, and the round of an attack cut short by death.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "MeleeLineBattle.h"
#include "boot/AssetsManager.h"
#include "core/BigNumber.h"

namespace siegeline_test {

using meleeline_test::kFrame;
using testsupport::Placement;

class SiegeLineBattle : public meleeline_test::MeleeLineBattle {
protected:
    // The game time of the unit's first switch into its attack; -1 when there is none.
    double FirstAttack(const BaseSoldier* unit, double from = 0) const {
        return recorder->FirstSwitch(unit, "+AttackState", from);
    }

    // One unit of the id killed `at` s (before its shot) into its first attack on a target
    // `distance` ahead: no round leaves, and every round is back in its pool.
    void KilledIntoItsAttackGivesItsRoundBack(const std::string& id, float distance, double at = 0.1) {
        double began = -1;
        onFrame = [&](double) {
            BaseSoldier* unit = First();
            if (began < 0) began = FirstAttack(unit);
            if (began >= 0 && engine::Time::time() >= began + at && !unit->isDead())
                unit->onGetDamage(BigNumber(1e12), DamageType::Real);
        };
        Fight({Mine(id, {0, 0, -10})}, {TargetAt({0, 0, -10 + distance})}, 4, kFrame);
        onFrame = nullptr;
        ASSERT_GE(began, 0) << id;
        EXPECT_TRUE(First()->isDead());
        for (const auto& w : recorder->weapons) EXPECT_EQ(w.flyTime, 0) << w.name << " left";
        After(1);
        EXPECT_TRUE(AssetsManager::Instance()->instancedWeapons.empty())
            << AssetsManager::Instance()->instancedWeapons.size() << " rounds still out";
    }
};

}  // namespace siegeline_test
