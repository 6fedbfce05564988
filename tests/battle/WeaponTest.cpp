#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/ExplosionWeapon.h"
#include "battle/ParabolaWeapon.h"
#include "battle/SoldierProperty.h"
#include "boot/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CameraShake.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"
#include "ui/SoundMgr.h"

namespace weapon_test {

using testsupport::TestUnit;

constexpr double kStep = 0.02;  // one fixed step a frame at time scale 1

class Weapons : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tpl = testsupport::TestUnitTemplate();
        ASSERT_NE(tpl, nullptr);
        BattleManager::Instance()->InBattle(true);
        auto* rig = engine::GameObject::Create("RenderCameras");
        auto* cam = engine::GameObject::Create("NormalLayerCamera");
        cam->transform()->SetParent(rig->transform());
        cam->AddComponent<engine::Camera>();
        shake = cam->AddComponent<engine::CameraShake>();
    }
    void TearDown() override {
        AssetsManager::ResetForTests();
        SoundMgr::ResetForTests();
        engine::Time::timeScale(1);
        EngineTest::TearDown();
    }

    TestUnit* Enemy(engine::Vector3 at, BattleCamp camp = BattleCamp::AI) {
        engine::GameObject* go = engine::Instantiate(tpl);
        go->transform()->position(at);
        auto* unit = go->GetComponent<TestUnit>();
        unit->Reset();
        unit->soldierCamp = camp;
        unit->SetSoldierHp(100);
        unit->soldierProperty->ResetHealth();
        return unit;
    }
    static double Lost(const BaseSoldier* unit) {
        return 100 - unit->soldierProperty->CurHealth().ToDouble();
    }
    template <class W>
    W* Take(const std::string& name) {
        W* weapon = AssetsManager::Instance()->ApplyWeapon<W>(name);
        if (weapon) {
            weapon->weaponCamp = BattleCamp::PC;
            weapon->weaponAttack = BigNumber(10);
        }
        return weapon;
    }
    static bool HandedOut(const BaseWeapon* weapon) {
        for (const auto& [key, w] : AssetsManager::Instance()->instancedWeapons)
            if (w.get() == weapon) return true;
        return false;
    }
    template <class W>
    static std::vector<W*> Out() {
        std::vector<W*> found;
        for (const auto& [key, w] : AssetsManager::Instance()->instancedWeapons)
            if (auto* weapon = dynamic_cast<W*>(w.get())) found.push_back(weapon);
        return found;
    }

    engine::GameObject* tpl = nullptr;
    engine::CameraShake* shake = nullptr;
};

TEST_F(Weapons, BallisticShotLandsAtTheTargetAfterItsFlightTime) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::timeScale(scale);
        auto* stone = Take<ParabolaWeapon>("Stone");
        ASSERT_NE(stone, nullptr);
        const engine::Vector3 target(6, 0.5f, 8);
        stone->Fire(SoldierGroupType::Machine, {0, 0.5f, 0}, target, 1.5f);
        EXPECT_EQ(stone->hostGroupType, SoldierGroupType::Machine);
        // 1.5 s of game time, less one step: still flying, one step short of the target.
        const int frames = static_cast<int>(1.5 / (kStep * scale) + 0.5) - 1;
        Frames(frames, kStep);
        ASSERT_TRUE(stone->flight.isFly);
        EXPECT_LT((stone->transform()->position() - target).magnitude(), 0.4f);
        // Facing along the way down.
        EXPECT_LT(stone->transform()->forward().y, 0);
        Frames(2, kStep);
        EXPECT_FALSE(stone->flight.isFly);
        EXPECT_FALSE(stone->gameObject()->activeSelf());
        EXPECT_FALSE(HandedOut(stone));
    }
}

TEST_F(Weapons, AnArrowHitsTheFirstEnemyOnlyUnlessItHitsAll) {
    for (bool aoe : {false, true}) {
        SCOPED_TRACE(aoe);
        TestUnit* first = Enemy({0, 0, 7});
        TestUnit* second = Enemy({0, 0, 7.6f});
        TestUnit* friendly = Enemy({0, 0, 7.3f}, BattleCamp::PC);
        auto* stone = Take<ParabolaWeapon>("Stone");
        stone->OpenAOE = aoe;
        stone->Reset();
        stone->Fire(SoldierGroupType::Remote, {0, 0.9f, 0}, {0, 0.9f, 8}, 1);
        Frames(60, kStep);
        EXPECT_FALSE(stone->flight.isFly);
        EXPECT_EQ(Lost(first), 10);
        EXPECT_EQ(Lost(second), aoe ? 10 : 0);
        EXPECT_EQ(Lost(friendly), 0);
        for (TestUnit* u : {first, second, friendly}) engine::Object::Destroy(u->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(Weapons, ACannonballLeavesABlastWhereItLandsOrAtTheFirstEnemy) {
    struct Case {
        bool triggerExpose;
        float blastZ;  // where the blast is left
        double enemyLoss;
    };
    for (const Case& c : {Case{false, 10, 0}, Case{true, 7, 10}}) {
        SCOPED_TRACE(c.triggerExpose);
        TestUnit* enemy = Enemy({0, 0, 7});
        auto* ball = Take<CannonballWeapon>("Cannonball");
        ASSERT_NE(ball, nullptr);
        ball->TriggerExpose = c.triggerExpose;
        ball->Fire(SoldierGroupType::Machine, {0, 0.9f, 0}, {0, 0.9f, 10}, 1);
        Frames(55, kStep);
        ASSERT_FALSE(ball->flight.isFly);
        auto blasts = Out<ExplosionWeapon>();
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_NEAR(blasts[0]->transform()->position().z, c.blastZ, 0.7f);
        EXPECT_EQ(blasts[0]->weaponAttack, BigNumber(10));
        Frames(2, kStep);
        EXPECT_EQ(Lost(enemy), c.enemyLoss);  // the blast's, never the ball's
        Frames(120, kStep);
        EXPECT_TRUE(Out<ExplosionWeapon>().empty());
        engine::Object::Destroy(enemy->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(Weapons, ABlastTakesVictimsDuringItsFirstHalfSecondOnceEach) {
    TestUnit* atOnce = Enemy({0, 0, 0});
    TestUnit* early = Enemy({0, 0, 20});
    TestUnit* late = Enemy({0, 0, 30});
    TestUnit* own = Enemy({1, 0, 0}, BattleCamp::PC);
    auto* blast = Take<ExplosionWeapon>("Blast");
    ASSERT_NE(blast, nullptr);
    blast->gameObject()->SetActive(false);
    blast->transform()->position({0, 0, 0});
    blast->gameObject()->SetActive(true);
    EXPECT_TRUE(shake->isShaking());
    Frames(15, kStep);  // 0.3 s
    early->transform()->position({0, 0, 1});
    Frames(20, kStep);  // 0.7 s
    late->transform()->position({0, 0, -1});
    early->transform()->position({0, 0, 20});
    Frames(5, kStep);
    early->transform()->position({0, 0, 1});  // back in: not again
    Frames(10, kStep);
    EXPECT_EQ(Lost(atOnce), 10);
    EXPECT_EQ(Lost(early), 10);
    EXPECT_EQ(Lost(late), 0);
    EXPECT_EQ(Lost(own), 0);
    EXPECT_FALSE(shake->isShaking());  // shaken once, long over
    Frames(49, kStep);                 // 1.98 s
    EXPECT_TRUE(HandedOut(blast));
    Frames(2, kStep);
    EXPECT_FALSE(HandedOut(blast));
    EXPECT_FALSE(blast->gameObject()->activeSelf());
}

TEST_F(Weapons, AnExplosionKillTurnsTheVictimToItsFloatingDeath) {
    TestUnit* victim = Enemy({0, 0, 1.5f});
    auto* blast = Take<ExplosionWeapon>("Blast");
    blast->weaponAttack = BigNumber(500);
    blast->deadDir = DeadDir::ToCenter;
    Frames(3, kStep);
    ASSERT_TRUE(victim->isDead());
    EXPECT_EQ(victim->curStateName, "TestUnitAI+FloatDead");
    EXPECT_NEAR(victim->transform()->forward().z, -1, 1e-3f);  // facing the blast's centre
}

TEST_F(Weapons, ABurningAreaPulsesEverySecondOnItsOwnCampOnlyWhenAllowed) {
    for (bool allCamps : {false, true}) {
        SCOPED_TRACE(allCamps);
        TestUnit* enemy = Enemy({0, 0, 0});
        TestUnit* own = Enemy({1, 0, 0}, BattleCamp::PC);
        TestUnit* leaves = Enemy({-1, 0, 0});
        auto* area = Take<DotWeapon>("BurningArea");
        ASSERT_NE(area, nullptr);
        area->damageAllCamp = allCamps;
        Frames(25, kStep);  // 0.5 s: the entry
        EXPECT_EQ(Lost(enemy), 10);
        leaves->transform()->position({0, 0, 30});
        Frames(100, kStep);  // 2.5 s: two pulses
        EXPECT_EQ(Lost(enemy), 30);
        EXPECT_EQ(Lost(own), allCamps ? 30 : 0);
        EXPECT_EQ(Lost(leaves), 10);
        AssetsManager::Instance()->RecyleWeapon(area);
        for (TestUnit* u : {enemy, own, leaves}) engine::Object::Destroy(u->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(Weapons, ABurningAreaPulseThatKillsLeavesTheOthersDamaged) {
    TestUnit* a = Enemy({0, 0, 0});
    TestUnit* b = Enemy({0.5f, 0, 0});
    auto* area = Take<DotWeapon>("BurningArea");
    area->weaponAttack = BigNumber(50);
    Frames(60, kStep);  // entry and one pulse: both dead, and nothing broke the pulse
    EXPECT_TRUE(a->isDead());
    EXPECT_TRUE(b->isDead());
}

}  // namespace weapon_test
