/*
 * Follows unit B2, which shoots three arrows at a time, and checks where they land, how long they
 * fly and which sounds go with them. Landing points are the shooter's position plus the recorded
 * reach. The arrows are read in a fixed order, centre, right, left, so the tests also depend on
 * the order of firing.
 */
#include "units/ground/HeavyArcher.h"

#include <gtest/gtest.h>

#include "BowLineBattle.h"
#include "battle/StateKeyRegistry.h"

namespace heavy_archer_test {

using bowline_test::kFrame;

class HeavyArcher : public bowline_test::BowLineBattle {
protected:
    ::HeavyArcher* Only() { return dynamic_cast<::HeavyArcher*>(Side(BattleCamp::PC).at(0)); }
    // Counts sounds in a closed time span, so passing the same time twice picks out one frame. A
    // track of None counts as single, any other as a track sound.
    int Sounds(double from, double to, bool single) const {
        int n = 0;
        for (const auto& s : recorder->sounds)
            if (s.time >= from && s.time <= to && (s.track == SoldierGroupType::None) == single) ++n;
        return n;
    }
};

TEST_F(HeavyArcher, FightsTheBowArmyAndGivesEveryArrowBack) {
    FightsTheBowArmy("B2");
}

TEST_F(HeavyArcher, ShootsAFanOfThreeAcrossTheLineSharingOneFlight) {
    // Facing north (+z) with its target due north: the side arrows go one unit east and west.
    const engine::Vector3 target{0, 0, -4};
    Fight({Mine("B2", {0, 0, -10})}, {TargetAt(target)}, 1.5, kFrame);
    ::HeavyArcher* h = Only();
    EXPECT_EQ(h->GetAIName(), "HeavyArcherAI");
    const auto arrows = Shots("Arrow");
    ASSERT_GE(arrows.size(), 3u);
    const engine::Vector3 from = h->transform()->position();
    const float xs[] = {0, 1, -1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Exact equality, since the three arrows must leave in the same frame.
        EXPECT_DOUBLE_EQ(arrows[i].time, arrows[0].time);
        EXPECT_FLOAT_EQ(arrows[i].flyTime, arrows[0].flyTime);
        const engine::Vector3 lands = from + arrows[i].reach;
        EXPECT_NEAR(lands.x, target.x + xs[i], 1e-3);
        EXPECT_NEAR(lands.z, target.z, 1e-3);
    }
    // The flight time is the centre arrow's, 6 / 8 = 0.75 s. The side arrows travel about 6.08 but
    // share it.
    EXPECT_NEAR(arrows[0].flyTime, (target - from).magnitude() / 8, 1e-4);
    // Three track sounds with the shot, none on the single track.
    EXPECT_EQ(Sounds(arrows[0].time, arrows[0].time, false), 3);
    EXPECT_EQ(Sounds(arrows[0].time, arrows[0].time, true), 0);
}

TEST_F(HeavyArcher, AVolleyShotIsAFanWithTwoTrackSoundsAndOneSingle) {
    double used = -1;
    onFrame = [&](double t) {
        if (t >= 0.5 && used < 0) {
            used = t;
            Only()->onUseSkill({0, 0, -3});
        }
    };
    Fight({Mine("B2", {0, 0, -10})}, {TargetAt({0, 0, 30})}, 2, kFrame);
    ::HeavyArcher* h = Only();
    const double begin = recorder->FirstSwitch(h, "+VolleyState");
    const auto arrows = Shots("Arrow", begin);
    // Nine arrows are three volley shots of three; the loop below looks at the first fan.
    ASSERT_EQ(arrows.size(), 9u);
    const engine::Vector3 scatter = h->GetSkill<SoldierSkill::Volley>()->shootPos;
    const engine::Vector3 right = h->transform()->right();
    const engine::Vector3 from = h->transform()->position();
    for (int i = 0; i < 3; ++i) {
        const engine::Vector3 lands = from + arrows[i].reach;
        // The side arrows are offset along the soldier's own right, one unit either way from the
        // scatter point.
        const engine::Vector3 aim = scatter + right * static_cast<float>(i == 0 ? 0 : i == 1 ? 1 : -1);
        EXPECT_NEAR(lands.x, aim.x, 1e-3) << i;
        EXPECT_NEAR(lands.z, aim.z, 1e-3) << i;
    }
    const double first = arrows[0].time;
    EXPECT_EQ(Sounds(first, first, false), 2);
    EXPECT_EQ(Sounds(first, first, true), 1);
}

TEST_F(HeavyArcher, AnOrdinaryKillEndsInItsOwnDeadState) {
    onFrame = [&](double t) {
        if (t == 0) Only()->onGetDamage(BigNumber(1, 10), DamageType::Near);
    };
    // The second B2 keeps the side alive after the kill. Only() still has to find the dead one
    // first on its side.
    Fight({Mine("B2", {0, 0, -10}), Mine("B2", {3, 0, -10})}, {TargetAt({0, 0, 30})}, 0.5, kFrame);
    EXPECT_EQ(Only()->curStateName, "HeavyArcherAI+DeadState");
    EXPECT_NE(StateKeyRegistry::Find("HeavyArcherAI+NearAttackState"), nullptr);
}

}  // namespace heavy_archer_test
