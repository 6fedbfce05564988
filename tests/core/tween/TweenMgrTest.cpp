/*
 * Steps a manual clock through the tween presets and checks scale, rotation, text or alpha at
 * chosen moments, along with callbacks and whether a target still counts as playing. Each test
 * builds its own TweenScene, which supplies a fresh runtime, one object and the shared manager.
 * Sample times sit on or just past a turning point, so changing a preset's duration means changing
 * these times too. Tests that set the time scale to 0 separate real time from game time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/TimerManager.h"
#include "core/TweenMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/SdkMgr.h"
#include "support/RecordingPlatform.h"

namespace tween_mgr_test {

namespace {

using Fennick::TweenMgr;

// A fresh runtime on the manual clock with one UI object to animate.
struct TweenScene {
    // The members are initialised before this body runs, so the runtime already exists when the
    // object is created.
    TweenScene() {
        TimerManager::ResetForTests();
        Fennick::SdkMgr::ResetForTests();
        go = engine::GameObject::CreateWith<engine::RectTransform>("Panel");
        tf = go->transform();
    }
    // Members are destroyed after this body, so the timers are reset while the runtime is still
    // alive.
    ~TweenScene() { TimerManager::ResetForTests(); }
    // Advances in steps of 10 ms, so a value can be up to one step away from its exact moment; the
    // tolerances in the tests leave room for that.
    void Seconds(double s) { runtime->RunSeconds(s, 1.0 / 100.0); }
    // Folds angles above 180 into negative ones, so a swing to the other side of zero reads as -15
    // and not 345.
    float z() const {
        float a = tf->localEulerAngles().z;
        return a > 180 ? a - 360 : a;
    }

    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    engine::GameObject* go = nullptr;
    engine::Transform* tf = nullptr;
    TweenMgr& mgr = *TweenMgr::Instance();
};

}  // namespace

TEST(TweenMgr, PopOpenPassesNinetyAndHundredTenPercentOnRealTimeThenCallsBack) {
    TweenScene t;
    // A start scale other than 1 shows that the percentages apply to the object's own scale: 0.9 *
    // 2 = 1.8 and 1.1 * 2 = 2.2.
    t.tf->localScale(engine::Vector3(2, 2, 2));
    int calls = 0;
    engine::Time::timeScale(0);  // real time: a paused game still pops
    t.mgr.popOpenAni(
        t.tf, 1.0f, [&] { ++calls; }, t.go);
    // The object is at zero as soon as the call returns, before any frame has run, so it can't
    // flash at full size.
    EXPECT_EQ(t.tf->localScale(), engine::Vector3(0, 0, 0));
    t.Seconds(0.4);
    EXPECT_NEAR(t.tf->localScale().x, 1.8f, 0.03f);
    t.Seconds(0.2);
    EXPECT_NEAR(t.tf->localScale().x, 2.2f, 0.03f);
    EXPECT_EQ(calls, 0);
    t.Seconds(0.41);
    EXPECT_NEAR(t.tf->localScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t.mgr.isPlay(t.go));
}

TEST(TweenMgr, PopCloseShrinksToZeroOnRealTimeThenCallsBack) {
    TweenScene t;
    bool closed = false;
    engine::Time::timeScale(0);
    t.mgr.popCloseAni(
        t.tf, 0.5f, [&] { closed = true; }, t.go);
    t.Seconds(0.52);
    EXPECT_TRUE(closed);
    EXPECT_EQ(t.tf->localScale(), engine::Vector3(0, 0, 0));
}

// Each preset runs for about five seconds to show that it doesn't end by itself. After the kill,
// scale and rotation must stay where they were for another second, and no tween may remain active
// in the engine.
TEST(TweenMgr, KillEndsEveryEndlessPreset) {
    using Start = std::function<void(TweenScene&)>;
    const std::pair<const char*, Start> cases[] = {
        {"shake", [](TweenScene& t) { t.mgr.shake(t.tf, t.go, nullptr); }},
        {"breatheAni", [](TweenScene& t) { t.mgr.breatheAni(t.tf, 1.2f, 0.5f, t.go); }},
        {"loopRotate",
         [](TweenScene& t) {
             // A loop count of -1 means endless; the LoopRotate test below passes 2 and sees it
             // end.
             t.mgr.loopRotate(t.tf, 1.0f, {0, 0, 90}, t.go, -1);
         }},
        {"playTextAni",
         [](TweenScene& t) { t.mgr.playTextAni(t.go->AddComponent<engine::Text>(), 0.6f, "...", t.go); }},
    };
    for (const auto& [name, start] : cases) {
        SCOPED_TRACE(name);
        TweenScene t;
        start(t);
        t.Seconds(5.03);
        EXPECT_TRUE(t.mgr.isPlay(t.go));
        t.mgr.kill(t.go);
        EXPECT_FALSE(t.mgr.isPlay(t.go));
        engine::Vector3 scale = t.tf->localScale();
        engine::Vector3 angles = t.tf->localEulerAngles();
        t.Seconds(1);
        EXPECT_EQ(t.tf->localScale(), scale);
        EXPECT_EQ(t.tf->localEulerAngles(), angles);
        EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
    }
}

// Starting at 10 degrees shows that the swing is relative: 10 + 25 = 35, then 10 - 25 = -15, then
// back to 10, with 0.07 s for each leg. Two such wobbles take 6 * 0.07 = 0.42 s.
TEST(TweenMgr, ShakeWobblesAboutTheStartRotationAndCallsBackEachCycle) {
    TweenScene t;
    t.tf->localEulerAngles(engine::Vector3(0, 0, 10));
    int calls = 0;
    t.mgr.shake(t.tf, t.go, [&] { ++calls; });
    t.Seconds(0.07);
    EXPECT_NEAR(t.z(), 35, 0.5f);
    t.Seconds(0.07);
    EXPECT_NEAR(t.z(), -15, 0.5f);
    t.Seconds(0.07);
    EXPECT_NEAR(t.z(), 10, 0.5f);
    t.Seconds(0.22);  // both wobbles done (0.42 s)
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(t.z(), 10, 0.01f);
    // The clock now stands at 0.43 + 1.42 = 1.85 s, which covers the pause and the next pair of
    // wobbles.
    t.Seconds(1.42);  // one more cycle
    EXPECT_EQ(calls, 2);
}

TEST(TweenMgr, AdButtonWobbleStacksWithoutAutoRestAndRestartsWithIt) {
    TweenScene t;
    t.mgr.playAdBtnAni(t.tf, false);
    t.Seconds(0.05);
    t.mgr.playAdBtnAni(t.tf, false);
    // Without auto-rest a second call leaves the first tween running, so two now turn the same
    // transform.
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 2);
    EXPECT_TRUE(t.mgr.isPlay(t.tf));

    t.Seconds(0.03);
    // The rotation must be off zero here, or the check for the reset below would prove nothing.
    ASSERT_NE(t.z(), 0.0f);
    t.mgr.playAdBtnAni(t.tf, true);
    // With auto-rest both earlier tweens are gone, the rotation is back at 0 and only the new
    // wobble runs.
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 1);
    EXPECT_NEAR(t.z(), 0, 1e-4f);
    t.Seconds(0.07);
    EXPECT_NEAR(t.z(), 25, 0.5f);  // the new wobble starts from the reset rotation
}

// The peak is an absolute scale, not a factor: from 0.5 it reaches 1.5, not 0.75. Each direction
// takes 0.2 s.
TEST(TweenMgr, HeartbeatReturnsToTheScaleAtTheCallOnce) {
    TweenScene t;
    t.tf->localScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    t.mgr.heartAni(t.tf, 1.5f, 0.2f, t.go);
    t.Seconds(0.2);
    EXPECT_NEAR(t.tf->localScale().x, 1.5f, 0.01f);
    t.Seconds(0.21);
    EXPECT_EQ(t.tf->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(t.mgr.isPlay(t.go));
}

// Each leg takes the full 0.5 s, so the scale is at 1.2, 1.0 and 1.2 after 0.5, 1.0 and 1.5 s.
TEST(TweenMgr, BreathingGoesToTheTargetAndBackForever) {
    TweenScene t;
    t.mgr.breatheAni(t.tf, 1.2f, 0.5f, t.go);
    t.Seconds(0.5);
    EXPECT_NEAR(t.tf->localScale().x, 1.2f, 0.01f);
    t.Seconds(0.5);
    EXPECT_NEAR(t.tf->localScale().x, 1.0f, 0.01f);
    t.Seconds(0.5);
    EXPECT_NEAR(t.tf->localScale().x, 1.2f, 0.01f);
    EXPECT_TRUE(t.mgr.isPlay(t.go));
}

// Each loop adds 100 degrees to where the last one ended: 10 + 50 = 60 halfway through the first,
// and 10 + 2 * 100 = 210 at the end, which z() reports as -150.
TEST(TweenMgr, LoopRotateAddsEachLoopOnToTheLast) {
    TweenScene t;
    t.tf->localEulerAngles(engine::Vector3(0, 0, 10));
    t.mgr.loopRotate(t.tf, 1.0f, {0, 0, 100}, t.go, 2);
    t.Seconds(0.5);
    EXPECT_NEAR(t.z(), 60, 0.5f);  // linear
    t.Seconds(1.55);
    EXPECT_NEAR(t.z(), -150, 0.5f);  // 210 degrees
    EXPECT_FALSE(t.mgr.isPlay(t.go));
}

// Three characters in 0.3 s make 0.1 s each, and the first already shows at 0.05 s. The samples
// fall at 0.05, 0.295 and 0.355 s, the last one 0.055 s into the second loop.
TEST(TweenMgr, TextTypesAndRestarts) {
    TweenScene t;
    auto* label = t.go->AddComponent<engine::Text>();
    t.mgr.playTextAni(label, 0.3f, "...", t.go);
    t.Seconds(0.05);
    EXPECT_EQ(label->text(), ".");
    t.Seconds(0.245);
    EXPECT_EQ(label->text(), "...");
    t.Seconds(0.06);  // the next loop types it again from the start
    EXPECT_EQ(label->text(), ".");
    EXPECT_TRUE(t.mgr.isPlay(t.go));
}

TEST(TweenMgr, PausedTweenStillCountsAsPlaying) {
    TweenScene t;
    t.mgr.breatheAni(t.tf, 1.2f, 0.5f, t.go);
    engine::DOTween::Pause(t.go);
    // isPlay tells whether a tween exists for the target, not whether it is moving.
    EXPECT_TRUE(t.mgr.isPlay(t.go));
    EXPECT_FALSE(t.mgr.isPlay(t.tf));  // bound to the target, not the transform
}

TEST(TweenMgr, FadeWaitsThenFadesOnRealTime) {
    TweenScene t;
    auto* group = t.go->AddComponent<engine::CanvasGroup>();
    engine::Time::timeScale(0);
    // The arguments are the end alpha, the wait and the fade time. The fade runs from 2.0 to 2.5
    // s, and the samples at 1.9, 2.25 and 2.55 s fall before, inside and after it.
    t.mgr.fadeAni(group, 0.0f, 2, 0.5f);
    t.Seconds(1.9);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    t.Seconds(0.35);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    t.Seconds(0.3);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(t.mgr.isPlay(group));
}

TEST(TweenMgr, PlatformShakeVibratesThreeTimesOneSecondApart) {
    TweenScene t;
    // A reference to the recorder's own list, so each later check sees the requests made since.
    const auto& requests = testsupport::RecordingPlatform::Install()->sharks;
    t.mgr.PlatformShakeAni(t.go);
    t.Seconds(0.02);
    // The first request goes out at once. The others follow at about 1 and 2 s, so the samples at
    // 0.99, 1.04 and 2.04 s see one, two and three.
    EXPECT_EQ(requests.size(), 1u);
    t.Seconds(0.97);
    EXPECT_EQ(requests.size(), 1u);
    t.Seconds(0.05);
    EXPECT_EQ(requests.size(), 2u);
    t.Seconds(1.0);
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_TRUE(t.mgr.isPlay(t.go));  // the rest after the last request
    t.Seconds(1.0);
    EXPECT_EQ(requests, (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_FALSE(t.mgr.isPlay(t.go));
}

// Three timers of equal length differ only in clock and target. While the time scale is 0 just the
// real-time one can fire, and the one whose target was destroyed stays silent.
TEST(TweenMgr, IntervalCallsOnceOnItsClockAndNotForADestroyedTarget) {
    TweenScene t;
    int gameCalls = 0, realCalls = 0, orphanCalls = 0;
    engine::GameObject* other = engine::GameObject::Create("Other");
    engine::Time::timeScale(0);
    t.mgr.interval([&] { ++gameCalls; }, 0.5f, false, t.go);
    t.mgr.interval([&] { ++realCalls; }, 0.5f, true, t.go);
    t.mgr.interval([&] { ++orphanCalls; }, 0.5f, true, other);
    EXPECT_FALSE(t.mgr.isPlay(t.go));  // a timer, not a tween
    engine::Object::Destroy(other);
    t.Seconds(0.6);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_EQ(orphanCalls, 0);
    // Game time starts moving only now, so the game timer still has its whole 0.5 s to run.
    engine::Time::timeScale(1);
    t.Seconds(0.6);
    EXPECT_EQ(gameCalls, 1);
    t.Seconds(1);
    // One real call and one game call; a further second adds none, so neither timer repeats.
    EXPECT_EQ(realCalls + gameCalls + orphanCalls, 2);
}

}  // namespace tween_mgr_test
