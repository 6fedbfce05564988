// Troops on the field and on the tape: stopping and hitting, the lane rule at a base's exit,
// attacks that find nothing, dodges, the Trick buff, and the fall from the tape to the field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CogmarchBattleFixture.h"
#include "engine/base/Random.h"
#include "engine/ui/PrefabLoader.h"
#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"
#include "minigames/cogmarch/battle/ItemHp.h"
#include "support/Screenshot.h"

namespace item_troop_test {

namespace cm = MiniGame::Cogmarch;
using State = cm::CogmarchTroopStateType;
using Buff = cm::CogmarchTroopBuffStateType;

class ItemTroop : public cogmarchtest::BattleTest {
protected:
    // Counts the direct children of the effect layer that are active and carry exactly this name.
    // Inactive labels are left out, so the number is what the player sees now.
    int ActiveLabels(const std::string& name) const {
        int n = 0;
        engine::Transform* layer = ctrl->EffectCtrl->transform();
        for (int i = 0; i < layer->childCount(); ++i) {
            engine::GameObject* go = layer->GetChild(i)->gameObject();
            if (go->activeSelf() && go->name() == name) ++n;
        }
        return n;
    }
};

TEST_F(ItemTroop, TwoMeleeTroopsStopAtOverlapHitAfterTheDelayAndEndWithTheAttackAnimation) {
    cm::ItemTroop* ours = Make(Camp::OurSide, -1);
    cm::ItemTroop* foe = Make(Camp::Enemy, 1);
    // One step of 0.05 s is the unit for all the timings below, and the gap check depends on it as
    // well.
    const float dt = 0.05f;
    // The cap of 100 steps, 5 s of run time, makes a pair that never meets fail the assertion
    // below instead of hanging the test.
    int frames = 0;
    while (ours->currentState == State::Move && frames++ < 100) Step(dt);
    ASSERT_EQ(ours->currentState, State::AttackIng);
    EXPECT_EQ(foe->currentState, State::AttackIng);
    const float gap = ours->GetAttedCircle().center.x - foe->GetAttedCircle().center.x;
    EXPECT_LE(std::fabs(gap), 0.6f + 1e-4f) << "the body circles touch";
    // Troops walk 0.5 units a second, so each covers at most 0.025 in a step and the pair closes
    // by 0.05. Stopping at the first touch therefore leaves the gap between 0.55 and 0.6.
    EXPECT_GT(std::fabs(gap), 0.6f - 2 * dt * 0.5f - 1e-4f) << "they stopped at the first touch";
    const float stoppedAt = ours->GetWorldPosition().x;

    for (int i = 0; i < 6; ++i) Step(dt);  // 0.30 s of run time
    EXPECT_EQ(foe->hp, 100) << "no hit before 0.35 s";
    // Two more steps bring the run time to 0.40 s, past the delay of 0.35 s, and each side has
    // then lost 10 HP once.
    Step(dt);
    Step(dt);
    EXPECT_EQ(foe->hp, 90);
    EXPECT_EQ(ours->hp, 90);
    EXPECT_EQ(ours->currentState, State::AttackAfter);
    EXPECT_FLOAT_EQ(ours->GetWorldPosition().x, stoppedAt) << "no step while attacking";

    Step(dt);  // 0.5 s of "atk" played
    EXPECT_EQ(ours->currentState, State::AttackAfter) << "\"atk\" still plays";
    for (int i = 0; i < 3; ++i) Step(dt);
    // The log line shows that the end of the animation released the troop, not some other change
    // of state.
    EXPECT_TRUE(engine::Debug::CaptureContains("DoAttackAniEnd 从攻击变为移动"));
    EXPECT_NE(ours->currentState, State::AttackAfter) << "the attack ended with \"atk\"";
}

TEST_F(ItemTroop, InNormalModeAFoeAtItsBasesExitIsSkippedAndTheBaseIsAttacked) {
    cm::ItemBase* base = ctrl->ndEnemyBase.get();
    base->SetHp(500);
    const float exitX = base->GetOutWorldPos().x;
    // The foe stands 0.1 from the exit and at the same height, right in the path of our troop.
    cm::ItemTroop* foe = Make(Camp::Enemy, exitX + 0.1f, base->GetOutWorldPos().y);
    // The loop below lasts at most 400 * 0.05 = 20 s, so a hold of 100 s cannot run out during the
    // test.
    foe->keepTime = 100;  // stands still at the exit
    cm::ItemTroop* ours = Make(Camp::OurSide, exitX - 3);
    int frames = 0;
    while (base->hp == 500 && frames++ < 400) Step(0.05f);
    EXPECT_LT(base->hp, 500) << "the troop marched on and hit the base";
    // The foe was close enough to be hit on the way, so full HP shows it was left out of the
    // choice of target, not merely missed.
    EXPECT_EQ(foe->hp, 100) << "the foe at the exit is no target";
    EXPECT_LT(std::fabs(ours->GetHpWorldPos().x - exitX), 0.3f + 1.0f);
}

TEST_F(ItemTroop, AnAttackBegunByTheXRuleWithNothingInReachHitsNothing) {
    // The two are 0.1 apart in x but 2 apart in y. The decision to start an attack looks at x
    // alone, while the hit needs the target to be really in reach.
    cm::ItemTroop* ours = Make(Camp::OurSide, 0, -2);
    cm::ItemTroop* foe = Make(Camp::Enemy, 0.1f, 0);  // same column, two units above
    foe->keepTime = 100;
    // Kept to show that the empty attack does not fall through to the base.
    const float baseHp = ctrl->ndEnemyBase->hp;
    Step(0.05f);
    ASSERT_EQ(ours->currentState, State::AttackIng) << "|x| below the attack radius";
    // Eight steps are 0.40 s, enough for the hit at 0.35 s to have come and gone.
    for (int i = 0; i < 8; ++i) Step(0.05f);
    EXPECT_EQ(ours->currentState, State::AttackAfter);
    EXPECT_EQ(foe->hp, 100);
    EXPECT_EQ(ctrl->ndEnemyBase->hp, baseHp);
}

TEST_F(ItemTroop, ACertainDodgeShowsOnlyTheDodgeLabel) {
    cm::ItemTroop* foe = Make(Camp::Enemy, 1);
    // dodge is a chance, so 1 makes every hit miss and 0 makes every hit land. The test needs no
    // seed for that reason.
    foe->dodge = 1;
    // The second argument marks the hit as critical. The dodge wins over it, so neither HP, label
    // nor colour shows a hit.
    foe->Attacked(30, true);
    EXPECT_EQ(foe->hp, 100);
    EXPECT_EQ(ActiveLabels("lab2"), 1);
    EXPECT_EQ(ActiveLabels("lab1"), 0) << "no critical label on a dodge";
    EXPECT_EQ(foe->spAni->Skeleton().GetColor(), engine::Color::white()) << "no flash";

    foe->dodge = 0;
    foe->Attacked(30, true);
    EXPECT_EQ(foe->hp, 70);
    EXPECT_EQ(ActiveLabels("lab1"), 1);
    // The red is read before another frame runs, because the flash lasts only 0.1 s.
    EXPECT_EQ(foe->spAni->Skeleton().GetColor(), (engine::Color{1, 0, 0, 1}));
    Seconds(0.15);
    EXPECT_EQ(foe->spAni->Skeleton().GetColor(), engine::Color::white()) << "0.1 s later";
    // 70 HP are left, so a hit of 500 goes far past zero and tests the lower bound.
    foe->Attacked(500, false);
    EXPECT_EQ(foe->hp, 0) << "damage stops at 0";
    EXPECT_TRUE(foe->IsDie());
}

TEST_F(ItemTroop, ATrickTroopWalksFasterIdlesAtTheEnemyAndNeverAttacks) {
    cm::ItemTroop* plain = Make(Camp::OurSide, -2, -2.5f);
    // Made second on purpose: the erase further down relies on the plain troop being first in the
    // list.
    cm::ItemTroop* trick = Make(Camp::OurSide, -2, -1.5f);
    trick->AddBuff(Buff::Trick, 1);
    data->enemyBase = nullptr;  // nothing to steer at: both wander
    Step(0.1f);
    EXPECT_NEAR(plain->GetWorldPosition().x, -2 + 0.05f, 1e-5f);
    // In 0.1 s the plain troop walks 0.05 and the Trick troop 0.075, which is one and a half times
    // the speed.
    EXPECT_NEAR(trick->GetWorldPosition().x, -2 + 0.075f, 1e-5f);

    // A distance of 0.4 is less than the 0.6 at which two bodies touch, so an ordinary troop would
    // start an attack here.
    cm::ItemTroop* foe = Make(Camp::Enemy, trick->GetWorldPosition().x + 0.4f, -1.5f);
    foe->keepTime = 100;
    data->ourSideList.erase(data->ourSideList.begin());  // only the Trick troop moves
    const float x = trick->GetWorldPosition().x;
    // One second of steps is well past the 0.35 s delay, so the foe's full HP means that no attack
    // was made.
    for (int i = 0; i < 20; ++i) Step(0.05f);
    EXPECT_EQ(trick->currentState, State::Move);
    EXPECT_FLOAT_EQ(trick->GetWorldPosition().x, x) << "it stands at the enemy";
    EXPECT_EQ(foe->hp, 100);

    const float hpMax = trick->hpMax;
    trick->AddBuff(Buff::Powerful, 0.5f);
    // Powerful scales the maximum by 1 plus its value, here 1.5. Stacking would have given 2.25
    // after the second call.
    EXPECT_FLOAT_EQ(trick->hpMax, hpMax * 1.5f);
    trick->AddBuff(Buff::Powerful, 0.5f);
    trick->AddBuff(Buff::Trick, 3);
    EXPECT_FLOAT_EQ(trick->hpMax, hpMax * 1.5f) << "a buff type already held changes nothing";
    // One entry for Trick and one for Powerful: the repeats are dropped even when they bring
    // another value, as Trick does with 3 after 1.
    EXPECT_EQ(trick->addState.size(), 2u);
}

TEST_F(ItemTroop, TroopsOffTheTapeJoinTheFieldOnlyBelowTheLandingLine) {
    // A fixed seed makes any random choice during the fall the same in each run.
    engine::Random::InitState(77);
    cm::CogmarchGearTape tape;
    tape.left = -3;
    tape.top = 0;
    // The tape's left edge is at -3, so -2.5 starts above the tape and -3.5 already beyond it.
    for (float startX : {-2.5f, -3.5f}) {  // rides off the left edge; misses the tape
        cm::ItemTroop* t = Make(Camp::OurSide, startX, 1, false);
        // From here the troop is on the transmit list, and it moves to the field list by itself
        // once it has landed.
        data->AddTroopToTransmit(t);
        t->SetTransform(tape);
        bool rode = false;
        float lastY = 1;
        int frames = 0;
        // DoTransform takes the troop off the transmit list when it lands, and that ends the loop.
        // The cap of 2000 frames stops a troop that never lands.
        while (!data->transmitList.empty() && frames++ < 2000) {
            // Read before the step, so after the loop it holds the height one frame before the
            // troop joined the field.
            lastY = t->transform()->localPosition().y;
            t->DoTransform(1 / 60.0f);
            // dropState is 1 only while the troop is on the tape, so it has to be noted during the
            // ride.
            rode = rode || t->dropState == 1;
        }
        ASSERT_TRUE(data->transmitList.empty()) << startX;
        EXPECT_EQ(rode, startX > tape.left) << startX;
        const float y = t->transform()->localPosition().y;
        EXPECT_LT(y, -5.5f) << startX;
        // Together the two bounds hold the landing between -5.5 and -7.5: the troop is below the
        // upper one now and was not yet below the lower one a frame ago.
        EXPECT_GE(lastY, -7.5f) << "it joined at the first frame below the line";
        ASSERT_EQ(data->ourSideList.size(), 1u);
        EXPECT_EQ(data->ourSideList[0].get(), t);
        // The solid body has to be on once the troop is on the field, where it pushes against the
        // others.
        EXPECT_TRUE(t->gameObject()->GetComponent<engine::CircleCollider2D>()->enabled());
        // Emptied so that the size check of 1 also holds for the second start position.
        data->ourSideList.clear();
    }
}

TEST_F(ItemTroop, APolygonIsTouchedFromInsideOrWithinTheRadiusOfAnEdge) {
    const std::vector<engine::Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    struct Case {
        engine::Vector2 c;
        float r;
        bool hit;
    };
    // The centre at x 2.3 is 0.3 from the right edge, so radius 0.31 touches and 0.29 does not. At
    // the corner the distance is diagonal: (-0.2, -0.2) is 0.283 away and within 0.29, while
    // (-0.3, -0.3) is 0.424 away and outside 0.4. The first case lies inside and needs no radius.
    for (const Case& c : {Case{{1, 1}, 0, true}, Case{{2.3f, 1}, 0.31f, true}, Case{{2.3f, 1}, 0.29f, false},
                          Case{{-0.2f, -0.2f}, 0.29f, true}, Case{{-0.3f, -0.3f}, 0.4f, false}})
        EXPECT_EQ(cm::ItemTroop::CheckPolygonCircleCollision(square, c.c, c.r), c.hit)
            << c.c.x << "," << c.c.y;
    // The centre is only 0.1 from the doubled point and the radius is 0.5, so treating the edge as
    // a point would report a touch.
    EXPECT_FALSE(cm::ItemTroop::CheckPolygonCircleCollision({{1, 1}, {1, 1}}, {1, 1.1f}, 0.5f))
        << "a zero-length edge never touches";
}

TEST_F(ItemTroop, DeathPlaysDieAndTheTroopLeavesItsListWhenItEnds) {
    cm::ItemTroop* foe = Make(Camp::Enemy, 1);
    const std::string uuid = foe->Uuid();
    EXPECT_EQ(uuid, std::to_string(foe->gameObject()->GetInstanceID()));
    foe->Attacked(200, false);
    EXPECT_EQ(foe->currentState, State::Die);
    // A dying troop is still in enemyList, so code that walks the list has to expect State::Die.
    EXPECT_EQ(data->enemyList.size(), 1u) << "listed until \"die\" ends";
    Seconds(0.5);
    EXPECT_EQ(foe->currentAnimation, "die");
    EXPECT_EQ(data->enemyList.size(), 1u);
    Seconds(0.4);
    // By 0.9 s the animation is over, the list entry is gone and the kill has been counted once.
    EXPECT_TRUE(data->enemyList.empty());
    EXPECT_EQ(data->killNum, 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("士兵死亡"));
}

}  // namespace item_troop_test

namespace item_troop_templates_test {

namespace cm = MiniGame::Cogmarch;

class ItemTroopTemplates : public cogmarchtest::BattleTest {};

TEST_F(ItemTroopTemplates, EveryTroopTemplateHasItsSkeletonCirclesAndASolidBodyOnlyOnTheDynamicBody) {
    // The warning and error counts at the end cover the whole log, so lines from before the loads
    // must go first.
    engine::Debug::ClearCapture();
    for (const char* name : {"Infantry_1", "Archer_2_Enemy", "Cavalry_3"}) {
        engine::GameObject* go = engine::PrefabLoader::Instantiate(std::string("newPrefabs/cogmarch/") + name,
                                                                   ctrl->ndTroop.get());
        ASSERT_NE(go, nullptr) << name;
        auto* troop = go->GetComponent<cm::ItemTroop>();
        ASSERT_NE(troop, nullptr) << name;
        ASSERT_TRUE(troop->spAni && troop->spAni->skeletonDataAsset()) << name;
        EXPECT_NE(troop->spAni->skeletonDataAsset()->FindAnimation("atk"), nullptr);
        ASSERT_TRUE(troop->ndAtt && troop->ndAtted && troop->ndHp && troop->dieSpine) << name;
        // The reach and hit circles are triggers and push nothing. The circle on the root is solid
        // and keeps troops apart.
        EXPECT_TRUE(troop->ndAtt->isTrigger());
        EXPECT_TRUE(troop->ndAtted->isTrigger());
        auto* body = go->GetComponent<engine::CircleCollider2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isTrigger());
        EXPECT_EQ(go->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
        EXPECT_TRUE(go->GetComponent<engine::Rigidbody2D>()->freezeRotation())
            << name << ": pushed, never turned";
        // The reach and body circles are read by the troop's own tests; in the physics step every
        // pair of them would be a contact (hundreds of troops share one small field).
        EXPECT_FALSE(troop->ndAtt->enabled()) << name;
        EXPECT_FALSE(troop->ndAtted->enabled()) << name;
        // rfind with position 0 is a prefix test, so this demands the ranged class for the archer
        // and forbids it for the other two.
        EXPECT_EQ(dynamic_cast<cm::ItemTroopLong*>(troop) != nullptr,
                  std::string(name).rfind("Archer", 0) == 0);
    }
    for (const char* name :
         {"itemHp", "itemHpBoss", "effect/trickEffect", "effect/labEffect", "effect/carroteffect",
          "effect/goldEffect", "cogmarchBase", "cogmarchBase_Enemy", "troopbullt/troopbullt5"})
        EXPECT_NE(engine::PrefabLoader::Instantiate(std::string("newPrefabs/cogmarch/") + name), nullptr)
            << name;
    // A template can load and still complain about a missing piece, so the log must stay empty for
    // every load above.
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Warning), 0u);
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 0u);
}

TEST_F(ItemTroopTemplates, ATroopMadeByTheControllerGetsItsHpBarAndShoots) {
    // The false sends the troop straight to the field. With true, as in the battle picture below,
    // it starts on the tape.
    ctrl->AddTroop(2, Camp::OurSide, false, std::nullopt, std::nullopt);
    Frames(3);
    ASSERT_EQ(data->ourSideList.size(), 1u);
    cm::ItemTroop* archer = data->ourSideList[0].get();
    ASSERT_NE(dynamic_cast<cm::ItemTroopLong*>(archer), nullptr);
    ASSERT_TRUE(archer->hpctrl) << "loaded under ndHp";
    EXPECT_FALSE(archer->hpctrl->gameObject()->activeSelf()) << "hidden at full health";
    // Two units away at the same height is beyond the touch of two bodies, so the damage has to
    // come from a shot.
    cm::ItemTroop* foe = Make(Camp::Enemy, archer->GetWorldPosition().x + 2, archer->GetWorldPosition().y);
    foe->keepTime = 100;
    const float hp = foe->hp;
    // Stops at the first hit, or after 200 * 0.05 = 10 s if none lands.
    for (int i = 0; i < 200 && foe->hp == hp; ++i) Step(0.05f);
    EXPECT_LT(foe->hp, hp);
    EXPECT_TRUE(engine::Debug::CaptureContains("发射子弹"));
}

}  // namespace item_troop_templates_test

namespace cogmarch_battle_picture_test {

namespace cm = MiniGame::Cogmarch;

class CogmarchBattle : public cogmarchtest::BattleTest {};

TEST_F(CogmarchBattle, AWaveMeetsOurTroopsFromTheTape) {
    // Seeded before the run starts, so the wave and the picture do not change from run to run.
    engine::Random::InitState(11);
    StartRun();
    Play();
    // Alternates types 1 and 2 and spaces them 0.6 apart, from x 1.5 down to -0.3, so they reach
    // the tape side by side.
    for (int i = 0; i < 4; ++i)
        ctrl->AddTroop(i % 2 ? 2 : 1, Camp::OurSide, true, engine::Vector3{1.5f - 0.6f * i, 0.5f, 0},
                       std::nullopt);
    Seconds(7);
    EXPECT_FALSE(data->ourSideList.empty()) << "off the tape into the lane";
    EXPECT_FALSE(data->enemyList.empty()) << "the first wave";
    testsupport::Shot(*runtime, "Cogmarch_battle_tape");
}

}  // namespace cogmarch_battle_picture_test
