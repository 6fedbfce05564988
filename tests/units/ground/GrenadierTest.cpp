/*
 * Puts unit C22 through fights and checks where and when its grenades land, how it picks targets,
 * and its volley skill. Landing points are worked out from the recorded throws: the reach is an
 * offset, so it has to be added to the thrower's position. Hooks are set before Fight and results
 * read after it.
 */
#include "units/ground/Grenadier.h"

#include <gtest/gtest.h>

#include "BowLineBattle.h"
#include "battle/StateKeyRegistry.h"

namespace grenadier_test {

using bowline_test::kFrame;

class Grenadier : public bowline_test::BowLineBattle {
protected:
    ::Grenadier* Only() { return dynamic_cast<::Grenadier*>(Side(BattleCamp::PC).at(0)); }
};

TEST_F(Grenadier, FightsTheBowArmyAndGivesEveryGrenadeBack) {
    FightsTheBowArmy("C22");
}

TEST_F(Grenadier, ThrowsLandAfterTheDistanceOverShootSpeed) {
    HitsAtDistanceOverShootSpeed("C22", 5, 5);
    EXPECT_EQ(recorder->weapons.front().name, "Grenade");
}

TEST_F(Grenadier, ThrowsAtAHostileThatCameClose) {
    // After the first throw at the far target, the rescan takes the close one and throws at it.
    const engine::Vector3 close{0.8f, 0, -8.8f};
    // The close hostile is about 1.44 from the thrower and the far one 5.5. It is listed second,
    // which is why index 1 is expected as the final target.
    Fight({Mine("C22", {0, 0, -10})}, {TargetAt({0, 0, -4.5f}), TargetAt(close)}, 8, kFrame);
    ::Grenadier* g = Only();
    EXPECT_EQ(StateKeyRegistry::Find("grenadierAI+NearAttackState"), nullptr);
    // A negative time means the switch was never recorded.
    EXPECT_LT(recorder->FirstSwitch(g, "+NearAttackState"), 0);
    bool thrownClose = false;
    for (const auto& w : Shots("Grenade")) {
        const engine::Vector3 lands = g->transform()->position() + w.reach;
        thrownClose = thrownClose || engine::Vector3::Distance(lands, close) < 0.05f;
    }
    EXPECT_TRUE(thrownClose);
    EXPECT_EQ(g->curTarget.get(), Side(BattleCamp::AI).at(1));
}

TEST_F(Grenadier, AVolleyIsTwoThrowsAtOneScatterPoint) {
    double used = -1;
    onFrame = [&](double t) {
        if (t >= 0.5 && used < 0) {
            used = t;
            Only()->onUseSkill({0, 0, -3});
        }
    };
    Fight({Mine("C22", {0, 0, -10})}, {TargetAt({0, 0, 30})}, 2, kFrame);
    ::Grenadier* g = Only();
    const double begin = recorder->FirstSwitch(g, "+VolleyState");
    const auto throws = Shots("Grenade", begin);
    ASSERT_EQ(throws.size(), 2u);
    // The throws are 0.33 s apart, half of the 0.66 s that the volley state lasts.
    EXPECT_NEAR(throws[1].time - throws[0].time, 0.33, 1.5 * kFrame);
    EXPECT_NEAR(throws[0].reach.x, throws[1].reach.x, 1e-4);
    EXPECT_NEAR(throws[0].reach.z, throws[1].reach.z, 1e-4);
    const engine::Vector3 lands = g->transform()->position() + throws[0].reach;
    EXPECT_NEAR(lands.x, g->GetSkill<SoldierSkill::Volley>()->shootPos.x, 1e-3);
    const double cd = recorder->FirstSwitch(g, "+AttackCDState", begin);
    EXPECT_GE(cd - begin, 0.66 - 1e-4);
    EXPECT_LE(cd - begin, 0.66 + 2 * kFrame);
}

TEST_F(Grenadier, AShootSpeedNotAboveZeroLogsOnceAndThrowsNothing) {
    // Flight time is distance over shootSpeed, so a speed of zero gives no usable time.
    onPlaced = [&] { Only()->GetProperty<GrenadierProperty>()->shootSpeed = 0; };
    engine::Debug::ClearCapture();
    Fight({Mine("C22", {0, 0, -10})}, {TargetAt({0, 0, -5})}, 5, kFrame);
    EXPECT_TRUE(Shots("Grenade").empty());
    int logged = 0;
    for (const auto& e : engine::Debug::Captured())
        if (e.message.find("shootSpeed 0") != std::string::npos) ++logged;
    // Five seconds leave room for repeated attempts, yet the message may appear a single time.
    EXPECT_EQ(logged, 1);
}

}  // namespace grenadier_test
