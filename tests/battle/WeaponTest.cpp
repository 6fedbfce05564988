/*
 * Fires weapons of many kinds in a simulated battle and checks where their flights end, who loses
 * health, and when the weapon objects go back to be used again. A test takes a weapon through Take
 * or CreateWeaponCopy, or builds one by hand, puts TestUnit soldiers at known points, and moves
 * time on with Frames in steps of kStep. Damage is read with Lost, and the manager's
 * instancedWeapons table tells whether a weapon is still out. That table is shared by the whole
 * test, so passes that use soldiers destroy them and run one more frame before the next pass. The
 * last tests hold reused blast copies against fresh ones and follow them across scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/ElectricWeapon.h"
#include "battle/ExplosionWeapon.h"
#include "battle/FallDownWeapon.h"
#include "battle/GunShootWeapon.h"
#include "battle/ParabolaWeapon.h"
#include "battle/SettorWeaponAttach.h"
#include "battle/SoldierProperty.h"
#include "battle/StraightExWeapon.h"
#include "battle/StraightWeapon.h"
#include "battle/ThroughWeapon.h"
#include "battle/TrackWeapon.h"
#include "boot/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CameraShake.h"
#include "engine/ui/PrefabLoader.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"
#include "ui/SoundMgr.h"

namespace weapon_test {

using testsupport::TestUnit;

constexpr double kStep = 0.02;  // one fixed step a frame at time scale 1

class Weapons : public testsupport::InBattleTest {
protected:
    // Builds the camera once the base fixture is up. The CameraShake pointer is kept because the
    // blast test asks it whether a shake is running.
    void SetUp() override {
        InBattleTest::SetUp();
        auto* rig = engine::GameObject::Create("RenderCameras");
        auto* cam = engine::GameObject::Create("NormalLayerCamera");
        cam->transform()->SetParent(rig->transform());
        cam->AddComponent<engine::Camera>();
        shake = cam->AddComponent<engine::CameraShake>();
    }
    void TearDown() override {
        // The time scale is static state of the engine and two tests raise it to 2, so it is put
        // back here; otherwise the frame counts of later tests would be wrong.
        engine::Time::timeScale(1);
        InBattleTest::TearDown();
    }

    // Hands out a named weapon on the PC camp with attack 10, so one hit shows as a loss of 10.
    // Camp and attack are written after ApplyWeapon returns; a test that wants other values
    // overwrites them before it runs a frame. A null result is passed on for the caller to assert
    // on.
    template <class W>
    W* Take(const std::string& name) {
        W* weapon = AssetsManager::Instance()->ApplyWeapon<W>(name);
        if (weapon) {
            weapon->weaponCamp = BattleCamp::PC;
            weapon->weaponAttack = BigNumber(10);
        }
        return weapon;
    }
    // Compares addresses and does not read through the pointer, so it can also be asked about a
    // weapon that has already gone back.
    static bool HandedOut(const BaseWeapon* weapon) {
        for (const auto& [key, w] : AssetsManager::Instance()->instancedWeapons)
            if (w.get() == weapon) return true;
        return false;
    }
    // Matches with dynamic_cast, so derived kinds count as well: a DotWeapon is also found as an
    // ExplosionWeapon. It sees just the weapons in the manager's table; a shell's blast is not
    // among them and has to be looked for with FindObjectsOfType.
    template <class W>
    static std::vector<W*> Out() {
        std::vector<W*> found;
        for (const auto& [key, w] : AssetsManager::Instance()->instancedWeapons)
            if (auto* weapon = dynamic_cast<W*>(w.get())) found.push_back(weapon);
        return found;
    }

    engine::CameraShake* shake = nullptr;
};

TEST_F(Weapons, BallisticShotLandsAtTheTargetAfterItsFlightTime) {
    // At scale 2 a frame covers 0.04 s of game time, so the same flight needs half the frames. The
    // count below comes to 75 - 1 = 74 frames at scale 1; at scale 2 it is 37.5 rounded up to 38,
    // less one, so 37 frames or 1.48 s.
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
        // The total is now 1.52 s at scale 1 and 1.56 s at scale 2, just past the flight time. The
        // stone must then be switched off and out of the table, not merely at rest.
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
        // Stands between the two enemies on the arrow's path. When the arrow may hit all, it
        // passes this unit on its way to the second enemy and must leave it unhurt.
        TestUnit* friendly = Enemy({0, 0, 7.3f}, BattleCamp::PC);
        auto* stone = Take<ParabolaWeapon>("Stone");
        // The flag is set before Reset and Fire, so the shot starts out with it.
        stone->OpenAOE = aoe;
        stone->Reset();
        stone->Fire(SoldierGroupType::Remote, {0, 0.9f, 0}, {0, 0.9f, 8}, 1);
        // The flight takes 50 frames; the ten spare ones cover its end.
        Frames(60, kStep);
        EXPECT_FALSE(stone->flight.isFly);
        EXPECT_EQ(Lost(first), 10);
        EXPECT_EQ(Lost(second), aoe ? 10 : 0);
        EXPECT_EQ(Lost(friendly), 0);
        // The frame after Destroy lets the units disappear, so the next pass does not find them on
        // the arrow's path.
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
    // In the first row the ball flies through the enemy at z 7 and bursts at its target, z 10, too
    // far away to hurt it. In the second it bursts on meeting the enemy, so the blast lies near z
    // 7 and costs 10.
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
        // The ball meets the enemy's collider before it reaches the centre at z 7, hence the wide
        // margin.
        EXPECT_NEAR(blasts[0]->transform()->position().z, c.blastZ, 0.7f);
        // The test sets no attack on the blast, so the 10 must have been handed on by the ball.
        EXPECT_EQ(blasts[0]->weaponAttack, BigNumber(10));
        Frames(2, kStep);
        EXPECT_EQ(Lost(enemy), c.enemyLoss);  // the blast's, never the ball's
        // These 2.4 s outlast a blast's life of 2 s, so the next case starts with no blast left to
        // count.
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
    // Switched off, placed and switched on again, so that the blast's life begins at the origin.
    // The times noted below count from this moment.
    blast->gameObject()->SetActive(false);
    blast->transform()->position({0, 0, 0});
    blast->gameObject()->SetActive(true);
    EXPECT_TRUE(shake->isShaking());
    Frames(15, kStep);  // 0.3 s
    // Brought in while the blast is still taking victims, so it loses 10 although it was far away
    // at the start.
    early->transform()->position({0, 0, 1});
    Frames(20, kStep);  // 0.7 s
    // Brought in after the taking has ended. It must stay unhurt even though the blast object
    // itself lives on until 2 s.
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
    // The frames so far add up to 50, or 1 s. With 49 more the blast is one step short of 2 s and
    // must still be out; the two frames after that carry it past the end.
    Frames(49, kStep);                 // 1.98 s
    EXPECT_TRUE(HandedOut(blast));
    Frames(2, kStep);
    EXPECT_FALSE(HandedOut(blast));
    EXPECT_FALSE(blast->gameObject()->activeSelf());
}

TEST_F(Weapons, AnExplosionKillTurnsTheVictimToItsFloatingDeath) {
    TestUnit* victim = Enemy({0, 0, 1.5f});
    auto* blast = Take<ExplosionWeapon>("Blast");
    // A single hit has to kill here, because the floating death belongs to the killing blow. These
    // units have 100 health, as the bolt test shows, so 500 is ample.
    blast->weaponAttack = BigNumber(500);
    blast->deadDir = DeadDir::ToCenter;
    Frames(3, kStep);
    ASSERT_TRUE(victim->isDead());
    EXPECT_EQ(victim->curStateName, "TestUnitAI+FloatDead");
    // The victim stands on the +z side of the blast, so with ToCenter its forward vector points
    // back along -z.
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
        // The checks at 0.5 s and 2.5 s fall halfway between pulses, so a pulse that comes one
        // step early or late does not change the sums. The entry costs 10 and two pulses 20, which
        // makes 30.
        Frames(25, kStep);  // 0.5 s: the entry
        EXPECT_EQ(Lost(enemy), 10);
        // Moved out after the entry hit and before the first pulse, so its loss has to stay at 10.
        leaves->transform()->position({0, 0, 30});
        Frames(100, kStep);  // 2.5 s: two pulses
        EXPECT_EQ(Lost(enemy), 30);
        EXPECT_EQ(Lost(own), allCamps ? 30 : 0);
        EXPECT_EQ(Lost(leaves), 10);
        // Given back by hand rather than left to run out, so no area from this pass burns the
        // units of the next.
        AssetsManager::Instance()->RecyleWeapon(area);
        for (TestUnit* u : {enemy, own, leaves}) engine::Object::Destroy(u->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(Weapons, ABurningAreaPulseThatKillsLeavesTheOthersDamaged) {
    TestUnit* a = Enemy({0, 0, 0});
    TestUnit* b = Enemy({0.5f, 0, 0});
    auto* area = Take<DotWeapon>("BurningArea");
    // Two hits of 50 use up 100 health. The entry leaves both units alive and the first pulse
    // kills both, so the set of targets changes while that one pulse is being dealt.
    area->weaponAttack = BigNumber(50);
    Frames(60, kStep);  // entry and one pulse: both dead, and nothing broke the pulse
    EXPECT_TRUE(a->isDead());
    EXPECT_TRUE(b->isDead());
}

// Every kind launched from a point to a target: where its flight ends, after how long, and what it
// leaves there.
TEST_F(Weapons, EveryProjectileKindEndsItsFlightAtTheTarget) {
    struct Case {
        const char* name;
        bool leavesBlast;
    };
    // The names lead to different classes, but each can be taken as a FiredWeapon and fired with
    // the same arguments, so one loop covers them.
    const Case cases[] = {{"Stone", false},  {"Cannonball", true}, {"FallStrike", true},
                          {"Bullet", false}, {"Rocket", true},     {"Shell", true}};
    const engine::Vector3 start(0, 0.9f, 0), target(0, 0.9f, 10);
    for (float scale : {1.0f, 2.0f}) {
        engine::Time::timeScale(scale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(scale));
            auto* shot = Take<FiredWeapon>(c.name);
            ASSERT_NE(shot, nullptr);
            // The Ref turns empty if the shot is destroyed, and the check after landing is made
            // only while the object still exists.
            engine::Ref<FiredWeapon> alive = shot;
            shot->Fire(SoldierGroupType::Remote, start, target, 1);
            // This gives 50 frames at scale 1 and 25 at scale 2. Stopping one frame short shows
            // that the shot does not end early; three more bring it to 1.04 s or 1.08 s.
            const int frames = static_cast<int>(1 / (kStep * scale) + 0.5);
            Frames(frames - 1, kStep);
            EXPECT_TRUE(HandedOut(shot)) << "ended early";
            Frames(3, kStep);  // within a step; the bullet goes back one step after it arrives
            if (alive) {
                EXPECT_FALSE(HandedOut(shot));
            }
            // The scene is searched instead of the manager's table, because the shell's blast is
            // not in that table and Out would miss it.
            std::vector<ExplosionWeapon*> blasts = engine::FindObjectsOfType<ExplosionWeapon>();
            EXPECT_EQ(blasts.size(), c.leavesBlast ? 1u : 0u);
            for (ExplosionWeapon* b : blasts) {
                EXPECT_NEAR((b->transform()->position() - target).magnitude(), 0, 0.45f);
                EXPECT_EQ(b->weaponAttack, BigNumber(10));
            }
            // That is 105 frames at scale 1 and 52 at scale 2, about 2.1 s of game time, a little
            // more than a blast lives.
            Frames(static_cast<int>(2.1 / (kStep * scale)), kStep);  // the blasts are gone
            EXPECT_TRUE(engine::FindObjectsOfType<ExplosionWeapon>().empty());
        }
    }
    // The shell took itself out for good, and its blast was no pool's.
    EXPECT_TRUE(AssetsManager::Instance()->instancedWeapons.empty());
}

TEST_F(Weapons, AHomingRocketFliesOnToItsDeadTargetsLastPoint) {
    TestUnit* target = Enemy({4, 0, 12});
    auto* rocket = Take<StraightWeapon>("Rocket");
    // Fired at a unit instead of a point; isFellow then reports that the rocket follows it.
    rocket->Fire(SoldierGroupType::Machine, {0, 0.9f, 0}, target, 10.0f);
    EXPECT_TRUE(rocket->isFellow);
    Frames(10, kStep);
    // Read from the soliderModel rather than the unit's own transform, and before the kill: this
    // is the point where the rocket has to end after the target has died.
    const engine::Vector3 last = target->soliderModel->transform()->position();
    target->soldierProperty->Damage(DamageType::Real, BigNumber(1000));
    ASSERT_TRUE(target->isDead());
    target->transform()->position({-20, 0, 0});  // the body moves off; the rocket does not follow
    Frames(60, kStep);
    EXPECT_FALSE(HandedOut(rocket));
    auto blasts = Out<ExplosionWeapon>();
    ASSERT_EQ(blasts.size(), 1u);
    // The margin is much tighter than for shots that burst on a collider, because the rocket
    // should come to rest on the remembered point itself.
    EXPECT_LT((blasts[0]->transform()->position() - last).magnitude(), 0.01f);
}

TEST_F(Weapons, ATrackingMissileHitsItsTargetOrReturnsOnceItIsDead) {
    for (bool targetDies : {false, true}) {
        SCOPED_TRACE(targetDies);
        TestUnit* target = Enemy({0, 0, 6});
        auto* missile = Take<TrackWeapon>("Missile");
        missile->Fire(SoldierGroupType::Machine, {0, 0.9f, 0}, target, 0);
        Frames(5, kStep);
        ASSERT_TRUE(HandedOut(missile));
        if (targetDies) {
            target->soldierProperty->Damage(DamageType::Real, BigNumber(1000));
            // Taken after the kill, so it already includes that damage; the comparison then shows
            // that the missile adds nothing.
            const double before = Lost(target);
            // One frame is enough: unlike the homing rocket, the missile does not fly on to the
            // place where its target died.
            Frames(1, kStep);
            EXPECT_FALSE(HandedOut(missile));
            EXPECT_EQ(Lost(target), before);
        } else {
            Frames(60, kStep);
            EXPECT_FALSE(HandedOut(missile));
            EXPECT_EQ(Lost(target), 10);
        }
        engine::Object::Destroy(target->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(Weapons, ABoltPiercesItsHitCountAndKnocksUpTheDead) {
    for (int atk : {10, 500}) {
        SCOPED_TRACE(atk);
        std::vector<TestUnit*> row;
        // The units stand at z 2, 4, 6, 8 and 10. With a hit count of 3 the bolt strikes those at
        // 2, 4 and 6 and is spent before the other two.
        for (int i = 0; i < 5; ++i) row.push_back(Enemy({0, 0, 2.0f + 2.0f * i}));
        auto* bolt = Take<ThroughWeapon>("Bolt");
        ASSERT_EQ(bolt->damageCount, 3);
        bolt->weaponAttack = BigNumber(atk);
        bolt->transform()->position({0, 0.9f, 0});
        bolt->Fire(SoldierGroupType::Remote, {0, 0, 1}, 10, 2);
        Frames(100, kStep);
        EXPECT_FALSE(HandedOut(bolt));
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const bool hit = i < 3;
            // A loss stops at the unit's 100 health, so an attack of 500 shows as 100 and an
            // attack of 10 as 10.
            EXPECT_EQ(Lost(row[i]), hit ? std::min(atk, 100) : 0);
            if (atk == 500) {
                // Compares two truth values, so it checks both that the three killed units float
                // and that the two untouched ones do not.
                EXPECT_EQ(row[i]->curStateName == "TestUnitAI+FloatDead", hit);
            }
            // Units that survive the hit are pushed along the bolt's direction. The first one
            // starts at z 2 and must end beyond 2.5.
            if (hit && atk == 10) {
                EXPECT_GT(row[i]->transform()->position().z, 2.0f + 2.0f * i + 0.5f);  // knocked back
            }
        }
        for (TestUnit* u : row) engine::Object::Destroy(u->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(Weapons, AStraightShotTouchingAnythingOutsideABattleReturnsAtOnce) {
    TestUnit* enemy = Enemy({0, 0, 3});
    BattleManager::Instance()->InBattle(false);
    auto* rocket = Take<StraightWeapon>("Rocket");
    rocket->Fire(SoldierGroupType::Machine, {0, 0.9f, 0}, {0, 0.9f, 10}, 1);
    // These 20 frames are 0.4 s of a flight of 1 s, so the rocket cannot have returned by reaching
    // its target; touching the enemy is what ended it.
    Frames(20, kStep);  // reaches the enemy at about 0.3 s
    EXPECT_FALSE(HandedOut(rocket));
    EXPECT_FALSE(rocket->flight.isFly);
    EXPECT_TRUE(Out<ExplosionWeapon>().empty());
    EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(Weapons, ABeamGrowsAtItsAttackSpeedAndKeepsItsLength) {
    auto* go = engine::GameObject::Create("Beam");
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->isTrigger(true);
    // Direction 2 lays the capsule along z, the axis on which its centre is checked below.
    capsule->direction(2);
    auto* beam = go->AddComponent<ElectricWeapon>();
    beam->Collider = capsule;
    // The collider and the flag are in place before Reset, which leaves the hit count at the
    // largest int, in effect no limit.
    beam->OpenAoe = true;
    beam->Reset();
    EXPECT_EQ(beam->damageCount, 2147483647);
    beam->setFireDuration(2);
    Frames(50, kStep);
    // The beam measures 12.5 after 1 s and 25 after 3 s. With a fire duration of 2 that is 12.5 a
    // second for 2 s, and then it stops.
    EXPECT_NEAR(capsule->height(), 12.5f, 0.3f);
    // With the centre at half the height, the near end stays at the beam's origin while the far
    // end moves out.
    EXPECT_NEAR(capsule->center().z, capsule->height() / 2, 1e-4f);
    Frames(100, kStep);
    EXPECT_NEAR(capsule->height(), 25, 0.3f);
    const float grown = capsule->height();
    Frames(50, kStep);
    // Compared exactly, since a beam that has finished growing must not creep on even by a
    // rounding error.
    EXPECT_EQ(capsule->height(), grown);
}

TEST_F(Weapons, ABurningAreaFedByASectorKeepsASoldierThatLeavesTheCone) {
    // The cone opens 60 degrees and reaches 3, so a unit at z 2 is inside and one at z -10 is far
    // outside. The life of 10 s outlasts the 2.3 s that this test runs.
    engine::GameObject* parsed = engine::PrefabLoader::Parse(R"({"name": "Flame", "components": {
        "SectorCollider": {"angle": 60, "distance": 3, "height": 4},
        "DotWeapon": {"weaponDamageType": 5, "cameraShake": false, "lifeTime": 10, "colliderTime": 10},
        "SettorWeaponAttach": {}}})",
                                                             "Flame");
    ASSERT_NE(parsed, nullptr);
    auto* flame = engine::Instantiate(parsed)->GetComponent<DotWeapon>();
    // This weapon is instantiated directly and not through Take, so the reset, the camp and the
    // attack are done by hand.
    flame->Reset();
    flame->weaponCamp = BattleCamp::PC;
    flame->weaponAttack = BigNumber(10);
    TestUnit* enemy = Enemy({0, 0, 2});
    Frames(5, kStep);
    EXPECT_EQ(Lost(enemy), 10);  // the entry
    // In a plain burning area a unit that leaves takes no further pulses. Here it stays a target:
    // 10 for the entry and 2 x 10 for the pulses make 30.
    enemy->transform()->position({0, 0, -10});
    Frames(110, kStep);  // out of the cone, and two pulses later
    EXPECT_EQ(Lost(enemy), 30);
}

// What a blast copy shows of itself, to hold a kept copy against a fresh one.
struct CopyState {
    // The fields are filled in Of by position, so their order matters. A new field has to be added
    // to Of and to operator== too, or a difference in it goes unnoticed.
    bool active, parented, colliderOn, handedOut;
    int layer, damageCounter, damageCount, children, childrenActive;
    std::string tag;
    float timer, damageTimer;
    size_t damageTargets;
    engine::Quaternion rotation;
    engine::Vector3 scale, childPlace;

    // Takes a snapshot of a plain blast or a burning area alike; for a plain blast the DotWeapon
    // cast gives null and the two dot fields read 0.
    static CopyState Of(ExplosionWeapon* w) {
        engine::GameObject* go = w->gameObject();
        engine::Transform* t = go->transform();
        auto* dot = dynamic_cast<DotWeapon*>(w);
        CopyState s{go->activeSelf(),
                    t->parent() != nullptr,
                    w->weaponCollider() && w->weaponCollider()->enabled(),
                    AssetsManager::Instance()->instancedWeapons.count(AssetsManager::ObjectKey(go)) > 0,
                    go->layer(),
                    w->damageCounter,
                    w->damageCount,
                    t->childCount(),
                    0,
                    go->tag(),
                    w->timer,
                    dot ? dot->damageTimer : 0,
                    dot ? dot->damageTargets.size() : 0,
                    t->localRotation(),
                    t->localScale(),
                    t->childCount() ? t->GetChild(0)->localPosition() : engine::Vector3()};
        // The count starts from the 0 in the initialiser, and each active child adds 1.
        for (int i = 0; i < t->childCount(); ++i)
            s.childrenActive += t->GetChild(i)->gameObject()->activeSelf();
        return s;
    }
    // The timers are compared without a margin: a kept copy must be set back to the starting
    // value, not close to it.
    bool operator==(const CopyState& o) const {
        return active == o.active && parented == o.parented && colliderOn == o.colliderOn &&
               handedOut == o.handedOut && layer == o.layer && damageCounter == o.damageCounter &&
               damageCount == o.damageCount && children == o.children && childrenActive == o.childrenActive &&
               tag == o.tag && timer == o.timer && damageTimer == o.damageTimer &&
               damageTargets == o.damageTargets && rotation == o.rotation && scale == o.scale &&
               childPlace == o.childPlace;
    }
};

// Lets the test library print both states when they differ. Rotation, scale and childPlace are
// compared but not printed, so two states that print alike differ in one of those.
std::ostream& operator<<(std::ostream& os, const CopyState& s) {
    return os << "active " << s.active << " parented " << s.parented << " collider " << s.colliderOn
              << " handedOut " << s.handedOut << " layer " << s.layer << " tag " << s.tag << " hits "
              << s.damageCounter << "/" << s.damageCount << " timer " << s.timer << " dot " << s.damageTimer
              << "/" << s.damageTargets << " children " << s.childrenActive << "/" << s.children;
}

// A copy given back is handed out again, in every respect a fresh copy is, whatever its last life
// left on it; and then it does what a fresh one does.
TEST_F(Weapons, AKeptBlastCopyIsHandedOutAsAFreshOne) {
    auto* assets = AssetsManager::Instance();
    auto copy = [&](const char* name) {
        return dynamic_cast<ExplosionWeapon*>(assets->CreateWeaponCopy(name));
    };
    auto fire = [](ExplosionWeapon* w, engine::Vector3 at) {
        // Switching on comes last, so the blast starts its life with its place, camp and attack
        // already set.
        w->transform()->position(at);
        w->weaponCamp = BattleCamp::PC;
        w->weaponAttack = BigNumber(10);
        w->gameObject()->SetActive(true);
    };
    for (const char* name : {"Blast", "BurningArea"}) {
        SCOPED_TRACE(name);
        // A life with a victim inside, its hit spent, its collider off, and marks no blast makes
        // itself but a caller could.
        ExplosionWeapon* used = copy(name);
        ASSERT_NE(used, nullptr);
        TestUnit* first = Enemy({0, 0, 0});
        fire(used, {0, 0, 0});
        Frames(30, kStep);
        ASSERT_EQ(Lost(first), 10);
        engine::Transform* t = used->transform();
        t->rotation(engine::Quaternion::LookRotation({1, 0, 0}));
        t->localScale({2, 2, 2});
        used->gameObject()->layer(7);
        used->gameObject()->tag("Soldier");
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        // A copy that stayed under this holder after being given back would differ from a fresh
        // one in the parented field.
        t->SetParent(holder->transform());
        if (t->childCount()) {
            t->GetChild(0)->localPosition({0, 3, 0});
            t->GetChild(0)->gameObject()->SetActive(false);
        }
        ExplosionWeapon* fresh = copy(name);  // the other is out, so this one is new
        ASSERT_NE(fresh, used);
        used->BackToPool();
        EXPECT_FALSE(used->gameObject()->activeSelf());
        ExplosionWeapon* kept = copy(name);
        ASSERT_EQ(kept, used) << "the copy given back is handed out again";
        EXPECT_EQ(CopyState::Of(kept), CopyState::Of(fresh));
        EXPECT_FALSE(CopyState::Of(kept).handedOut) << "no pool's books hold it";

        // Side by side, far apart: the same hits, the same end.
        TestUnit* nearKept = Enemy({40, 0, 0});
        TestUnit* nearFresh = Enemy({-40, 0, 0});
        fire(kept, {40, 0, 0});
        fire(fresh, {-40, 0, 0});
        // After 3 s the two copies are held against each other and not against fixed numbers,
        // because the loop covers a blast that hits once and an area that pulses, whose losses
        // differ.
        Frames(150, kStep);
        EXPECT_EQ(Lost(nearKept), Lost(nearFresh));
        // Two losses of 0 would pass the comparison above, so this makes sure that the copies hurt
        // anyone at all.
        EXPECT_GT(Lost(nearKept), 0);
        EXPECT_EQ(kept->gameObject()->activeSelf(), fresh->gameObject()->activeSelf());
        Frames(200, kStep);
        EXPECT_FALSE(kept->gameObject()->activeSelf());
        EXPECT_FALSE(fresh->gameObject()->activeSelf());
        EXPECT_EQ(Lost(nearKept), Lost(nearFresh));
        for (TestUnit* u : {first, nearKept, nearFresh}) engine::Object::Destroy(u->gameObject());
        engine::Object::Destroy(holder);
        Frames(1, kStep);
    }
}

// A shell leaves the handed-out weapons when it lands, and the battle's end leaves its blast alone,
// as it does a fresh one; the next shell and blast are the same objects again.
TEST_F(Weapons, AShellsBlastIsNoPoolsAndBothAreKeptForTheNextShot) {
    auto* assets = AssetsManager::Instance();
    // Both references live outside the loop, so the second shot can be compared with the objects
    // of the first.
    engine::Ref<StraightExWeapon> firstShell;
    engine::Ref<ExplosionWeapon> firstBlast;
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        TestUnit* enemy = Enemy({0, 0, 10});
        auto* shell = Take<StraightExWeapon>("Shell");
        ASSERT_NE(shell, nullptr);
        shell->Fire(SoldierGroupType::Machine, {0, 0.9f, 0}, {0, 0.9f, 10}, 1);
        Frames(52, kStep);
        EXPECT_FALSE(HandedOut(shell));
        EXPECT_FALSE(shell->gameObject()->activeSelf());
        auto blasts = engine::FindObjectsOfType<ExplosionWeapon>();
        ASSERT_EQ(blasts.size(), 1u);
        ExplosionWeapon* blast = blasts[0];
        EXPECT_TRUE(assets->instancedWeapons.empty());
        // The table is already empty at this point, so recycling everything in it cannot reach the
        // blast.
        assets->RecyleAllWeapon();
        EXPECT_TRUE(blast->gameObject()->activeSelf()) << "the battle's end leaves the blast alone";
        Frames(5, kStep);
        EXPECT_EQ(Lost(enemy), 10);
        if (shot == 0) {
            firstShell = shell;
            firstBlast = blast;
        } else {
            EXPECT_EQ(shell, firstShell.get());
            EXPECT_EQ(blast, firstBlast.get());
        }
        // The blast has to end before the second shot. If it were still out, another copy would
        // have to be made and the identity check would fail.
        Frames(100, kStep);
        EXPECT_FALSE(blast->gameObject()->activeSelf());
        engine::Object::Destroy(enemy->gameObject());
        Frames(1, kStep);
    }
}

// Kept copies belong to their scene as fresh ones do: they go with it, and one kept in a scene that
// is no longer the active one is not handed out again.
TEST_F(Weapons, KeptBlastCopiesGoWithTheirScene) {
    auto* assets = AssetsManager::Instance();
    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::RegisterScene("Side", [] {});
    BaseWeapon* flying = assets->CreateWeaponCopy("Blast");
    BaseWeapon* kept = assets->CreateWeaponCopy("Blast");
    ASSERT_TRUE(flying && kept);
    flying->gameObject()->SetActive(true);
    kept->gameObject()->SetActive(true);
    // One copy stays active and the other is put back, so the scene change is checked for both
    // states.
    dynamic_cast<DepartWeapon*>(kept)->BackToPool();
    engine::Ref<BaseWeapon> flyingRef = flying, keptRef = kept;
    engine::SceneManager::LoadSceneAsync("Next");
    Frames(1, kStep);
    EXPECT_FALSE(flyingRef);
    EXPECT_FALSE(keptRef);

    auto* inNext = dynamic_cast<DepartWeapon*>(assets->CreateWeaponCopy("Blast"));
    ASSERT_NE(inNext, nullptr);
    EXPECT_EQ(inNext->gameObject()->scene(), engine::SceneManager::GetActiveSceneHandle());
    inNext->BackToPool();
    engine::SceneManager::LoadSceneAsync("Side", true);
    Frames(1, kStep);
    BaseWeapon* inSide = assets->CreateWeaponCopy("Blast");
    ASSERT_NE(inSide, nullptr);
    // The copy kept in Next was put back and would otherwise be the one to reuse; it has to be
    // passed over for a copy in the active scene.
    EXPECT_NE(inSide, inNext);
    EXPECT_EQ(inSide->gameObject()->scene(), engine::SceneManager::GetActiveSceneHandle());
}

}  // namespace weapon_test
