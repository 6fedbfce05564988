/*
 * Checks the unit "E22" in battles on the melee line's fixture: whom its missiles aim at, when its
 * launches flash, how long it marches and how often it dodges. The first test switches the unit
 * from standing to lying in mid-battle and splits the records at that moment; the second measures
 * the march, then counts dodges by the health lost.
 */
#include "units/ground/MissileCrop.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MeleeLineBattle.h"
#include "battle/StateKeyRegistry.h"
#include "battle/TrackWeapon.h"
#include "engine/base/Random.h"

namespace missilecrop_test {

using meleeline_test::kFrame;

class MissileCrop : public meleeline_test::MeleeLineBattle {};

TEST_F(MissileCrop, HomesOnAFlierAndFlashesOnStandingLaunchesOnly) {
    std::map<BaseWeapon*, BaseSoldier*> aimedAt;
    double lay = -1;
    onPlaced = [&] { Side(BattleCamp::AI).at(0)->inAir = true; };
    onFrame = [&](double t) {
        // Each missile's target is noted once, in the first frame the missile is seen, so later
        // changes to it don't count.
        for (const auto& w : recorder->weapons)
            if (auto* m = dynamic_cast<TrackWeapon*>(w.weapon.get()); m && !aimedAt.contains(m))
                aimedAt[m] = m->targetEnemy.get();
        BaseSoldier* u = First();
        if (lay < 0 && t > 4.5) {
            // Taken from the game clock, not from t, because it is compared with the recorder's
            // times below.
            lay = engine::Time::time();
            u->onUseSkill(u->transform()->position());
        }
    };
    Fight({Mine("E22", {0, 0, -10})}, {TargetAt({0, 0, -3})}, 9.5, kFrame);
    BaseSoldier* flier = Side(BattleCamp::AI).at(0);
    ASSERT_GT(lay, 0);
    int standing = 0, prone = 0, standingFlashes = 0, proneFlashes = 0;
    for (const auto& w : recorder->weapons)
        if (w.name == "Missile") (w.time < lay ? standing : prone) += 1;
    for (const auto& e : recorder->effects)
        if (e.name == "LaunchFlash") (e.time < lay ? standingFlashes : proneFlashes) += 1;
    EXPECT_GE(standing, 2);
    EXPECT_GE(prone, 1);
    EXPECT_EQ(standingFlashes, standing);
    EXPECT_EQ(proneFlashes, 0);
    ASSERT_FALSE(aimedAt.empty());
    for (const auto& [missile, target] : aimedAt) EXPECT_EQ(target, flier);
    EXPECT_GT(recorder->FirstSwitch(First(), "+LieDownAttackState", lay), 0);
}

TEST_F(MissileCrop, MarchesThreeSecondsOverItsMoveRateAndDodgesEveryType) {
    // Three seconds at a move rate of 0.5 make 3 / 0.5 = 6.
    EXPECT_NEAR(MarchLength("E22", true, 0.5f), 6, 2 * kFrame);
    battletest::ResetBattleHolders();
    StandingTarget(meleeline_test::kStanding);
    Fight({PlayerAt("E22", {0, 0, -10}, 1, 1e9)}, {TargetAt({0, 0, 60})}, 0.05, kFrame);
    BaseSoldier* u = First();
    engine::Random::InitState(9);
    const DamageType types[] = {DamageType::Near, DamageType::Remote, DamageType::Dash, DamageType::Real};
    const BigNumber start = u->soldierProperty->CurHealth();
    for (int i = 0; i < 10000; ++i) u->onGetDamage(BigNumber(1), types[i % 4]);
    // A hit that lands takes 1 health, so the health lost is the number of hits landed: 7000 lost
    // means 3000 dodged, or 0.3. Each type gets 2500 hits; if one were never dodged the rate would
    // fall to about 0.225, outside the tolerance.
    const double dropped = 10000 - (start - u->soldierProperty->CurHealth()).ToDouble();
    EXPECT_NEAR(dropped / 10000, 0.3, 0.015);  // Dash hits too: it has no charge rule
    for (const char* state :
         {"FloatDead", "WinState", "LieDownState", "LieDownAttackState", "LieDownAttackCDState"})
        EXPECT_NE(StateKeyRegistry::Find(std::string("MissileCropAI+") + state), nullptr) << state;
    EXPECT_EQ(StateKeyRegistry::Find("MissileCropAI+NearAttackState"), nullptr);
}

}  // namespace missilecrop_test
