#include "units/special/ElectricShip.h"

#include <gtest/gtest.h>

#include <vector>

#include "SeaBattle.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/PrefabLoader.h"
#include "ui/LayserFX.h"

namespace electric_ship_test {

using sea_test::kFrame;
using testsupport::Placement;

class ElectricShip : public sea_test::SeaBattle {
protected:
    ::ElectricShip* Ship() { return static_cast<::ElectricShip*>(First()); }
    // Damage records taken by any enemy between the two times.
    int Hits(double from, double to) const {
        int n = 0;
        for (const auto& d : recorder->damage) n += d.time >= from && d.time < to;
        return n;
    }
};

TEST_F(ElectricShip, OutsideBlockingScenesTheReachIsTheRawOneAndTheBeam20Long) {
    Fly({Mine("G51", {0, 0, -10})}, {TargetAt({0, 0, -2})}, 1.2, kFrame);
    ::ElectricShip* ship = Ship();
    EXPECT_FLOAT_EQ(ship->soldierProperty->AttackDistance, 12);
    ASSERT_GT(recorder->FirstSwitch(ship, "+AttackState"), 0);
    EXPECT_FLOAT_EQ(ship->weapon->transform()->localScale().z, 20);
    EXPECT_FLOAT_EQ(ship->weapon->transform()->localPosition().z, 10);
    engine::Transform* ray = ship->attackEffect->scaleTrans.get();
    ASSERT_NE(ray, nullptr);
    EXPECT_NEAR(ray->localScale().y, 4, 1e-4f);
    EXPECT_NEAR(ray->localPosition().z, 4 * 2.65f, 1e-4f);
}

TEST_F(ElectricShip, InABeamBlockingSceneTheReachAndTheBeamAreHalved) {
    engine::SceneManager::LoadScene("Scene_ocean_forest");
    runtime->RunFrames(1, kFrame);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Scene_ocean_forest");
    engine::GameObject* go = engine::PrefabLoader::Instantiate("Prefabs/Soldiers/Enemy/G51");
    ASSERT_NE(go, nullptr);
    auto* ship = go->GetComponent<::ElectricShip>();
    ship->soldierCamp = BattleCamp::AI;
    ship->rawAttackDistance = 12;
    ship->onBattleBegin();
    ship->Shoot({});
    EXPECT_FLOAT_EQ(ship->soldierProperty->AttackDistance, 6);
    EXPECT_FLOAT_EQ(ship->weapon->transform()->localScale().z, 10);
    EXPECT_FLOAT_EQ(ship->weapon->transform()->localPosition().z, 5);
    EXPECT_NEAR(ship->attackEffect->scaleTrans->localScale().y, 2, 1e-4f);
}

TEST_F(ElectricShip, NeverTakesHiddenUnitsEvenRevealedNorFliers) {
    // Both nearer than the plain one and within alert range.
    EXPECT_EQ(FirstChoice("G51", {{{0, 0, -6}, true}, {{0, 0, -7}, false, true}, {{0, 0, 0}}}), 2);
}

// The enemy side's ship hurts one hostile per beam, the player's (isAOE) every one it touches.
TEST_F(ElectricShip, EachBeamStartsAFreshHitCount) {
    struct Case {
        bool aoe;
        int perBeam;  ///< hits expected from each beam on the two hostiles in its line
    };
    for (const Case& c : std::vector<Case>{{false, 1}, {true, 2}}) {
        SCOPED_TRACE(c.aoe);
        if (!c.aoe) EnemyTemplateOnBothSides("G51");
        onPlaced = [&] { ASSERT_EQ(Ship()->isAOE, c.aoe); };
        Fly({Mine("G51", {0, 0, -10})}, {TargetAt({0, 0, -4}), TargetAt({0, 0, -2})}, 6, kFrame);
        ::ElectricShip* ship = Ship();
        const double first = recorder->FirstSwitch(ship, "+AttackState");
        ASSERT_GE(first, 0);
        const double cd = recorder->FirstSwitch(ship, "+AttackCDState", first);
        const double second = recorder->FirstSwitch(ship, "+AttackState", cd);
        ASSERT_GT(second, cd);
        // A hostile standing inside the beam is hurt once per beam, not once a frame.
        EXPECT_EQ(Hits(first, cd + kFrame), c.perBeam);
        EXPECT_EQ(Hits(second, second + 44.0 / 30 + kFrame), c.perBeam);
        Again();
    }
}

TEST_F(ElectricShip, KilledMidBeamTheBeamGoesOff) {
    double began = -1;
    double killed = -1;
    onFrame = [&](double) {
        BaseSoldier* ship = First();
        if (began < 0) began = recorder->FirstSwitch(ship, "+AttackState");
        // The beam is on from 13 frames in.
        if (began >= 0 && killed < 0 && engine::Time::time() >= began + 0.6) {
            EXPECT_TRUE(Ship()->attackEffect->gameObject()->activeSelf());
            ship->onGetDamage(BigNumber(1e12), DamageType::Real);
            killed = engine::Time::time();
        }
    };
    Fly({Mine("G51", {0, 0, -10})}, {TargetAt({0, 0, -2})}, 2, kFrame);
    ASSERT_GT(killed, 0);
    ::ElectricShip* ship = Ship();
    EXPECT_TRUE(ship->isDead());
    EXPECT_TRUE(ship->curStateName.ends_with("+DeadState")) << ship->curStateName;
    EXPECT_FALSE(ship->attackEffect->gameObject()->activeSelf());
    EXPECT_EQ(Hits(killed + kFrame, 10), 0);
}

}  // namespace electric_ship_test
