/*
 * Fires a real boss bomb over an empty spot and follows it through flight, landing, fuse and
 * blast, with damage read from two player soldiers. The fixture puts those soldiers on the list of
 * units hostile to the AI camp, arms and launches the bomb, then supplies the battle HUD before
 * asking for the hint. The tests move time forward frame by frame, because the fuse runs on scaled
 * time and the blast delay on real time.
 */
#include "battle/BombWeapon.h"

#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/SoldierProperty.h"
#include "battle/UI_Battle.h"
#include "boot/AssetsManager.h"
#include "core/TaskCoroutineManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PrefabLoader.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"
#include "ui/SoundMgr.h"
#include "ui/UI_BombHint.h"

namespace bomb_weapon_test {

using testsupport::TestUnit;

// Shares its name with the class under test because TEST_F uses the fixture's name as the suite
// name; inside this namespace the weapon must therefore be written ::BombWeapon.
class BombWeapon : public testsupport::InBattleTest {
protected:
    void SetUp() override {
        InBattleTest::SetUp();
        for (float x : {-3.0f, 3.0f}) {
            // Far from where the bomb lands.
            TestUnit* u = testsupport::SpawnTestUnit(tpl, {x, 0, 40}, BattleCamp::PC);
            BattleManager::Instance()->GetHostilitySoldiers(BattleCamp::AI).Add(u);
            players.push_back(u);
        }
        bomb = AssetsManager::Instance()
                   ->ApplyNewSoldier(SoldierAssetType::Enemy, "BossBomb")
                   ->GetSoldier<::BombWeapon>();
        ASSERT_NE(bomb, nullptr);
        bomb->soldierCamp = BattleCamp::AI;
        bomb->SetSoldierHp(50);
        bomb->SetSoldierAtk(30);
        bomb->BombTime = 2;
        bomb->Fire({0, 3, 0}, {0, 0, 4}, 1);
        bomb->soldierProperty->ResetHealth();
        auto* hud = engine::GameObject::Create("UI_Battle")->AddComponent<UI_Battle>();
        hud->moveItemPanel = engine::GameObject::Create("MoveItemPanel")->transform();
        BattleManager::Instance()->battleUI = hud;
        engine::PrefabLoader::RegisterComponent<UI_BombHint>();
        bomb->ShowHint();
    }
    void TearDown() override {
        Fennick::TaskCoroutineManager::ResetForTests();
        // The time scale is global and the first test ends at 2, so it is put back before another
        // test counts frames.
        engine::Time::timeScale(1);
        InBattleTest::TearDown();
    }
    double Lost(int i) const { return testsupport::HealthLost(players[i]); }

    std::vector<TestUnit*> players;
    ::BombWeapon* bomb = nullptr;
};

TEST_F(BombWeapon, LandsThenGoesOffAndHitsEveryPlayerSoldierHalfASecondLater) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        // The second pass reuses the exploded bomb, which is inactive and dead by then. The
        // players are refilled too, so Lost reads 30 again and not 60.
        if (scale != 1) {
            bomb->Reset();
            bomb->gameObject()->SetActive(true);
            bomb->SetSoldierHp(50);
            bomb->soldierProperty->ResetHealth();
            bomb->Fire({0, 3, 0}, {0, 0, 4}, 1);
            for (TestUnit* p : players) p->soldierProperty->ResetHealth();
        }
        engine::Time::timeScale(scale);
        EXPECT_FALSE(bomb->modelCollider->enabled());  // not hittable in flight
        // About 1.1 s of game time at either scale: 55 frames at 1, 27 at 2.
        Frames(static_cast<int>(1.1 / (0.02 * scale)), 0.02);
        EXPECT_TRUE(bomb->isBeginTiming);
        EXPECT_TRUE(bomb->modelCollider->enabled());
        EXPECT_NEAR(bomb->transform()->position().z, 4, 0.3f);
        // The fuse: 2 s of game time.
        int frames = 0;
        for (; frames < 400 && !bomb->isDead(); ++frames) Frames(1, 0.02);
        // Some 0.1 s of the fuse has burnt before counting starts, which leaves about 95 frames at
        // scale 1 and half that at scale 2.
        EXPECT_NEAR(frames * 0.02 * scale, 2 - 0.1, 0.1);
        ASSERT_TRUE(bomb->isDead());
        EXPECT_FALSE(bomb->gameObject()->activeSelf());
        EXPECT_EQ(Lost(0), 0);
        Frames(23, 0.02);  // 0.46 s of real time
        EXPECT_EQ(Lost(0), 0);
        Frames(3, 0.02);
        EXPECT_EQ(Lost(0), 30);
        EXPECT_EQ(Lost(1), 30);
    }
}

TEST_F(BombWeapon, ShotDownItNeverHurtsThePlayer) {
    Frames(60, 0.02);
    ASSERT_TRUE(bomb->isBeginTiming);
    bomb->onGetDamage(BigNumber(1000), DamageType::Remote);
    EXPECT_TRUE(bomb->isDead());
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    ASSERT_NE(bomb->hint.get(), nullptr);
    EXPECT_FALSE(bomb->hint->show);
    // Four seconds outlast what is left of the 2 s fuse plus the half-second blast delay.
    Frames(200, 0.02);
    EXPECT_EQ(Lost(0), 0);
    EXPECT_EQ(Lost(1), 0);
}

}  // namespace bomb_weapon_test
