// The bases' fall (revive, loss, win with the camera shake), their hits, their skin, and the
// troops' HP bars.
#include <gtest/gtest.h>

#include "CogmarchBattleFixture.h"
#include "core/EventManager.h"
#include "engine/base/Random.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"
#include "minigames/cogmarch/battle/ItemHp.h"

namespace item_base_test {

namespace cm = MiniGame::Cogmarch;

class ItemBase : public cogmarchtest::BattleTest {
protected:
    // The result window is observed through its log line, so these checks depend on the exact text
    // that is logged.
    static bool Logged(const char* line) { return engine::Debug::CaptureContains(line); }
};

TEST_F(ItemBase, OurBaseAtZeroWithoutARevivesLosesTwoSecondsLater) {
    cm::ItemBase* ours = ctrl->ndOurSideBase.get();
    // With no revives left, the fall leads straight to the loss.
    data->reliveNum = 0;
    ours->SetHp(40);
    ours->Attacked(15, false);
    EXPECT_FLOAT_EQ(ours->hp, 25);
    // Fill is the current HP over the HP given to SetHp: 25 / 40 = 0.625.
    EXPECT_FLOAT_EQ(ours->Fill(), 25.0f / 40);
    ours->Attacked(100, false);
    EXPECT_FLOAT_EQ(ours->hp, 0);
    // The two waits bracket the delay: nothing at 1.9 s, the window by 2.1 s.
    Seconds(1.9);
    EXPECT_FALSE(Logged("打开UIGameResult lose"));
    Seconds(0.2);
    EXPECT_TRUE(Logged("打开UIGameResult lose"));
}

TEST_F(ItemBase, TheEnemyBaseFallingShakesTheCameraEndsTheRunAtOnceAndWinsTwoSecondsLater) {
    int ends = 0;
    // Registered before the hit, because the event is raised inside Attacked and is checked before
    // another frame runs.
    Fennick::EventManager::Instance()->RegisterEvent(cm::CogmarchEventName::GameEnd, [&] { ++ends; });
    engine::Camera* camera = ctrl->SceneCameara();
    ASSERT_NE(camera, nullptr);
    cm::ItemBase* enemy = ctrl->ndEnemyBase.get();
    enemy->SetHp(10);
    enemy->Attacked(10, false);
    EXPECT_EQ(ends, 1) << "OnEndGame at once";
    Frames(3);  // 0.05 s
    EXPECT_GT(camera->transform()->localPosition().y, 5);
    // The camera swings up first and down next: above 5 at 0.05 s, below -5 at 0.15 s, and back at
    // rest by 0.35 s.
    Frames(6);
    EXPECT_LT(camera->transform()->localPosition().y, -5);
    Seconds(0.2);
    EXPECT_NEAR(camera->transform()->localPosition().y, 0, 1e-4f);
    // The time spent on the shake counts too: 0.35 + 1.5 = 1.85 s is still short of the two
    // seconds, and 0.2 s more passes them.
    Seconds(1.5);
    EXPECT_FALSE(Logged("打开UIGameResult win"));
    Seconds(0.2);
    EXPECT_TRUE(Logged("打开UIGameResult win"));
}

TEST_F(ItemBase, OverDamageReportsOnlyTheRemainingHp) {
    data->InitData();
    cm::ItemBase* enemy = ctrl->ndEnemyBase.get();
    // Each call starts from the same seed, gold and HP, so two results can differ only through the
    // last hit. The first hit of 98 leaves 2 HP.
    auto goldAfter = [&](float damage) {
        engine::Random::InitState(5);
        data->goldNum = 0;
        data->enemyBaseDropGold = 0;
        ctrl->EffectCtrl->StopAllGoldEffects();
        enemy->SetHp(100);
        enemy->Attacked(98, false);
        enemy->Attacked(damage, false);
        // Gold still flying towards the counter is added to the gold already counted, so the sum
        // does not depend on how far the effects have got.
        return std::pair(data->goldNum + ctrl->EffectCtrl->goldInFlight, data->enemyBaseDropGold);
    };
    // With 2 HP left, a hit of 500 must pay the same as a hit of 2.
    EXPECT_EQ(goldAfter(500), goldAfter(2));
    EXPECT_EQ(enemy->hp, 0);
    EXPECT_FALSE(enemy->hpHolder->activeSelf() && enemy->Fill() > 0);
}

TEST_F(ItemBase, InitSkinWithTheSameIdReplaysDefaultAndSetsTheBarsVisibility) {
    cm::ItemBase* base = ctrl->ndEnemyBase.get();
    base->sprDown = Skeleton(base->gameObject(), "building");
    skeleton->animations.push_back({"default", 1});
    skeleton->animations.push_back({"animation", 1});
    base->InitSkin(7, true);
    const int id = base->id;
    // Moves track 0 off "default", so finding "default" there afterwards proves that the second
    // InitSkin replayed it even though the id was unchanged.
    base->sprDown->AnimationState().SetAnimation(0, "animation", false);
    base->InitSkin(7, false);
    EXPECT_EQ(base->id, id);
    EXPECT_EQ(base->sprDown->AnimationState().GetCurrent(0)->animationName(), "default");
    EXPECT_FALSE(base->hpHolder->activeSelf());
}

TEST_F(ItemBase, ATroopsBarHidesAtFullHealthAndItsTrailShrinksTwoUnitsASecond) {
    engine::GameObject* go = engine::GameObject::Create("itemHp");
    auto* bar = go->AddComponent<cm::ItemHp>();
    auto fill = [go](const char* name) {
        return engine::GameObject::Create(name, go->transform())->AddComponent<engine::SpriteRenderer>();
    };
    bar->sprPro1 = fill("sprPro1");
    bar->sprPro2 = fill("sprPro2");
    bar->sprPro3 = fill("sprPro3");
    bar->SetHp(100, 100, cm::CogmarchCampType::Enemy);
    EXPECT_FALSE(go->activeSelf()) << "hidden at full health";
    EXPECT_FALSE(bar->sprPro1->gameObject()->activeSelf());
    // The enemy fill, sprPro2, was chosen by the call above. None changes the amount but not the
    // choice.
    bar->SetHp(50, 100, cm::CogmarchCampType::None);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FLOAT_EQ(cm::ItemHp::FillOf(bar->sprPro2.get()), 0.5f) << "None keeps the enemy fill";
    EXPECT_FLOAT_EQ(bar->proNum, 1);
    Seconds(0.1);
    // 1 - 0.1 * 2 = 0.8. The tolerance of 0.04 allows for one frame of shrinking, 2 / 60 = 0.033.
    EXPECT_NEAR(bar->proNum, 0.8f, 0.04f);
    Seconds(0.5);
    // Another 0.5 s at that rate would reach -0.2, so the trail has to be stopped at the fill's
    // 0.5.
    EXPECT_FLOAT_EQ(bar->proNum, 0.5f) << "never below the target";
    EXPECT_FLOAT_EQ(cm::ItemHp::FillOf(bar->sprPro3.get()), 0.5f);
}

}  // namespace item_base_test
