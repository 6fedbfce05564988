/*
 * Checks the bounce that CustomExtension::ShowScaleEffect plays on a button: the scale over time,
 * the single callback at the end, and the effect on tweens already running. Each test builds a
 * ButtonScene, starts the effect and advances the runtime in steps of 1/60 s. The scale and the
 * callback count are then read between advances, so the length of each step matters to the
 * expected values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/CustomExtension.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace button_scale_effect_test {

namespace {

// A fresh runtime on the manual clock with one button (the suite keeps the class's name, so
// this is a plain helper rather than a fixture).
struct ButtonScene {
    // The member initialisers, runtime among them, run before this body, so the engine exists by
    // the time the object is created. The two raw pointers are not deleted by this struct.
    ButtonScene() {
        engine::Debug::ClearCapture();
        go = engine::GameObject::CreateWith<engine::RectTransform>("Btn");
        button = go->AddComponent<engine::Button>();
    }
    void Seconds(double s) { runtime->RunSeconds(s, 1.0 / 60.0); }
    engine::Vector3 scale() const { return go->transform()->localScale(); }

    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    engine::GameObject* go = nullptr;
    engine::Button* button = nullptr;
};

}  // namespace

TEST(CustomExtension, ButtonBounceCallsOnFinishOnceAfterThreeSteps) {
    ButtonScene t;
    int calls = 0;
    CustomExtension::ShowScaleEffect(t.button, [&] { ++calls; });
    EXPECT_EQ(calls, 0);  // never during the call
    t.Seconds(0.1);
    // The first step stretches to (1.1, 0.9) by 0.1 s and the second swaps the axes by 0.2 s. The
    // third goes back to 1, ending between 0.25 s and 0.35 s, where the callback count changes
    // from 0 to 1.
    EXPECT_NEAR(t.scale().x, 1.1f, 0.02f);
    EXPECT_NEAR(t.scale().y, 0.9f, 0.02f);
    t.Seconds(0.1);
    EXPECT_NEAR(t.scale().x, 0.9f, 0.02f);
    EXPECT_NEAR(t.scale().y, 1.1f, 0.02f);
    t.Seconds(0.05);
    EXPECT_EQ(calls, 0);
    t.Seconds(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.scale(), engine::Vector3(1, 1, 1));
    // A further second shows that the effect neither repeats nor calls back again.
    t.Seconds(1);
    EXPECT_EQ(calls, 1);
}

TEST(CustomExtension, ButtonBounceRunsOnScaledTimeAndWithoutCallback) {
    ButtonScene t;
    int calls = 0;
    // With the time scale at 0 a full second of frames makes no progress; the same bounce then
    // finishes within 0.35 s once the scale is 1 again.
    engine::Time::timeScale(0);
    CustomExtension::ShowScaleEffect(t.button, [&] { ++calls; });
    t.Seconds(1);
    EXPECT_EQ(calls, 0);
    engine::Time::timeScale(1);
    t.Seconds(0.35);
    EXPECT_EQ(calls, 1);

    CustomExtension::ShowScaleEffect(t.button);
    t.Seconds(0.35);
    EXPECT_EQ(t.scale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

TEST(CustomExtension, ButtonBounceStopsEarlierTweensWithoutCompletingThem) {
    ButtonScene t;
    bool moveCompleted = false;
    engine::DOLocalMove(t.go->transform(), engine::Vector3(100, 0, 0), 1.0f)->OnComplete([&] {
        moveCompleted = true;
    });
    // Halfway through the move the bounce takes over. The position must stay where it was, neither
    // jumping to 100 nor moving on, and OnComplete must not run.
    t.Seconds(0.5);
    float x = t.go->transform()->localPosition().x;
    ASSERT_GT(x, 0.0f);
    CustomExtension::ShowScaleEffect(t.button, [] {});
    t.Seconds(1);
    EXPECT_FALSE(moveCompleted);
    EXPECT_FLOAT_EQ(t.go->transform()->localPosition().x, x);
}

TEST(CustomExtension, ButtonBounceOfAMissingButtonIsLoggedAndSkipsOnFinish) {
    ButtonScene t;
    int calls = 0;
    engine::Ref<engine::Button> gone(t.button);
    engine::Object::Destroy(t.go);
    // Runs the frame in which the destruction takes effect; the Ref then tests false, which the
    // next line requires before the call is made.
    t.Seconds(0.02);
    ASSERT_FALSE(gone);
    CustomExtension::ShowScaleEffect(gone.get(), [&] { ++calls; });
    t.Seconds(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(engine::Debug::CaptureContains("ShowScaleEffect", engine::LogType::Exception));
}

}  // namespace button_scale_effect_test
