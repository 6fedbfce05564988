/*
 * Sends damage, healing and resets through a soldier's health property and checks the health left,
 * the deaths reported to the owner and the rates. Unit builds a property together with a recording
 * soldier: hits enter through onGetDamage or Damage, and deaths come back through onDead. Damage
 * counts only during a battle, so SetUp switches one on first. The last two tests check that stats
 * survive copying and how far a body reaches in a given direction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/ICircleBodySize.h"
#include "battle/IRectBodySize.h"
#include "battle/RemoteSoldierProperty.h"
#include "battle/SoldierProperty.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace soldier_property_test {

// Records the deaths its property reports.
class DeathRecorder : public BaseSoldier {
public:
    // One switchDead flag per reported death, in order; a second report for the same death would
    // show as an extra entry.
    std::vector<bool> deaths;
    // Optional hook run at the end of onDead; one test throws from it.
    std::function<void()> onDeath;
    void onDead(bool switchDead) override {
        // The base class goes first, so the soldier already counts as dead if the hook below
        // throws.
        BaseSoldier::onDead(switchDead);
        deaths.push_back(switchDead);
        if (onDeath) onDeath();
    }
};

class SoldierProperty : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without a running battle, Damage would leave the health untouched.
        BattleManager::Instance()->InBattle(true);
    }

    ::SoldierProperty* Unit(BigNumber health) {
        engine::GameObject* go = engine::GameObject::Create("unit");
        ::SoldierProperty* property = go->AddComponent<::SoldierProperty>();
        property->Health = health;
        // Brings the current health up to the Health just set; a new unit then starts full.
        property->ResetHealth();
        // Added after the property, so the two can link up. The member points at the newest unit
        // only, and an earlier unit's soldier can no longer be reached through it.
        soldier = go->AddComponent<DeathRecorder>();
        return property;
    }

    DeathRecorder* soldier = nullptr;
};

TEST_F(SoldierProperty, DamageIntake) {
    struct Hit {
        DamageType type;
        BigNumber dmg;
    };
    struct Case {
        const char* name;
        std::vector<Hit> hits;
        BigNumber left;
        std::vector<bool> deaths;  ///< switchDead of each reported death
    };
    // Explosion and Through kills report false, the other kill types true. Health adds up over the
    // hits of a case: 100 - 40 - 60 is exactly 0 and is a kill.
    const Case cases[] = {
        {"a hit takes its amount", {{DamageType::Near, 30}}, 70, {}},
        {"an exact kill reads exactly 0", {{DamageType::Remote, 40}, {DamageType::Near, 60}}, 0, {true}},
        {"overkill stops at 0", {{DamageType::Dash, BigNumber(5, 30)}}, 0, {true}},
        {"zero and negative damage change nothing",
         {{DamageType::Near, 0}, {DamageType::Real, -50}},
         100,
         {}},
        {"an Explosion kill leaves the death state to its weapon",
         {{DamageType::Explosion, 100}},
         0,
         {false}},
        {"a Through kill too", {{DamageType::Through, 250}}, 0, {false}},
        {"a Real kill switches", {{DamageType::Real, 100}}, 0, {true}},
        {"the dead take no more",
         {{DamageType::Near, 100}, {DamageType::Near, 100}, {DamageType::Real, -5}},
         0,
         {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::SoldierProperty* property = Unit(100);
        for (const Hit& hit : c.hits) soldier->onGetDamage(hit.dmg, hit.type);
        EXPECT_TRUE(property->CurHealth() == c.left) << property->CurHealth().ToString();
        EXPECT_TRUE(property->CurHealth().Equals(c.left.Number == 0 ? BigNumber::Zero() : c.left));
        // Comparing the whole list also proves that hits on a dead unit report no second death.
        EXPECT_EQ(soldier->deaths, c.deaths);
        EXPECT_EQ(property->isDead, !c.deaths.empty());
    }
}

TEST_F(SoldierProperty, DamageOutsideABattleIsIgnored) {
    ::SoldierProperty* property = Unit(100);
    BattleManager::Instance()->InBattle(false);
    // Ten times the unit's health, so the damage would surely kill if the battle check did not
    // stop it.
    property->Damage(DamageType::Real, 1000);
    EXPECT_TRUE(property->CurHealth() == 100);
    EXPECT_FALSE(property->isDead);
}

TEST_F(SoldierProperty, AnErrorInTheOwnersDeathIsLoggedAndTheDeathStays) {
    ::SoldierProperty* property = Unit(10);
    soldier->onDeath = [] { throw std::runtime_error("death handler broke"); };
    engine::Debug::ClearCapture();
    // The exception must not leave Damage; it is caught and logged, and the unit stays dead.
    property->Damage(DamageType::Near, 10);
    EXPECT_TRUE(property->isDead);
    EXPECT_TRUE(engine::Debug::CaptureContains("death handler broke", engine::LogType::Exception));
    EXPECT_TRUE(soldier->isDead());
}

TEST_F(SoldierProperty, RecoveryResetAndRates) {
    ::SoldierProperty* property = Unit(100);
    // Health runs 100 - 60 = 40, then 40 + 20 = 60, and healing by 500 stops at 100.
    property->Damage(DamageType::Near, 60);
    property->RecoverHealth(20);
    EXPECT_TRUE(property->CurHealth() == 60);
    property->RecoverHealth(500);  // capped
    EXPECT_TRUE(property->CurHealth() == 100);
    EXPECT_FLOAT_EQ(property->normalizedHealth(), 1.0f);
    property->Damage(DamageType::Near, 100);
    property->RecoverHealth(50);  // refused when dead
    EXPECT_TRUE(property->CurHealth() == 0);
    EXPECT_FLOAT_EQ(property->normalizedHealth(), 0.0f);

    property->RawAttackSpeedRate = 1.5f;
    property->BaseAttackSpeedRate = 3;
    property->AtkSpdModRate = 2;
    // Base times modifier, 3 * 2; the raw 1.5 plays no part here and is the value Reset puts back
    // into the base rate.
    EXPECT_FLOAT_EQ(property->AttackSpeedRate(), 6);
    property->MoveSpeedRate(0.5f);
    property->SetCurHealth(BigNumber(3, 50));  // stored as given, past Health too
    EXPECT_TRUE(property->CurHealth() == BigNumber(3, 50));
    // The unit has been dead since the hit of 100, so this also shows Reset reviving it, with
    // health back at Health and the modifier and move rates at 1.
    property->Reset();
    EXPECT_FALSE(property->isDead);
    EXPECT_TRUE(property->CurHealth() == 100);
    EXPECT_FLOAT_EQ(property->AtkSpdModRate, 1);
    EXPECT_FLOAT_EQ(property->BaseAttackSpeedRate, 1.5f);
    EXPECT_FLOAT_EQ(property->MoveSpeedRate(), 1);

    property->Health = 0;  // a bar of no health reads empty, not a division error
    EXPECT_FLOAT_EQ(property->normalizedHealth(), 0.0f);
}

TEST_F(SoldierProperty, RemoteStatsCopyWithTheirTemplate) {
    engine::GameObject* go = engine::GameObject::Create("archer");
    auto* property = go->AddComponent<RemoteSoldierProperty>();
    property->minAttackDistance = 2.5f;
    property->Attack = 42;
    auto* soldier = go->AddComponent<BaseSoldier>();
    EXPECT_EQ(property->hostSoldier.get(), soldier);
    EXPECT_EQ(soldier->GetProperty<RemoteSoldierProperty>(), property);
    engine::GameObject* copy = engine::Instantiate(go);
    auto* copied = copy->GetComponent<RemoteSoldierProperty>();
    EXPECT_FLOAT_EQ(copied->minAttackDistance, 2.5f);
    EXPECT_TRUE(copied->Attack == 42);
    // The copy's property must point to the copy's own soldier; a link still leading to the
    // template would report deaths to the wrong unit.
    EXPECT_EQ(copied->hostSoldier.get(), copy->GetComponent<BaseSoldier>());
}

TEST_F(SoldierProperty, BodyShapes) {
    engine::GameObject* go = engine::GameObject::Create("tank");
    go->transform()->position({10, 0, 10});
    auto* rect = go->AddComponent<IRectBodySize>();
    rect->WH_Size = {2, 4};
    auto* soldier = go->AddComponent<BaseSoldier>();
    // Reach is the distance from the centre to the edge along the line to the point, for a body 2
    // wide and 4 deep. An offset of (1, 2.5) leaves through the front at (0.8, 2), and sqrt(0.64 +
    // 4) = 2.154. An offset of (1, 1.5) leaves through the side at (1, 1.5), giving sqrt(1 + 2.25)
    // = 1.803.
    const std::pair<engine::Vector3, float> cases[] = {
        {{10, 0, 20}, 2},             // ahead: half the depth
        {{15, 0, 10}, 1},             // to the side: half the width
        {{10, 0, 0}, 2},              // behind
        {{10, 5, 10}, 2},             // at its own position: the half-depth, never NaN
        {{11, 0, 12.5f}, 2.154066f},  // inside the corner angle: through the front edge
        {{11, 0, 11.5f}, 1.802776f},  // past it: through the side
    };
    for (const auto& [point, reach] : cases)
        EXPECT_NEAR(soldier->GetBodyDistance(point), reach, 1e-4f) << point.x;
    // The body turns with its transform, so the half-depth of 2 now lies along x and the
    // half-width of 1 along z.
    go->transform()->localEulerAngles({0, 90, 0});  // now facing +x
    EXPECT_NEAR(soldier->GetBodyDistance({20, 0, 10}), 2, 1e-4f);
    EXPECT_NEAR(soldier->GetBodyDistance({10, 0, 20}), 1, 1e-4f);
    // The most it reaches, the half diagonal, bounds every direction and is met at the corners.
    go->transform()->localEulerAngles({0, 30, 0});
    float most = 0;
    for (int deg = 0; deg < 3600; ++deg) {
        const float r = deg * engine::kDeg2Rad / 10;
        const float reach = soldier->GetBodyDistance({10 + 5 * std::sin(r), 0, 10 + 5 * std::cos(r)});
        // The small factor allows for float rounding right at a corner.
        EXPECT_LE(reach, rect->MaxBodyDistance() * 1.0001f) << deg;
        most = std::max(most, reach);
    }
    // Half of the sides 2 and 4 gives 1 and 2, so the half diagonal is sqrt(1 + 4).
    EXPECT_NEAR(rect->MaxBodyDistance(), std::sqrt(5.0f), 1e-5f);
    EXPECT_NEAR(most, rect->MaxBodyDistance(), 5e-3f);  // sampled every tenth of a degree

    engine::GameObject* round = engine::GameObject::Create("ship");
    round->AddComponent<ICircleBodySize>()->radius = 1.75f;
    // A circle reaches its radius in every direction, however far the point is; a soldier without
    // a body shape reaches 0.
    EXPECT_FLOAT_EQ(round->AddComponent<BaseSoldier>()->GetBodyDistance({100, 0, 3}), 1.75f);
    EXPECT_FLOAT_EQ(
        engine::GameObject::Create("point")->AddComponent<BaseSoldier>()->GetBodyDistance({9, 0, 9}), 0);
}

}  // namespace soldier_property_test
