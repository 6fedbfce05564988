/*
 * Fights short simulated battles with the launcher units D42 and F42 and checks their salvos,
 * target choice, volley skill, rocket pooling and merged mesh. A test hangs its set-up on onPlaced
 * and its in-battle actions on onFrame, so both have to be set before Fight runs the battle. What
 * happened is then read from the shared recorder, mostly through Rounds, filtered by the game time
 * at which an attack or a volley began. Several tests run on with After before they look at the
 * pools, because rockets may still be out when the fight stops.
 */
#include "units/ground/Rocket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SiegeLineBattle.h"
#include "battle/SoldierSkill/Volley.h"
#include "engine/core/GameObject.h"

namespace rocket_test {

using siegeline_test::kFrame;
using testsupport::Placement;

// The fixture bears the same name as the unit class, so within this namespace the plain name means
// the fixture and the unit has to be written with a leading double colon.
class Rocket : public siegeline_test::SiegeLineBattle {
protected:
    ::Rocket* Launcher() { return static_cast<::Rocket*>(First()); }
    // Where the rockets handed out from `from` on came down (they stay there in their pool).
    std::vector<engine::Vector3> Landed(double from) const {
        // Rounds that were loaded but never flew have a flyTime of 0 and are left out, so the list
        // can be shorter than that of Rounds and the two indexes need not match.
        std::vector<engine::Vector3> out;
        for (const auto& w : Rounds("SalvoRocket", from))
            if (w.weapon && w.flyTime > 0) out.push_back(w.weapon->transform()->position());
        return out;
    }
    // Both ends of the time span count, and only sounds recorded with the track None.
    int SingleTrackSounds(double from, double to) const {
        int n = 0;
        for (const auto& s : recorder->sounds)
            n += s.time >= from && s.time <= to && s.track == SoldierGroupType::None;
        return n;
    }
    // Height is ignored, so a tolerance on this distance speaks only of x and z.
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
    }
};

TEST_F(Rocket, ASalvoLandsOffsetRightAndLeftOfTheTargetAfterDistanceOverShootSpeedHiddenUntilLaunch) {
    // With the first rocket already gone at the launch, the second takes the first offset.
    for (const bool firstGone : {false, true}) {
        SCOPED_TRACE(firstGone);
        double began = -1;
        bool hiddenWhileLoaded = true, loadedSeen = false;
        onPlaced = [&] {
            // right() has length 1, so with an offset of 1 the expected points are simply the
            // target plus and minus right().
            Launcher()->bulletOffset = 1;
            Launcher()->soldierProperty->AttackCD = 10;  // one salvo
        };
        onFrame = [&](double) {
            ::Rocket* r = Launcher();
            // Latches the game time of the first attack; the frames before it have nothing to
            // check.
            if (began < 0) began = FirstAttack(r);
            if (began < 0) return;
            const double in = engine::Time::time() - began;
            for (const auto& loaded : r->curBullet) {
                // The launch comes 0.5 s into the attack. Until then a loaded rocket must have a
                // world scale of zero, and loadedSeen makes sure that at least one was really
                // looked at.
                if (!loaded || in >= 0.5) continue;
                loadedSeen = true;
                hiddenWhileLoaded =
                    hiddenWhileLoaded && loaded->transform()->lossyScale().sqrMagnitude() == 0;
            }
            // Returns the first rocket between 0.2 s and the launch at 0.5 s. The size check waits
            // for both to be loaded, and the activeSelf check keeps a rocket that is already
            // inactive from being returned again.
            if (firstGone && in >= 0.2 && in < 0.5 && r->curBullet.size() == 2 && r->curBullet[0])
                if (r->curBullet[0]->gameObject()->activeSelf()) r->curBullet[0]->BackToPool();
        };
        Fight({Mine("D42", {0, 0, -10})}, {TargetAt({0, 0, -2})}, 3, kFrame);
        ::Rocket* r = Launcher();
        ASSERT_GE(began, 0);
        EXPECT_TRUE(loadedSeen);
        EXPECT_TRUE(hiddenWhileLoaded);
        const auto rockets = Rounds("SalvoRocket", began);
        ASSERT_GE(rockets.size(), 2u);
        EXPECT_NEAR(rockets[0].time - began, 0, 1.5 * kFrame) << "loaded at the attack's start";
        const engine::Vector3 at = r->transform()->position();
        const engine::Vector3 target = Side(BattleCamp::AI).at(0)->transform()->position();
        const float speed = r->GetProperty<RocketProperty>()->shootSpeed;
        // The offsets go out in launch order, right before left. With the first rocket gone only
        // the right-hand point is left, and the second rocket has to take it.
        std::vector<engine::Vector3> expected = {target + r->transform()->right()};
        if (!firstGone) expected.push_back(target - r->transform()->right());
        const std::vector<engine::Vector3> landed = Landed(began);
        // A fatal check, since the loop below indexes both lists with the same i.
        ASSERT_EQ(landed.size(), expected.size());
        for (size_t i = 0; i < landed.size(); ++i) EXPECT_LT(Flat(landed[i], expected[i]), 0.2f) << i;
        EXPECT_EQ(Rounds("RocketBlast", began).size(), expected.size());
        // With the first rocket returned before the launch, entry 0 never flew, so the check
        // starts at entry 1.
        for (size_t i = firstGone ? 1 : 0; i < 2; ++i) {
            // The flight time comes from the distance to the target itself, not to the offset
            // point, so both rockets fly equally long: 8 units as placed, divided by shootSpeed.
            EXPECT_NEAR(rockets[i].flyTime, (target - at).magnitude() / speed, 1e-3f) << i;
            EXPECT_FLOAT_EQ(rockets[i].weapon->transform()->localScale().x, 1) << i;
        }
        const auto blastsAt = Rounds("RocketBlast", began);
        // The first blast is due at the launch, 0.5 s after the attack began, plus the flight
        // time. Launch and landing each fall on a whole frame, hence the wider tolerance.
        EXPECT_NEAR(blastsAt.at(0).time - (began + 0.5), (target - at).magnitude() / speed, 3 * kFrame);
        // Two rockets leave together, yet only one sound may be heard on this track.
        EXPECT_EQ(SingleTrackSounds(began, began + 1), 1);
        After(3);
        EXPECT_TRUE(AssetsManager::Instance()->instancedWeapons.empty());
        Again();
    }
}

// The hostiles stand at z -9 and -5 against the launcher at -10. With targetOutMinRange the one at
// distance 1 is under the minimum of 2, so the one at 5 is chosen; without it the nearest wins,
// unless it flies.
TEST_F(Rocket, TakesTheNearestGroundHostileLeavingOutTheCloseOnesOnlyWhenAskedAndNeverAFlier) {
    struct Case {
        bool outside;  ///< targetOutMinRange
        bool nearFlies;
        int chosen;
    };
    // Hostiles 1 and 5 ahead, minAttackDistance 2.
    for (const Case c : {Case{true, false, 1}, Case{false, false, 0}, Case{false, true, 1}}) {
        SCOPED_TRACE(testing::Message() << c.outside << c.nearFlies);
        BaseSoldier* chosen = nullptr;
        onPlaced = [&] { Side(BattleCamp::AI).at(0)->inAir = c.nearFlies; };
        onFrame = [&](double t) {
            // The choice is made once, in the frame at time 0, before either side can have moved
            // far.
            if (t > 0) return;
            ::Rocket* r = Launcher();
            r->targetOutMinRange = c.outside;
            r->GetProperty<RocketProperty>()->minAttackDistance = 2;
            chosen = r->onSelectTarget();
        };
        Fight({Mine("D42", {0, 0, -10})}, {TargetAt({0, 0, -9}), TargetAt({0, 0, -5})}, 0.02, kFrame);
        EXPECT_EQ(chosen, Side(BattleCamp::AI).at(c.chosen));
        Again();
    }
}

TEST_F(Rocket, WithOnlyFliersLeftItIdlesWithoutShooting) {
    onPlaced = [&] {
        // Marking both hostiles as fliers leaves the launcher nothing it may select, although they
        // stand about 6 and 10 units away. The empty list below means that no rocket was even
        // loaded.
        for (BaseSoldier* s : Side(BattleCamp::AI)) s->inAir = true;
    };
    Fight({Mine("F42", {0, 0, -10})}, {TargetAt({0, 0, -4}), TargetAt({2, 0, 0})}, 2, kFrame);
    EXPECT_EQ(Launcher()->curStateName, "RocketAI+IdleState");
    EXPECT_TRUE(Rounds("SalvoRocket").empty());
}

TEST_F(Rocket, AKillInTheAttackGivesBothRocketsBack) {
    // Death at 0.3 s falls between the loading and the launch at 0.5 s, so both rockets are still
    // on the launcher.
    KilledIntoItsAttackGivesItsRoundBack("D42", 8, 0.3);
    for (const auto& point : Launcher()->FirePostion) EXPECT_EQ(point->childCount(), 0);
    EXPECT_FALSE(Launcher()->HaveBullet());
    // Shows that two rockets had been loaded, without which the empty fire points would prove
    // nothing.
    EXPECT_EQ(Rounds("SalvoRocket").size(), 2u);
}

TEST_F(Rocket, TheSkillCutsTheAttackShortAndItsSalvoAgainHoldsTwoAtTheScatteredPoint) {
    // The skill 0.3 s into the first attack: both loaded rockets go back, the volley loads two
    // and aims them at the scattered point, flying the time the chosen point needs.
    const engine::Vector3 chosen{0, 0, 0};
    double began = -1, used = -1;
    // A cool-down longer than the 3 s fight keeps a second normal attack from adding rockets to
    // the counts.
    onPlaced = [&] { Launcher()->soldierProperty->AttackCD = 10; };
    onFrame = [&](double) {
        if (began < 0) began = FirstAttack(Launcher());
        // Runs once, because used is set here, and before the launch at 0.5 s, so the skill meets
        // two loaded rockets.
        if (began >= 0 && used < 0 && engine::Time::time() >= began + 0.3) {
            used = engine::Time::time();
            Launcher()->onUseSkill(chosen);
        }
    };
    Fight({Mine("D42", {0, 0, -10})}, {TargetAt({0, 0, 2})}, 3, kFrame);
    ::Rocket* r = Launcher();
    ASSERT_GE(used, 0);
    // Rounds since the attack began, less those since the skill was used, leaves the two loaded
    // for the interrupted attack.
    EXPECT_EQ(Rounds("SalvoRocket", began).size() - Rounds("SalvoRocket", used).size(), 2u);
    const double volley = recorder->FirstSwitch(r, "+VolleyState", began);
    ASSERT_GE(volley, 0);
    const auto salvo = Rounds("SalvoRocket", volley);
    ASSERT_EQ(salvo.size(), 2u);
    const engine::Vector3 at = r->transform()->position();
    const engine::Vector3 scattered = r->GetSkill<SoldierSkill::Volley>()->shootPos;
    const float speed = r->GetProperty<RocketProperty>()->shootSpeed;
    // From z -10 to the chosen point at 0 is 10 units, so each rocket flies 10 / shootSpeed even
    // though it comes down around the scattered point.
    for (const auto& w : salvo) EXPECT_NEAR(w.flyTime, (chosen - at).magnitude() / speed, 1e-3f);
    After(3);
    EXPECT_TRUE(AssetsManager::Instance()->instancedWeapons.empty());
    const std::vector<engine::Vector3> landed = Landed(volley);
    ASSERT_EQ(landed.size(), 2u);
    // This test does not set bulletOffset, so the unit's own value has to give the offset of 1 to
    // each side.
    EXPECT_LT(Flat(landed[0], scattered + r->transform()->right()), 0.2f);
    EXPECT_LT(Flat(landed[1], scattered - r->transform()->right()), 0.2f);
}

TEST_F(Rocket, ShowsItsMergedMeshWhileAliveItsPartsOnceDeadAndMergesAgainOnAReset) {
    Fight({Mine("D42", {0, 0, -10})}, {TargetAt({0, 0, 40})}, 0.2, kFrame);
    ::Rocket* r = Launcher();
    ASSERT_EQ(r->Combines.size(), 1u);
    MeshCombineHelper* group = r->Combines[0].get();
    auto merged = [&] {
        // Starts out true, so a group without parts would pass as merged; separate() therefore
        // asks for a list that is not empty.
        bool partsHidden = true;
        for (const auto& part : group->combineGroup.meshFilters)
            partsHidden = partsHidden && !part->gameObject()->activeSelf();
        return group->gameObject()->activeSelf() && partsHidden;
    };
    auto separate = [&] {
        bool partsShown = !group->combineGroup.meshFilters.empty();
        for (const auto& part : group->combineGroup.meshFilters)
            partsShown = partsShown && part->gameObject()->activeSelf();
        return !group->gameObject()->activeSelf() && partsShown;
    };
    EXPECT_TRUE(merged());
    ASSERT_TRUE(group->combineGroup.renderMeshFilter) << "merged before the first frame";
    // Real damage far above the unit's health kills it at once, outside the frame loop, so the
    // parts must be shown by the death itself and not by a later frame.
    r->onGetDamage(BigNumber(1e12), DamageType::Real);
    EXPECT_GE(recorder->FirstSwitch(r, "+DeadState"), 0);
    EXPECT_TRUE(separate());
    r->Reset();
    EXPECT_TRUE(merged());
}

}  // namespace rocket_test
