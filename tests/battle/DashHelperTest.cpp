/*
 * Checks how charging riders deal contact damage, show their charge effect and are halted by
 * anti-charge units. Riders are built from JSON prefabs, and contacts are made by calling
 * OnTriggerEnter directly, so the order of hits does not depend on physics. Damage is read as lost
 * health, with a rider attack of 20 as the usual unit. The effect test drives a NearDashHelper by
 * hand through a scripted host, while the others go through whole units and let frames run down
 * the cool-down.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/AntiChargeSoldier.h"
#include "battle/BattleManager.h"
#include "battle/NearDashHelper.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierSkill/Dash.h"
#include "boot/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PrefabLoader.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"
#include "ui/SoundMgr.h"
#include "units/ground/ArcherCavalry.h"
#include "units/ground/Cavalry.h"
#include "units/ground/Gunner.h"
#include "units/ground/ShieldCavalry.h"

namespace dash_helper_test {

using testsupport::TestUnit;

// Seconds per frame; 55 frames make 1.1 s, just past the riders' 1 s hurtCD.
constexpr double kStep = 0.02;

// A rider of the given class with its property class, a charge effect and a 1 s contact cool-down.
std::string RiderJson(const std::string& cls, const std::string& property, int camp) {
    // Both names become component keys, so they must match registered component types. The
    // skillEffect value has to equal the name of the child object, which starts inactive.
    return R"({"name": "Rider", "tag": "Soldier", "components": {
        "Rigidbody": {"isKinematic": true},
        "CapsuleCollider": {"radius": 0.5, "height": 2, "center": [0, 1, 0]},
        ")" +
           property +
           R"(": {},
        ")" +
           cls + R"(": {"soldierCamp": )" + std::to_string(camp) +
           R"(, "skillEffect": "Charge", "hurtCD": 1}},
      "children": [{"name": "Charge", "active": false}]})";
}

class DashHelpers : public testsupport::InBattleTest {
protected:
    // Gives null when the JSON does not parse. Health is reset after the new maximum is set, so
    // the rider starts from the values given here.
    template <class S>
    S* Rider(const std::string& property, BattleCamp camp = BattleCamp::PC) {
        engine::GameObject* parsed =
            engine::PrefabLoader::Parse(RiderJson(S::kTypeName, property, static_cast<int>(camp)), "Rider");
        if (!parsed) return nullptr;
        auto* s = engine::Instantiate(parsed)->template GetComponent<S>();
        s->SetSoldierAtk(20);
        s->SetSoldierHp(100);
        s->soldierProperty->ResetHealth();
        return s;
    }
    // One-sided contact: the rider gets the trigger call and the other unit does not, so whatever
    // follows comes from the rider's own handling.
    static void Touch(BaseSoldier* rider, BaseSoldier* other) {
        rider->OnTriggerEnter(other->modelCollider.get());
    }
};

// Each charging unit: during a Dash every enemy touched is hit; outside it one per hurtCD.
TEST_F(DashHelpers, ADashHitsEnemiesInARowAndARideOnePerCoolDown) {
    struct Case {
        const char* cls;
        const char* property;
    };
    for (const Case& c : {Case{"Cavalry", "CavalryProperty"}, Case{"ShieldCavalry", "ShieldCavalryProperty"},
                          Case{"ArcherCavalry", "ArcherCavalryProperty"}}) {
        SCOPED_TRACE(c.cls);
        BaseSoldier* rider = nullptr;
        // The template argument must be known at compile time, so the table's class name is
        // matched by hand. A name without a branch leaves rider null and stops at the assertion
        // below.
        if (std::string(c.cls) == "Cavalry") rider = Rider<Cavalry>(c.property);
        if (std::string(c.cls) == "ShieldCavalry") rider = Rider<ShieldCavalry>(c.property);
        if (std::string(c.cls) == "ArcherCavalry") rider = Rider<ArcherCavalry>(c.property);
        ASSERT_NE(rider, nullptr);
        auto* charger = dynamic_cast<IDashHelper*>(rider);
        ASSERT_NE(charger->GetDash(), nullptr);
        TestUnit* a = Enemy({2, 0, 0});
        TestUnit* b = Enemy({-2, 0, 0});
        TestUnit* d = Enemy({0, 0, 2});

        Touch(rider, a);  // before the battle begins
        EXPECT_EQ(Lost(a), 0);
        rider->onBattleBegin();
        charger->GetDash()->inSkill = true;
        // Three contacts with no frame between them: 20 each, 60 in all, so hits during a Dash do
        // not wait for hurtCD.
        for (TestUnit* u : {a, b, d}) Touch(rider, u);
        EXPECT_EQ(Lost(a) + Lost(b) + Lost(d), 60);

        charger->GetDash()->inSkill = false;
        // Lands at once, which shows that the Dash hits left no cool-down running: a goes from 20
        // to 40. This hit does start one, so b stays at 20.
        Touch(rider, a);
        Touch(rider, b);  // within the cool-down
        EXPECT_EQ(Lost(a), 40);
        EXPECT_EQ(Lost(b), 20);
        Frames(55, kStep);  // past hurtCD
        // With rate 0 the touch on b takes no health but still starts the cool-down. That is why
        // d, touched next at rate 1.5, stays at 20.
        charger->SetDamageRate(0);
        Touch(rider, b);  // rate 0: nothing dealt, yet it cools down
        EXPECT_EQ(Lost(b), 20);
        charger->SetDamageRate(1.5f);
        Touch(rider, d);
        EXPECT_EQ(Lost(d), 20);
        Frames(55, kStep);
        // The cool-down is over and the rate still 1.5, so d loses 20 * 1.5 = 30 more, 50 in
        // total.
        Touch(rider, d);
        EXPECT_EQ(Lost(d), 50);

        Frames(55, kStep);
        // Enough time has passed for another hit, so it is the flag alone that keeps a at 40.
        charger->SetCanDamage(false);
        Touch(rider, a);
        EXPECT_EQ(Lost(a), 40);
        // Each rider class meets three fresh enemies, so the health lost in one case does not
        // carry into the next.
        for (BaseSoldier* u : {rider, static_cast<BaseSoldier*>(a), static_cast<BaseSoldier*>(b),
                               static_cast<BaseSoldier*>(d)})
            engine::Object::Destroy(u->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(DashHelpers, ADashKillTurnsTheVictimToTheChargerAndKnocksItUp) {
    for (bool inDash : {true, false}) {
        SCOPED_TRACE(inDash);
        auto* cav = Rider<Cavalry>("CavalryProperty");
        cav->SetSoldierAtk(1000);
        cav->onBattleBegin();
        cav->GetDash()->inSkill = inDash;
        TestUnit* victim = Enemy({0, 0, 3});
        // The victim stands on the +z side and looks along +x. Turning to the charger gives a
        // forward z of -1, and staying put keeps forward x at 1, hence the two axes compared
        // below.
        victim->LookAt(engine::Vector3(1, 0, 0));
        Touch(cav, victim);
        ASSERT_TRUE(victim->isDead());
        Frames(1, kStep);  // the state's name is refreshed in the frame
        EXPECT_EQ(victim->curStateName, "TestUnitAI+FloatDead");
        // Facing the charger after a Dash hit, else not turned.
        EXPECT_NEAR(inDash ? victim->transform()->forward().z : victim->transform()->forward().x,
                    inDash ? -1 : 1, 1e-3f);
        engine::Object::Destroy(cav->gameObject());
        engine::Object::Destroy(victim->gameObject());
        Frames(1, kStep);
    }
}

// A host whose state the test picks, to watch the charge effect.
class ScriptedHost : public IDashHelper {
public:
    // Returned by reference or pointer, state and effect can be changed by the test between ticks
    // without telling the helper.
    engine::GameObject* effect = nullptr;
    std::string state;
    engine::GameObject* GetSkillEffect() override { return effect; }
    float GetHurtCD() override { return 1; }
    // Without a Dash every contact counts as an ordinary ride, so it starts the cool-down that the
    // test watches.
    SoldierSkill::Dash* GetDash() override { return nullptr; }
    const std::string& GetStateName() override { return state; }
    bool isBeginBattle() override { return true; }
    void SetCanDamage(bool) override {}
    float damageRate() override { return 1; }
    void SetDamageRate(float) override {}
};

TEST_F(DashHelpers, TheChargeEffectShowsWhileChasingAndReadyOnly) {
    auto* cav = Rider<Cavalry>("CavalryProperty");
    ScriptedHost host;
    host.effect = engine::GameObject::Create("Effect");
    host.effect->SetActive(false);
    // The cavalry is the soldier that deals the hit, while state, effect and hurtCD come from the
    // host.
    NearDashHelper helper(cav, &host);
    host.state = "CavalryAI+ChaseState";
    helper.Tick(0.02f);
    EXPECT_TRUE(host.effect->activeSelf());
    TestUnit* enemy = Enemy({0, 0, 2});
    helper.OnTriggerEnter(enemy->modelCollider.get());
    EXPECT_TRUE(helper.inHurtCD());
    // Time passes here through Tick's argument alone: 0.5 s is inside the 1 s rest, and 0.6 s more
    // makes 1.1 s and ends it. The effect is looked at again after one further tick.
    helper.Tick(0.5f);
    EXPECT_FALSE(host.effect->activeSelf());  // resting
    helper.Tick(0.6f);                        // rested
    EXPECT_FALSE(helper.inHurtCD());
    helper.Tick(0.02f);
    EXPECT_TRUE(host.effect->activeSelf());
    host.state = "CavalryAI+AttackState";
    helper.Tick(0.02f);
    EXPECT_TRUE(host.effect->activeSelf());  // out of the chase and ready: unchanged
    // Hides the effect at once, with no tick in between.
    helper.SetCanDamage(false);
    EXPECT_FALSE(host.effect->activeSelf());
}

// Anti-charge units stop only hostile charges, and only when set; charges never hurt them.
TEST_F(DashHelpers, AntiChargeUnitsStopHostileChargesOnlyWhenSet) {
    engine::GameObject* spearTpl = engine::PrefabLoader::Parse(
        R"({"name": "Spear", "tag": "Soldier", "components": {"SoldierProperty": {}, "AntiChargeSoldier": {}}})",
        "Spear");
    engine::GameObject* gunTpl = engine::PrefabLoader::Parse(
        R"({"name": "Gun", "tag": "Soldier", "components": {"RemoteSoldierProperty": {}, "Gunner": {}}})",
        "Gun");
    ASSERT_NE(spearTpl, nullptr);
    ASSERT_NE(gunTpl, nullptr);
    // The third case has an anti-charge unit meet a rider of its own camp, PC, which keeps its
    // Dash; the same unit stops an AI rider.
    struct Case {
        bool gunner;
        bool anti;
        BattleCamp riderCamp;
        bool stopped;
    };
    for (const Case& c : {Case{false, true, BattleCamp::AI, true}, Case{false, false, BattleCamp::AI, false},
                          Case{false, true, BattleCamp::PC, false}, Case{true, true, BattleCamp::AI, true},
                          Case{true, false, BattleCamp::AI, false}}) {
        SCOPED_TRACE(testing::Message() << c.gunner << c.anti << static_cast<int>(c.riderCamp));
        engine::GameObject* go = engine::Instantiate(c.gunner ? gunTpl : spearTpl);
        auto* unit = go->GetComponent<BaseSoldier>();
        // isAntiCharge is read at creation, as from a template.
        if (auto* spear = unit->GetSoldier<AntiChargeSoldier>()) spear->antiCharge->isAntiCharge = c.anti;
        if (auto* gun = unit->GetSoldier<Gunner>()) gun->antiCharge->isAntiCharge = c.anti;
        unit->soldierCamp = BattleCamp::PC;
        unit->SetSoldierHp(100);
        unit->soldierProperty->ResetHealth();
        auto* cav = Rider<Cavalry>("CavalryProperty", c.riderCamp);
        cav->GetDash()->inSkill = true;
        // Here the defending unit gets the trigger call, the reverse of Touch, because it is the
        // defender that ends the rider's Dash.
        unit->OnTriggerEnter(cav->modelCollider.get());
        EXPECT_EQ(cav->GetDash()->GetInSkill(), !c.stopped);
        // Dash damage is ignored in all five cases, even with isAntiCharge off. The same 30 as
        // Near damage goes through, so the immunity belongs to the damage type.
        unit->onGetDamage(BigNumber(30), DamageType::Dash);
        EXPECT_EQ(Lost(unit), 0);
        unit->onGetDamage(BigNumber(30), DamageType::Near);
        EXPECT_EQ(Lost(unit), 30);
        engine::Object::Destroy(go);
        engine::Object::Destroy(cav->gameObject());
        Frames(1, kStep);
    }
}

}  // namespace dash_helper_test
