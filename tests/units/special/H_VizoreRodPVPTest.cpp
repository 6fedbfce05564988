/*
 * Runs fights in which the enemy hero is steered by its PVP driver, and checks when it fires its
 * skills and at whom. A hook called during the fight notes each skill as its state begins, with
 * the aim and the possible targets at that moment, and the assertions read those notes afterwards.
 * The second test covers the driver with nothing to act on: before its set-up, and with a skill
 * that yields no logic.
 */
#include "units/special/H_VizoreRodPVP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "VizoreRodBattle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace h_vizorerodpvp_test {

using vizorerod_test::kFrame;

class H_VizoreRodPVP : public vizorerod_test::VizoreRodBattle {};

TEST_F(H_VizoreRodPVP, FiresTheShownSkillsAtTheMachineUnitThenAtTheRemoteOnes) {
    skills = {1, 2, 3, 4};
    struct Fired {
        double time;
        engine::Vector3 at;
        engine::Vector3 machine;
        float toRemote;  ///< from the aim to the nearest living Remote unit
    };
    std::vector<Fired> fired;
    BaseSoldier* machine = nullptr;
    bool wasFiring = false;
    onFrame = [&](double) {
        const std::string& s = hero->curStateName;
        const bool firing = s.ends_with("+SkillState1") || s.ends_with("+SkillState4");
        // A skill state lasts many frames, so only the change into one counts as a firing. The
        // dash's "+SkillState1_End" does not match, so its landing is not counted.
        const bool began = firing && !wasFiring;
        wasFiring = firing;
        if (began) {
            // Stays at 1e9 when no Remote unit is alive, which fails the distance check at the end
            // instead of passing unnoticed.
            float toRemote = 1e9f;
            for (BaseSoldier* u : Side(BattleCamp::PC))
                if (u->soldierGroupType == SoldierGroupType::Remote && !u->isDead())
                    toRemote =
                        std::min(toRemote, (u->transform()->position() - hero->skillTargetPos).magnitude());
            fired.push_back(
                {engine::Time::time(), hero->skillTargetPos,
                 machine && !machine->isDead() ? machine->transform()->position() : engine::Vector3(),
                 toRemote});
        }
        // After the second skill the Machine unit falls.
        if (fired.size() == 2 && machine && !machine->isDead())
            machine->onGetDamage(BigNumber(1e12), DamageType::Real);
    };
    std::vector<testsupport::Placement> mine =
        ArmyOf(std::string(TINDELS_TEST_FIXTURES) + "/battle/MixedArmy.json");
    mine.push_back(Friend({6, 0, -14}));
    // An enemy hero far ahead, with an attack-speed rate of 0 that reads as 1.
    HeroFight(mine, {EnemyHero("_VizoreRod", {0, 0, 14}, 0, 1, 1e9)}, 40, BattleCamp::AI, [&] {
        // The extra friend was added to the army last, so it is the last unit on its side; it is
        // made the only target the hook treats as the Machine unit.
        machine = Side(BattleCamp::PC).back();
        machine->soldierGroupType = SoldierGroupType::Machine;
    });
    auto* driver = Rod()->hero_pvp_ai.get();
    ASSERT_NE(driver, nullptr);
    // Of the four skills the hero has, the driver draws only from the two it fires itself; the
    // smash and the opening aura are left to the hero's own states.
    EXPECT_EQ(driver->useSkillIds, (std::vector<int>{1, 4}));
    ASSERT_GE(fired.size(), 3u);
    const double begin = recorder->FirstSwitch(hero, "+SkillState3");
    EXPECT_GE(fired[0].time - begin, 0);
    EXPECT_LE(fired[0].time - begin, 3 + 2 * kFrame);
    // skillCD 10 for the dash, 15 for the beam, plus 0 to 3.
    const double gap = fired[1].time - fired[0].time;
    EXPECT_TRUE((gap >= 10 - kFrame && gap <= 13 + 2 * kFrame) ||
                (gap >= 15 - kFrame && gap <= 18 + 2 * kFrame))
        << gap;
    // Only the first two shots are compared with the Machine unit: it is killed right after the
    // second is noted, and later notes hold a zero position for it.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(fired[i].at.x, fired[i].machine.x, 1e-3) << i;
        EXPECT_NEAR(fired[i].at.z, fired[i].machine.z, 1e-3) << i;
    }
    // Then an archer: the Remote group.
    EXPECT_LT(fired[2].toRemote, 0.2f);
    EXPECT_GT(recorder->FirstSwitch(hero, "+AttackState0"), 0) << "it strikes at rate 1";
}

TEST_F(H_VizoreRodPVP, WaitsForItsSetUpAndTriesAgainNextFrameWithoutLogic) {
    ::H_VizoreRodPVP driver;
    driver.Tick(100);
    EXPECT_FALSE(driver.onSetUp);
    // A skill whose row lacks its parameters has no logic: the draw comes back every frame.
    skills = {4};
    editConfig = [&](HeroConfig& config) { Params(config, 4, {"2"}); };
    HeroFight({Friend({0, 0, -10})}, {EnemyHero("_VizoreRod", {0, 0, 14})}, 4, BattleCamp::AI);
    auto* pvp = Rod()->hero_pvp_ai.get();
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->useSkillIds, (std::vector<int>{4}));
    // After about 4 s of battle the timer is still counting up from the start, since a draw that
    // fires nothing must not begin a new cool-down.
    EXPECT_GT(pvp->curCDTimer, 3) << "never restarted";
    EXPECT_LT(recorder->FirstSwitch(hero, "+SkillState4"), 0);
}

}  // namespace h_vizorerodpvp_test
