/*
 * Builds soldiers from a JSON prefab, lets them swing a sword or take direct hits, and checks how
 * much health each side loses. Swordsman makes a soldier of the requested class with 40 attack and
 * 100 health, and Swing plays one full weapon cycle in short frames. Damage is read back through
 * Lost, so the expected numbers follow from those two values. The looped tests destroy their units
 * and run one more frame before the next case.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/AntiChargeSoldier.h"
#include "battle/BattleManager.h"
#include "battle/NearSoldier.h"
#include "battle/ShieldSoldier.h"
#include "battle/SoldierProperty.h"
#include "boot/AssetsManager.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/ui/PrefabLoader.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"
#include "ui/SoundMgr.h"

namespace soldier_bases_test {

using testsupport::TestUnit;

// Seconds per frame, so Frames(10, kStep) advances the battle by 0.2 s.
constexpr double kStep = 0.02;

// A swordsman of the given class whose sword is a trigger box reaching 1.5 ahead.
std::string SwordsmanJson(const std::string& cls, const std::string& extra) {
    // `extra` is pasted straight after the soldierCamp value, so it must be empty or start with a
    // comma, as in `, "isAOE": true`. Otherwise the JSON does not parse.
    return R"({"name": "Swordsman", "tag": "Soldier", "components": {
        "SoldierProperty": {},
        ")" +
           cls + R"(": {"weapon": "Sword", "soldierCamp": 0)" + extra + R"(}},
      "children": [
        {"name": "Sword", "rect": {"pos": [0, 0.9, 1]},
         "components": {"BoxCollider": {"isTrigger": true, "size": [3, 1, 1]}, "HostWeapon": {}}},
        {"name": "Shield", "active": false, "components": {"ParticleSystem": {"main": {"duration": 5}}}}
      ]})";
}

class SoldierBases : public testsupport::InBattleTest {
protected:
    // Gives null when the prefab text does not parse; callers should assert on the result before
    // using it.
    template <class S>
    S* Swordsman(const std::string& extra = "") {
        engine::GameObject* parsed =
            engine::PrefabLoader::Parse(SwordsmanJson(S::kTypeName, extra), "Swordsman");
        if (!parsed) return nullptr;
        engine::GameObject* go = engine::Instantiate(parsed);
        auto* s = go->GetComponent<S>();
        s->SetSoldierAtk(40);
        s->SetSoldierHp(100);
        // Has to follow SetSoldierHp, so that the current health starts from the new value of 100.
        s->soldierProperty->ResetHealth();
        return s;
    }
    // One swing: the weapon on for a step, then off with its counter reset.
    void Swing(NearSoldier* s) {
        // Run at least one frame between creating the soldier and the first swing: the soldier's
        // first frame switches the weapon off and would cancel it.
        s->ActiveWeapon();
        Frames(2, kStep);
        s->InactiveWeapon();
        s->weapon->ResetDamageCount();
        Frames(1, kStep);
    }
};

TEST_F(SoldierBases, ASwingHitsOneEnemyOrAllWithAOE) {
    for (bool aoe : {false, true}) {
        SCOPED_TRACE(aoe);
        auto* s = Swordsman<NearSoldier>(aoe ? R"(, "isAOE": true)" : "");
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->weapon.get(), nullptr);
        EXPECT_EQ(s->weapon->hostSoldier, s);
        // The sword's box is 3 wide and centred 1 ahead, covering x from -1.5 to 1.5, so enemies
        // at x = -0.8 and 0.8 are both within one swing.
        TestUnit* a = Enemy({-0.8f, 0, 1});
        TestUnit* b = Enemy({0.8f, 0, 1});
        Frames(3, kStep);  // the weapon is off until a swing
        EXPECT_EQ(Lost(a) + Lost(b), 0);
        Swing(s);
        // The sum is checked because either enemy may be the one struck: one hit of 40 without
        // AOE, two hits with it.
        EXPECT_EQ(Lost(a) + Lost(b), aoe ? 80 : 40);
        for (engine::Object* o :
             {static_cast<engine::Object*>(s->gameObject()), static_cast<engine::Object*>(a->gameObject()),
              static_cast<engine::Object*>(b->gameObject())})
            engine::Object::Destroy(o);
        Frames(1, kStep);
    }
}

TEST_F(SoldierBases, AKillIsKnockedUpWhenTheDrawExceedsTheRate) {
    for (int rate : {49, 99, -1}) {
        SCOPED_TRACE(rate);
        auto* s = Swordsman<NearSoldier>(R"(, "hitFloatRate": )" + std::to_string(rate));
        // Far more than the victim needs to die, so the swing is sure to reach the knock-up
        // decision.
        s->SetSoldierAtk(1000);
        TestUnit* victim = Enemy({0, 0, 1});
        Frames(1, kStep);  // past the first frame, which switches the weapon off
        // Seeding, drawing and seeding again reveals the number the swing will draw. This holds
        // only while the kill's roll is the first random draw after the second seeding.
        engine::Random::InitState(7);
        const int draw = engine::Random::Range(0, 100);
        engine::Random::InitState(7);
        Swing(s);
        ASSERT_TRUE(victim->isDead());
        const bool floated = victim->curStateName == "TestUnitAI+FloatDead";
        EXPECT_EQ(floated, draw > rate) << "draw " << draw;
        // The extremes do not depend on the seed: the draw is at most 99, so it never exceeds 99
        // and always exceeds -1.
        if (rate == 99) {
            EXPECT_FALSE(floated);
        }
        if (rate == -1) {
            EXPECT_TRUE(floated);
        }
        engine::Object::Destroy(s->gameObject());
        engine::Object::Destroy(victim->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(SoldierBases, AnOpenShieldHalvesOnlyRemoteHits) {
    struct Case {
        bool open;
        DamageType type;
        double lost;
    };
    for (const Case& c : {Case{true, DamageType::Remote, 10}, Case{true, DamageType::Near, 20},
                          Case{true, DamageType::Explosion, 20}, Case{false, DamageType::Remote, 20}}) {
        // Packs both inputs into one number for the failure trace: a type of value 2 with an open
        // shield shows as 21.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.open);
        auto* s = Swordsman<ShieldSoldier>();
        ASSERT_NE(s, nullptr);
        s->isOpenShield = c.open;
        s->onGetDamage(BigNumber(20), c.type);
        EXPECT_EQ(Lost(s), c.lost);
        engine::Object::Destroy(s->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(SoldierBases, TheShieldFlashRestartsAtMostEveryHalfSecond) {
    auto* s = Swordsman<ShieldSoldier>(R"(, "shieldEffect": "Shield", "isOpenShield": true)");
    ASSERT_NE(s->shieldEffect.get(), nullptr);
    auto* flash = s->shieldEffect->GetComponent<engine::ParticleSystem>();
    s->onGetDamage(BigNumber(2), DamageType::Remote);
    // The prefab has the shield object inactive, so being active here proves the hit switched it
    // on.
    EXPECT_TRUE(s->shieldEffect->activeSelf());
    Frames(10, kStep);  // 0.2 s
    s->onGetDamage(BigNumber(2), DamageType::Remote);
    EXPECT_NEAR(flash->time(), 0.2f, 0.03f);  // not restarted
    Frames(20, kStep);                        // 0.6 s
    s->onGetDamage(BigNumber(2), DamageType::Remote);
    // The effect lasts 5 s, so at 0.6 s it cannot have run out and looped by itself; a time near 0
    // means this hit restarted it.
    EXPECT_LT(flash->time(), 0.03f);  // restarted
    EXPECT_TRUE(s->shieldEffect->activeSelf());
    s->Reset();
    EXPECT_FALSE(s->shieldEffect->activeSelf());
}

TEST_F(SoldierBases, AntiChargeIgnoresDashDamageAlways) {
    // The flag only has to reach the antiCharge part; dash damage is dropped with either value.
    for (bool anti : {false, true}) {
        auto* s = Swordsman<AntiChargeSoldier>(anti ? R"(, "isAntiCharge": true)" : "");
        ASSERT_NE(s->antiCharge, nullptr);
        EXPECT_EQ(s->antiCharge->isAntiCharge, anti);
        s->onGetDamage(BigNumber(30), DamageType::Dash);
        EXPECT_EQ(Lost(s), 0);
        s->onGetDamage(BigNumber(30), DamageType::Near);
        // Exactly 30 shows both that other damage still lands and that the earlier dash hit left
        // nothing behind.
        EXPECT_EQ(Lost(s), 30);
        engine::Object::Destroy(s->gameObject());
        Frames(1, kStep);
    }
}

}  // namespace soldier_bases_test
