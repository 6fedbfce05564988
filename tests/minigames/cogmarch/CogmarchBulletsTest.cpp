// The controller's bullets: the cap of 51, the hit distance, dead targets and the heading.
#include <gtest/gtest.h>

#include "CogmarchBattleFixture.h"
#include "minigames/cogmarch/battle/BulletData.h"

namespace cogmarch_bullets_test {

namespace cm = MiniGame::Cogmarch;

// Checks how the controller's bullets fly and land, one step at a time. Most tests place a bullet
// by hand with Bullet and then call DoMoveBullt directly with a chosen time, so the troops do not
// move in between. The cap test goes through ShootBullt instead, where the limit applies.
class CogmarchBullets : public cogmarchtest::BattleTest {
protected:
    // A listed bullet at (x, y) aimed at the troop, flying 1 unit a second.
    engine::GameObject* Bullet(cm::ItemTroop* target, float x, float y, float damage = 7) {
        engine::GameObject* go = engine::GameObject::Create("troopbullt1", ctrl->ndBullet.get());
        go->transform()->position({x, y, 0});
        auto* d = go->AddComponent<cm::BulletData>();
        d->target = target->gameObject();
        d->damage = damage;
        d->speed = 1;
        d->poolName = "troopbullt1";
        // DoMoveBullt works through this list, so a bullet left out of it would neither move nor
        // hit.
        ctrl->bulltList.emplace_back(go);
        return go;
    }
};

TEST_F(CogmarchBullets, TheFiftySecondShotDamagesAtOnce) {
    cm::ItemTroopLong* shooter = Make<cm::ItemTroopLong>(Camp::OurSide, -2);
    cm::ItemTroop* foe = Make(Camp::Enemy, 2);
    // No step is run, so none of these 51 shots lands and the target keeps its 100 HP. The next
    // one finds the list full and takes its 5 at once, leaving 95.
    for (int i = 0; i < 51; ++i) ctrl->ShootBullt(shooter, 1, 1, foe->gameObject(), false, 1, "");
    EXPECT_EQ(foe->hp, 100) << "51 bullets may fly";
    ctrl->ShootBullt(shooter, 5, 1, foe->gameObject(), false, 1, "");
    EXPECT_EQ(foe->hp, 95);
}

TEST_F(CogmarchBullets, ABulletWithinPointTwoHitsAndOneAtPointTwoFliesOn) {
    cm::ItemTroop* foe = Make(Camp::Enemy, 2, -2);
    foe->keepTime = 100;
    // At 0.19 the bullet is inside the hit distance, so its 7 damage takes 100 to 93.
    Bullet(foe, 2 - 0.19f, -2);
    ctrl->DoMoveBullt(0.01f);
    EXPECT_EQ(foe->hp, 93);
    EXPECT_TRUE(ctrl->bulltList.empty());
    // Exactly 0.2 is no hit. At speed 1 a step of 0.01 carries the bullet from 1.8 to 1.81.
    engine::GameObject* far = Bullet(foe, 2 - 0.2f, -2);
    ctrl->DoMoveBullt(0.01f);
    EXPECT_EQ(foe->hp, 93);
    ASSERT_EQ(ctrl->bulltList.size(), 1u);
    EXPECT_NEAR(far->transform()->position().x, 2 - 0.19f, 1e-5f);
}

TEST_F(CogmarchBullets, ADeadTargetReleasesTheBulletWithoutDamage) {
    cm::ItemTroop* foe = Make(Camp::Enemy, 2, -2);
    Bullet(foe, 0, -2);
    // The target dies while the bullet is in the air; its HP must stay 0 and not drop to -7.
    foe->hp = 0;
    ctrl->DoMoveBullt(0.01f);
    EXPECT_TRUE(ctrl->bulltList.empty());
    EXPECT_EQ(foe->hp, 0);
}

TEST_F(CogmarchBullets, TheHeadingIsMinusNinetyStraightDownAndNinetyStraightUp) {
    cm::ItemTroop* low = Make(Camp::Enemy, 0, -4);
    cm::ItemTroop* high = Make(Camp::Enemy, 0, 4);
    low->keepTime = high->keepTime = 100;
    engine::GameObject* down = Bullet(low, 0, 0);
    engine::GameObject* up = Bullet(high, 0, 0);
    ctrl->DoMoveBullt(0.1f);
    auto angle = [](engine::GameObject* b) {
        float z = b->transform()->localEulerAngles().z;
        // Angles are read back as 0 to 360, so straight down arrives as 270 and becomes 270 - 360
        // = -90.
        return z > 180 ? z - 360 : z;
    };
    EXPECT_NEAR(angle(down), -90, 1e-3f);
    EXPECT_NEAR(angle(up), 90, 1e-3f);
}

}  // namespace cogmarch_bullets_test
