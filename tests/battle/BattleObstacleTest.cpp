/*
 * Exercises the battle obstacles by calling their trigger and collision callbacks by hand, then
 * reading what changed on the unit: its move rate, charge flag, health or active state. Small
 * builders make the obstacles, soldiers, riders, arrows and missiles, so a test sets only the
 * fields it is about. The exemption map on the game scene root is shared by whatever runs within a
 * test, so an entry stays in force until it is cleared. Callback order matters: a unit enters, may
 * stay, then leaves.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleSceneFixture.h"
#include "battle/DepartWeapon.h"
#include "battle/Obs_AntiAir.h"
#include "battle/Obs_AntiDash.h"
#include "battle/Obs_AntiMissile.h"
#include "battle/Obs_AntiSpeed.h"
#include "battle/Obs_AntiWeapon.h"
#include "battle/SoldierSkill/Dash.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "support/BattleTestUnit.h"
#include "units/ground/Cavalry.h"
#include "units/special/TrackingMissile.h"

namespace battle_obstacle_test {

class BattleObstacle : public battletest::BattleSceneTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the next line already goes through mgr.
        BattleSceneTest::SetUp();
        mgr->InBattle(true);
    }
    template <class O>
    O* Obstacle() {
        return engine::GameObject::Create(O::kTypeName)->template AddComponent<O>();
    }
    // A player's or enemy unit of the group, flying or not.
    BaseSoldier* Walker(BattleCamp camp, SoldierGroupType group, bool flying) {
        // The same C11 unit serves every case; overwriting the group and flight flag afterwards
        // leaves camp, group and flight as the only differences.
        BaseSoldier* s = Unit("C11", camp);
        s->soldierGroupType = group;
        s->inAir = flying;
        return s;
    }
    // The entry names a group and no camp, so telling the player's units from the enemy's is left
    // to the obstacle.
    void Exempt(SoldierGroupType group) { mgr->GameSceneRoot()->ignoreObsMap[group] = true; }
    Cavalry* Rider(BattleCamp camp) {
        // The raw string is split so that the camp can be spliced in as its integer value; the
        // three closing braces end Cavalry, components and the prefab.
        engine::GameObject* tpl = engine::PrefabLoader::Parse(
            R"({"name": "Rider", "tag": "Soldier", "components": {"Rigidbody": {"isKinematic": true},
                "CapsuleCollider": {"radius": 0.5, "height": 2}, "CavalryProperty": {},
                "Cavalry": {"soldierCamp": )" +
                std::to_string(static_cast<int>(camp)) + R"(, "hurtCD": 1}}})",
            "Rider");
        auto* rider = engine::Instantiate(tpl)->GetComponent<Cavalry>();
        rider->soldierGroupType = SoldierGroupType::Mount;
        // This attack value is the 20 health that the continuous wall test expects a struck unit
        // to lose.
        rider->SetSoldierAtk(20);
        rider->SetSoldierHp(100);
        rider->soldierProperty->ResetHealth();
        rider->onBattleBegin();
        return rider;
    }
    static float Rate(const BaseSoldier* s) { return s->soldierProperty->MoveSpeedRate(); }
};

// Each slowing kind writes its rate on entry and every step inside, and 1 on leaving; it acts on
// its own kind of unit only, and passes the player's exempt groups but never the enemy's.
TEST_F(BattleObstacle, SlowingVolumesWriteTheRateInsideAndFullRateOnLeaving) {
    auto* air = Obstacle<Obs_AntiAir>();
    auto* ground = Obstacle<Obs_AntiSpeed>();
    // An expected rate of 2 means "untouched", since 2 is what the unit carries on entry; 0.3
    // means slowed. The flier, for example, gets 0.3 from the air volume and keeps 2 in the ground
    // one.
    struct Case {
        const char* what;
        bool flying;
        BattleCamp camp;
        bool exempt;
        float airInside, groundInside;
    };
    for (const Case& c : {Case{"flier", true, BattleCamp::PC, false, 0.3f, 2},
                          Case{"walker", false, BattleCamp::PC, false, 2, 0.3f},
                          Case{"exempt player rider", true, BattleCamp::PC, true, 2, 2},
                          Case{"enemy rider of an exempt group", true, BattleCamp::AI, true, 0.3f, 2}}) {
        SCOPED_TRACE(c.what);
        // Clearing first keeps the cases independent of their order, as the map outlives each one.
        mgr->GameSceneRoot()->ignoreObsMap.clear();
        if (c.exempt) Exempt(SoldierGroupType::Mount);
        BaseSoldier* s = Walker(c.camp, SoldierGroupType::Mount, c.flying);
        engine::Collider* body = s->modelCollider.get();
        s->soldierProperty->MoveSpeedRate(2);  // a skill's rate before entering
        air->OnTriggerEnter(body);
        EXPECT_FLOAT_EQ(Rate(s), c.airInside);
        // Entry into the air volume may have left 0.3 behind, so the rate goes back to 2 before
        // the ground volume is tried.
        s->soldierProperty->MoveSpeedRate(2);
        ground->OnTriggerEnter(body);
        EXPECT_FLOAT_EQ(Rate(s), c.groundInside);
        if (c.airInside != 2) {
            s->soldierProperty->MoveSpeedRate(1.5f);  // a skill inside is overwritten next step
            air->OnTriggerStay(body);
            EXPECT_FLOAT_EQ(Rate(s), 0.3f);
            air->OnTriggerExit(body);
            // Leaving writes 1; neither the 2 from before entry nor the 1.5 set inside comes back.
            EXPECT_FLOAT_EQ(Rate(s), 1);
        }
        if (c.groundInside != 2) {
            s->soldierProperty->MoveSpeedRate(1.5f);
            ground->OnTriggerStay(body);
            EXPECT_FLOAT_EQ(Rate(s), 0.3f);
            ground->OnTriggerExit(body);
            EXPECT_FLOAT_EQ(Rate(s), 1);
        }
    }
    air->isOpen = false;
    // Mount is still exempt from the last case, so an enemy flier is needed: a player's one would
    // pass an open net too and prove nothing.
    BaseSoldier* flier = Walker(BattleCamp::AI, SoldierGroupType::Mount, true);
    air->OnTriggerEnter(flier->modelCollider.get());
    EXPECT_FLOAT_EQ(Rate(flier), 1) << "a closed net does nothing";
}

TEST_F(BattleObstacle, AChargeIsStoppedOnEitherSideUnlessExemptAndNotForced) {
    Exempt(SoldierGroupType::Mount);
    // With Mount exempt throughout, only the player's rider at an unforced wall keeps its charge;
    // force overrides the exemption, and the enemy never has it.
    struct Case {
        BattleCamp camp;
        bool isForce;
        bool stopped;
    };
    for (const Case& c : {Case{BattleCamp::PC, true, true}, Case{BattleCamp::AI, true, true},
                          Case{BattleCamp::PC, false, false}, Case{BattleCamp::AI, false, true}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.camp)) + (c.isForce ? " forced" : " not forced"));
        auto* wall = Obstacle<Obs_AntiDash>();
        wall->isForce = c.isForce;
        Cavalry* rider = Rider(c.camp);
        // The flag is set by hand to stand for a running charge, and the wall's entry callback is
        // expected to clear it.
        rider->GetDash()->inSkill = true;
        wall->OnTriggerEnter(rider->modelCollider.get());
        EXPECT_EQ(rider->GetDash()->inSkill, !c.stopped);
    }
    // A walker is no charger: nothing happens to it.
    auto* wall = Obstacle<Obs_AntiDash>();
    BaseSoldier* walker = Walker(BattleCamp::AI, SoldierGroupType::Mount, false);
    wall->OnTriggerEnter(walker->modelCollider.get());
    EXPECT_FALSE(walker->isDead());
}

TEST_F(BattleObstacle, AContinuousWallSilencesTheChargeUntilTheRiderLeaves) {
    auto* wall = Obstacle<Obs_AntiDash>();
    wall->continuious = true;
    Cavalry* rider = Rider(BattleCamp::PC);
    BaseSoldier* first = Unit("C11", BattleCamp::AI);
    BaseSoldier* second = Unit("C11", BattleCamp::AI);
    wall->OnTriggerEnter(rider->modelCollider.get());
    // Set after entry, so the missing damage below comes from the wall still silencing the rider,
    // not from a charge that was ended on entry.
    rider->GetDash()->inSkill = true;  // a new charge inside
    rider->OnTriggerEnter(first->modelCollider.get());
    EXPECT_EQ(testsupport::HealthLost(first), 0);
    wall->OnTriggerExit(rider->modelCollider.get());
    // The flag is not set again, so the same charge works once the rider is out. A fresh target
    // ensures the loss comes from this contact alone.
    rider->OnTriggerEnter(second->modelCollider.get());
    EXPECT_EQ(testsupport::HealthLost(second), 20);
}

TEST_F(BattleObstacle, ProjectilesAndMissilesAreRemovedByTheRateAndTheirFlags) {
    auto* shield = Obstacle<Obs_AntiWeapon>();
    auto arrow = [](bool canBeObs) {
        engine::GameObject* go = engine::GameObject::Create("Arrow");
        go->AddComponent<engine::BoxCollider>();
        auto* weapon = go->AddComponent<DepartWeapon>();
        weapon->canBeObs = canBeObs;
        weapon->weaponCamp = BattleCamp::AI;
        return weapon;
    };
    // The shield keeps its default rate, which must stop every draw. Repeating matters: a rate
    // that stopped half would still pass all twenty about once in a million runs.
    for (int i = 0; i < 20; ++i) {
        DepartWeapon* blockable = arrow(true);
        shield->OnTriggerEnter(blockable->weaponCollider());
        EXPECT_FALSE(blockable->gameObject()->activeSelf());
    }
    // The flag outranks the rate: the shield that stopped twenty arrows lets this one by, here
    // through the collision callback instead of the trigger.
    DepartWeapon* passing = arrow(false);
    shield->OnCollisionEnter(engine::Collision{passing->weaponCollider()});
    EXPECT_TRUE(passing->gameObject()->activeSelf());
    // Draws start at 0 and a draw equal to the rate is stopped, so a rate of 0 would still stop
    // one in a hundred; only a negative one stops none.
    shield->antiRate = -1;
    DepartWeapon* lucky = arrow(true);
    shield->OnTriggerEnter(lucky->weaponCollider());
    EXPECT_TRUE(lucky->gameObject()->activeSelf()) << "a negative rate never stops";

    auto* net = Obstacle<Obs_AntiMissile>();
    auto missile = [](BattleCamp camp, SoldierGroupType group) {
        engine::GameObject* go = engine::GameObject::Create("Missile");
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<SoldierProperty>();
        auto* m = go->AddComponent<TrackingMissile>();
        m->soldierCamp = camp;
        m->soldierGroupType = group;
        m->SetSoldierHp(BigNumber(1, 3));
        // Health is set up before the missile meets the net, so that isDead() reflects the net's
        // effect.
        m->soldierProperty->ResetHealth();
        return m;
    };
    TrackingMissile* hostile = missile(BattleCamp::AI, SoldierGroupType::Machine);
    net->OnTriggerEnter(hostile->GetComponent<engine::Collider>());
    EXPECT_TRUE(hostile->isDead());
    // Added only now, so the hostile missile above was destroyed with no exemption in force.
    Exempt(SoldierGroupType::Machine);
    TrackingMissile* own = missile(BattleCamp::PC, SoldierGroupType::Machine);
    net->OnTriggerEnter(own->GetComponent<engine::Collider>());
    EXPECT_FALSE(own->isDead()) << "the player's exempt missiles pass";
}

// A rate of 49 stops the draws 0..49 of 0..99: half of them.
TEST_F(BattleObstacle, ARateOf49StopsHalfOfTheSeededDraws) {
    // The fixed seed makes the count repeatable. For 10000 even draws the standard deviation is
    // 50, so the tolerance of 200 is four of them.
    engine::Random::InitState(12345);
    int stopped = 0;
    for (int i = 0; i < 10000; ++i) stopped += Obs_AntiWeapon::Stops(49) ? 1 : 0;
    EXPECT_NEAR(stopped, 5000, 200);
    // The highest draw is 99, so a single call is enough to show that 100 stops whatever is drawn.
    EXPECT_TRUE(Obs_AntiWeapon::Stops(100));
}

}  // namespace battle_obstacle_test
