/*
 * Fires missiles from one ship at one target and checks the climb, the homing flight, the dive and
 * the blast, and that an anti-missile net ends a flight early. The battle tests sample the live
 * missile from a per-frame callback, which must be set before the fight is run, and then compare
 * the samples with what the recorder kept. The climb-time test needs no battle and works on bare
 * missile objects.
 */
#include "units/special/TrackingMissile.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "NavalBattle.h"
#include "battle/BattleHelper.h"
#include "battle/Obs_AntiMissile.h"
#include "engine/core/GameObject.h"

namespace tracking_missile_test {

using naval_test::kFrame;
using testsupport::Placement;

class TrackingMissile : public naval_test::NavalBattle {
protected:
    static Placement Ship() { return Mine("G82", {0, 0, -10}); }
    // The first missile fired, once it is.
    ::TrackingMissile* FirstFired() const {
        // Walks the recorded switches in order and gives null until a missile has entered its
        // take-off state, so callers must check the result in the early frames.
        for (const auto& s : recorder->switches)
            if (auto* m = dynamic_cast<::TrackingMissile*>(s.soldier.get()))
                if (s.state.ends_with("+TakeOffState")) return m;
        return nullptr;
    }
};

TEST_F(TrackingMissile, TheClimbLastsItsHeightOverTheSineOfItsPitchOverItsSpeed) {
    struct Case {
        float pitch;
        float speed;
        std::optional<float> seconds;
    };
    // The time is height / sin(pitch) / speed with a height of 2: at −30° and speed 10 that is 2 /
    // 0.5 / 10 = 0.4 s. Pitches that gain no height, and a speed of 0, have no time.
    const std::vector<Case> cases = {
        {-60, 10, 2 / 0.8660254f / 10},
        {-90, 4, 0.5f},
        {-30, 10, 0.4f},
        {0, 10, {}},
        {180, 10, {}},
        {-60, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " " << c.speed);
        engine::GameObject* go = engine::GameObject::Create("Missile");
        auto* stats = go->AddComponent<TrackingMissileProperty>();
        stats->Speed = c.speed;
        auto* m = go->AddComponent<::TrackingMissile>();
        const std::optional<float> t = m->ClimbTime(c.pitch);
        ASSERT_EQ(t.has_value(), c.seconds.has_value());
        if (t) {
            EXPECT_NEAR(*t, *c.seconds, 1e-5f);
        }
        // The refusal flag is expected exactly when there is no time; a new object for each case
        // keeps an earlier refusal from showing here.
        EXPECT_EQ(m->climbRefusedLogged, !c.seconds.has_value());
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(TrackingMissile, ClimbsAlongItsLaunchLineThenHomesOnAMovingTargetDivesAndBlastsOnIt) {
    // A negative time means the moment has not come yet, so the callback fills each one once.
    struct Track {
        double took = -1, flew = -1, fell = -1;
        float climbed = 0;       ///< height gained by the end of the climb
        float fallReach = -1;    ///< ground-plane distance to the target at the dive
        engine::Vector3 launch;  ///< where it left
    } track;
    onFrame = [&](double t) {
        // The target slides sideways at 2 a second from the start.
        std::vector<BaseSoldier*> ai = Side(BattleCamp::AI);
        ai[0]->transform()->position({static_cast<float>(2 * t), 0, 2});
        ::TrackingMissile* m = FirstFired();
        if (!m) return;
        const double now = engine::Time::time();
        const engine::Vector3 at = m->transform()->position();
        if (track.took < 0) {
            track.took = now;
            track.launch = at;
        }
        if (track.flew < 0 && m->curStateName.ends_with("+FlyState")) {
            track.flew = now;
            track.climbed = at.y - track.launch.y;
        }
        if (track.fell < 0 && m->curStateName.ends_with("+FallSatte")) {
            track.fell = now;
            track.fallReach = BattleHelper::DistanceInArea(at, ai[0]->transform()->position());
        }
    };
    Fight({Ship()}, {TargetAt({0, 0, 2})}, 5, kFrame);
    ASSERT_GT(track.flew, 0);
    // −60°, YHeight 2, Speed 10: 0.2309 s, switched in the frame that reaches it.
    EXPECT_NEAR(track.flew - track.took, 2 / 0.8660254 / 10, 2 * kFrame);
    EXPECT_LE(track.climbed, 2 + 1e-4f);
    // The climb may fall short of 2 by at most two frames of rise, at 10 * sin 60° = 8.66 a
    // second.
    EXPECT_GE(track.climbed, 2 - 2 * 10 * 0.8660254f * kFrame);
    ASSERT_GT(track.fell, track.flew);
    // The dive is due at a reach of 3; a frame of travel at speed 10 either way, plus 0.05, allows
    // for the frame in which it is noticed.
    EXPECT_LE(track.fallReach, 3 + 10 * kFrame + 0.05f);
    EXPECT_GT(track.fallReach, 3 - 10 * kFrame - 0.05f);
    const auto blasts = Rounds("Blast");
    ASSERT_FALSE(blasts.empty());
    const double at = blasts[0].time;
    BaseSoldier* target = Side(BattleCamp::AI)[0];
    // Where the target's model was in the blast's frame (it moves 2 a second).
    const engine::Vector3 there{static_cast<float>(2 * at), 0, 2};
    EXPECT_LT((blasts[0].weapon->transform()->position() - there).magnitude(), 0.15f + 2 * 2 * kFrame);
    EXPECT_GT(recorder->damage.size(), 0u);
    bool hurt = false;
    for (const auto& d : recorder->damage)
        hurt = hurt || (d.victim.get() == target && d.type == DamageType::Explosion);
    EXPECT_TRUE(hurt);
}

TEST_F(TrackingMissile, AnAntiMissileNetKillsItInFlightWithoutABlast) {
    engine::GameObject* netObject = nullptr;
    ::TrackingMissile* caught = nullptr;
    bool downed = false;
    onFrame = [&](double) {
        ::TrackingMissile* m = FirstFired();
        if (caught || !m || !m->curStateName.ends_with("+FlyState")) return;
        netObject = engine::GameObject::Create("Net");
        // The trigger is called by hand with the missile's collider, so the catch does not depend
        // on where the net stands.
        netObject->AddComponent<Obs_AntiMissile>()->OnTriggerEnter(m->GetComponent<engine::Collider>());
        caught = m;
        downed = m->isDead() && !m->gameObject()->activeSelf();
    };
    Fight({Ship()}, {TargetAt({0, 0, 2})}, 3.5, kFrame);
    ASSERT_NE(caught, nullptr);
    EXPECT_TRUE(downed);
    int downs = 0;
    for (const auto& e : recorder->effects) downs += e.name == "PlaneDown";
    EXPECT_GE(downs, 1);
    // Only the second missile blasts.
    EXPECT_EQ(Rounds("Blast").size(), 1u);
    engine::Object::Destroy(netObject);
}

}  // namespace tracking_missile_test
