#include "units/special/ElectricShip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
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
    struct Volley {
        double used = -1;   ///< when the skill was used
        double began = -1;  ///< the switch into the volley
        double ended = -1;  ///< the switch into the cool-down after it
    };
    // A ship with a target straight ahead and one 16 to its right (beyond alert range), where it
    // sends a volley `delay` s after first entering the state of `suffix`; `each` runs before
    // every frame.
    Volley VolleyAfter(const std::string& suffix, double delay, double seconds,
                       const std::function<void()>& each = nullptr) {
        Volley v;
        onFrame = [&](double) {
            if (each) each();
            const double from = recorder->FirstSwitch(First(), suffix);
            if (v.used < 0 && from >= 0 && engine::Time::time() >= from + delay) {
                First()->onUseSkill(kPoint);
                v.used = engine::Time::time();
            }
        };
        Fly({Mine("G51", {0, 0, -10})}, {TargetAt({0, 0, -4}), TargetAt(kPoint)}, seconds, kFrame);
        if (v.used < 0) return v;
        v.began = recorder->FirstSwitch(Ship(), "+VolleyState", v.used);
        v.ended = recorder->FirstSwitch(Ship(), "+AttackCDState", v.began);
        return v;
    }
    static constexpr engine::Vector3 kPoint{16, 0, -10};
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

// A hostile straight ahead is the target; one 16 to the right, beyond alert range, lies where the
// volley is sent.
TEST_F(ElectricShip, TheVolleyTurnsToTheChosenPointAndBeamsWhatLiesThere) {
    const Volley v = VolleyAfter("+AttackCDState", 0.2, 4);
    ASSERT_GT(v.used, 0);
    ASSERT_GE(v.began, v.used);
    ExpectSequenceLength(v.ended - v.began, 44.0 / 30);
    ::ElectricShip* ship = Ship();
    const double volley = v.began;
    EXPECT_EQ(ship->curTarget.get(), Side(BattleCamp::AI)[0]) << "the target is kept";
    engine::Vector3 toward = kPoint - ship->transform()->position();
    toward.y = 0;
    toward = toward.normalized();
    const engine::Vector3 facing = ship->transform()->forward();
    EXPECT_NEAR(facing.x, toward.x, 1e-4f);
    EXPECT_NEAR(facing.z, toward.z, 1e-4f);
    EXPECT_EQ(Taken(Side(BattleCamp::AI)[0], volley), 0) << "the beam left the target ahead";
    EXPECT_GT(Taken(Side(BattleCamp::AI)[1], volley), 0);
    EXPECT_EQ(Taken(Side(BattleCamp::AI)[1], 0), Taken(Side(BattleCamp::AI)[1], volley));
}

// Ordered while its beam is on, the volley drops the attack without its end: the beam stays on
// through the turn and goes off only at the volley's end.
TEST_F(ElectricShip, AVolleyOrderedWhileBeamingKeepsTheBeamOnIntoIt) {
    Window window;
    std::vector<double> effectOff;
    const Volley v = VolleyAfter("+AttackState", 0.6, 3, [&] {
        window.Sample(Ship());
        if (!Ship()->attackEffect->gameObject()->activeSelf()) effectOff.push_back(engine::Time::time());
    });
    ASSERT_GT(v.used, 0);
    ASSERT_GE(v.began, v.used);
    ::ElectricShip* ship = Ship();
    const double volley = v.began;
    const double end = v.ended;
    EXPECT_GT(recorder->FirstSwitch(ship, "+AttackCDState"), volley) << "the attack never reached its end";
    ExpectSequenceLength(end - volley, 44.0 / 30);
    ASSERT_EQ(window.on.size(), 1u);
    ASSERT_FALSE(window.off.empty());
    EXPECT_LT(window.on[0], volley);
    EXPECT_GE(window.off[0], end - 1e-6) << "the collider stayed on until the volley's end";
    for (double t : effectOff) EXPECT_FALSE(t > window.on[0] && t < end - 1e-6) << t;
    // Turned with the beam on, it touched the one at the point before the volley's own beam.
    const double ownBeam = volley + 13.0 / 30;
    EXPECT_GT(Taken(Side(BattleCamp::AI)[1], volley), Taken(Side(BattleCamp::AI)[1], ownBeam));
    EXPECT_FALSE(ship->attackEffect->gameObject()->activeSelf());
}

}  // namespace electric_ship_test
