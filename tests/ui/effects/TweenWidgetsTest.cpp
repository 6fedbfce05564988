/*
 * Samples the rotation, scale or position of small animated widgets at chosen times, and so checks
 * durations and limits by their effect. A test builds a box, adds the widget, steps time and
 * compares the value with where the motion should be. Setting the time scale to zero separates
 * widgets that run on real time from those that stop with the game. The press button test also
 * goes through the battle manager, because the end of a drag uses a skill.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "core/TimerManager.h"
#include "engine/core/Time.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"
#include "ui/Effect_Float.h"
#include "ui/UI_Enlarge.h"
#include "ui/UI_Movement.h"
#include "ui/UI_PressBtn.h"
#include "ui/UI_Punch.h"
#include "ui/UI_Punch1.h"
#include "ui/UI_Rotate.h"
#include "ui/UI_Shake.h"

namespace tween_widgets_test {

namespace {

// Euler angles are read as 0 to 360, so a small negative turn appears near 360. Folding maps 350
// to -10, which lets the tests compare around zero.
float Z(engine::GameObject* go) {
    float z = go->transform()->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

class UI_Shake : public uitest::UiTest {};

TEST_F(UI_Shake, ChainTakesNineDurationsEveryTwoSeconds) {
    auto* go = Box("chest", canvas(), {0, 0}, {100, 100});
    go->AddComponent<::UI_Shake>();
    Frames(1);
    // Nine durations in 1.8 s are 0.2 s each, so this falls in the middle of the first rotation.
    Seconds(0.1);
    EXPECT_GT(std::abs(Z(go)), 0.5f);  // moving
    Seconds(1.75);                     // 1.85 s: the chain (1.8 s) is over
    EXPECT_NEAR(Z(go), 0, 0.01f);
    Seconds(0.2);  // 2.05 s: the next chain runs
    EXPECT_GT(std::abs(Z(go)), 0.5f);
}

TEST_F(UI_Shake, DisablingOneKillsOthersFirstRotation) {
    auto* a = Box("a", canvas(), {0, 0}, {100, 100});
    auto* b = Box("b", canvas(), {0, 0}, {100, 100});
    auto* shakeA = a->AddComponent<::UI_Shake>();
    b->AddComponent<::UI_Shake>();
    Frames(1);
    Seconds(0.05);  // both in their first rotation
    // Disabling a returns it to zero, and it also stops b, which freezes at its present angle.
    shakeA->enabled(false);
    EXPECT_NEAR(Z(a), 0, 0.01f);
    float held = Z(b);
    // Reaches about 1.05 s, where b's 1.8 s chain would still be moving and the next one is not
    // yet due, so a still angle means it was stopped.
    Seconds(1.0);
    EXPECT_NEAR(Z(b), held, 0.01f);  // b's chain died with its first rotation
    EXPECT_NEAR(Z(a), 0, 0.01f);
}

class UI_Rotate : public uitest::UiTest {};

TEST_F(UI_Rotate, TurnsOnGameTimeOnly) {
    auto* go = Box("ring", canvas(), {0, 0}, {100, 100});
    go->AddComponent<::UI_Rotate>();
    Frames(1);
    float before = Z(go);
    // Six frames make 0.1 s, and -15 degrees in that time is a turn of 150 degrees per second.
    Frames(6, 0.1 / 6);
    EXPECT_NEAR(Z(go) - before, -15, 0.5f);
    engine::Time::timeScale(0);
    float paused = Z(go);
    Frames(6, 0.1);
    EXPECT_NEAR(Z(go), paused, 0.001f);
}

class UI_Enlarge : public uitest::UiTest {};

TEST_F(UI_Enlarge, PulsesOnRealTime) {
    auto* go = Box("arrow", canvas(), {0, 0}, {100, 100});
    go->AddComponent<::UI_Enlarge>();
    // With game time stopped, only real time can drive the scale below.
    engine::Time::timeScale(0);
    Frames(1);
    Seconds(0.5);
    // One pulse takes a second: up to 1.2 in the first half and back to 1 in the second.
    EXPECT_NEAR(go->transform()->localScale().x, 1.2f, 0.02f);
    Seconds(0.5);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.02f);
}

// A soldier that counts the skills it is told to use.
class SkillUser : public BaseSoldier {
public:
    void onUseSkill(engine::Vector3) override { ++used; }
    int used = 0;
};

class UI_PressBtn : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        TimerManager::ResetForTests();
    }
};

TEST_F(UI_PressBtn, TapDragAndInteractable) {
    auto* go = Box("skill", canvas(), {0, 0}, {100, 100});
    auto* btn = go->AddComponent<::UI_PressBtn>();
    // The drag's end fires the battle's pending skill.
    auto* user = engine::GameObject::Create("user")->AddComponent<SkillUser>();
    user->soldierType = SoldierType::A1;
    BattleManager::Instance()->pcTotalSoldiers.Add(user);
    // The end of a drag uses the skill of the soldier type set here, so it must match the type of
    // the soldier added above.
    BattleManager::Instance()->curSkillSoldierType = SoldierType::A1;
    int calls = 0;
    const int& skills = user->used;
    // Function objects cannot be compared, so the listener is held by a shared pointer. Adding the
    // same pointer twice registers it once, and the click below counts 1, not 2.
    auto action = std::make_shared<const std::function<void()>>([&] { ++calls; });
    btn->AddClickListener(action);
    btn->AddClickListener(action);
    Frames(1);
    Click(go);
    EXPECT_EQ(calls, 1);
    Seconds(0.2);
    EXPECT_NEAR(go->transform()->localScale().x, 1.2f, 0.001f);  // stays popped

    engine::PointerEventData data(nullptr);
    btn->OnBeginDrag(data);
    // A finished drag runs the click action as well, then uses the skill; afterwards the button
    // shrinks back to its normal size.
    btn->OnEndDrag(data);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(skills, 1);
    Seconds(0.2);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.001f);

    // Blocks both ways in, the click and the drag, so neither count changes.
    btn->interactable = false;
    Click(go);
    btn->OnBeginDrag(data);
    btn->OnEndDrag(data);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(skills, 1);
}

}  // namespace

namespace {

class UI_Movement : public uitest::UiTest {};

TEST_F(UI_Movement, RestartsOnRealTimeAndPunchReturns) {
    engine::Time::timeScale(0);
    auto* a = Box("a", canvas(), {10, 0}, {50, 50});
    auto* move = a->AddComponent<::UI_Movement>();
    move->offset = {0, 40};
    // The offset was set after the component was added, so switching it off and on restarts the
    // motion with the new value.
    move->enabled(false);
    move->enabled(true);
    auto* b = Box("b", canvas(), {10, 0}, {50, 50});
    auto* punch = b->AddComponent<::UI_Punch>();
    punch->offset = {0, 40};
    punch->enabled(false);
    punch->enabled(true);
    Seconds(0.75);  // half into the second loop
    auto ay = a->transformAs<engine::RectTransform>()->anchoredPosition().y;
    auto by = b->transformAs<engine::RectTransform>()->anchoredPosition().y;
    EXPECT_GT(ay, 5);
    EXPECT_LT(ay, 35);  // jumped back and moving up again
    EXPECT_GT(by, 5);   // on its way back down
    // Below the peak of 40, which this widget reached after 0.5 s; unlike the other it moves back
    // instead of jumping.
    EXPECT_LT(by, 39.9f);
    move->enabled(false);
    // Disabling leaves the box where it was, not at its start.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(a->transformAs<engine::RectTransform>()->anchoredPosition().y, ay);
}

class UI_Punch1 : public uitest::UiTest {};

TEST_F(UI_Punch1, StartsAtHundredAndStopsWhenPaused) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("p", canvas());
    auto* p = go->AddComponent<::UI_Punch1>();
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 100);
    // A tween with the default offset already runs from AddComponent. It is ended first, so that
    // the second Awake starts from 100 with the test's offset and nothing else moves the object.
    p->tween->Kill();
    p->offset = {0, 20};
    p->Awake();
    Seconds(0.25);
    // Half of the 20 units after 0.25 s, so the full way takes 0.5 s.
    EXPECT_NEAR(go->transform()->localPosition().y, 110, 0.6f);  // linear
    engine::Time::timeScale(0);
    float y = go->transform()->localPosition().y;
    Seconds(0.3);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, y);
}

class Effect_Float : public uitest::UiTest {};

TEST_F(Effect_Float, TurnsAtTheHeightLimits) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("f", canvas());
    auto* f = go->AddComponent<::Effect_Float>();
    f->speed = 10;
    Frames(1);
    Seconds(0.3);  // 3 units up: past the limit of 2
    // Direction 2 is down and 1 is up.
    EXPECT_EQ(f->moveDir, 2);
    Seconds(0.5);
    EXPECT_EQ(f->moveDir, 1);
    // At speed 10, 0.8 s covers 8 units: about 2 up, 4 down and 2 up again. Each turn comes
    // slightly past its limit, so the object ends a little below its start.
    float dy = go->transform()->localPosition().y - f->initY;
    EXPECT_NEAR(dy, -0.5f, 0.3f);  // turned below -2 and rising again
}

}  // namespace

}  // namespace tween_widgets_test
