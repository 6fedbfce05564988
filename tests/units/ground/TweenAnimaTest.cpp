#include "units/ground/TweenAnima.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace tween_anima_test {

constexpr double kStep = 1.0 / 60;

class TweenAnima : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tween = engine::GameObject::Create("Unit")->AddComponent<::TweenAnima>();
    }
    float Scale() const { return tween->transform()->localScale().x; }
    // The scale after each of `n` frames.
    std::vector<float> Run(int n) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            Frames(1, kStep);
            out.push_back(Scale());
        }
        return out;
    }

    ::TweenAnima* tween = nullptr;
};

TEST_F(TweenAnima, PopsInOnRealTimeWhileTheGameClockStands) {
    engine::Time::timeScale(0);
    tween->DoAnima(0.01f, {1.7f, 1}, {0.1f, 0.1f});
    EXPECT_FLOAT_EQ(Scale(), 0.01f);  // at once
    const std::vector<float> scales = Run(16);
    // Linear growth on real time through the first step.
    for (int i = 0; i < 5; ++i) {
        const float expected = 0.01f + static_cast<float>((i + 1) * kStep / 0.1) * 1.69f;
        EXPECT_NEAR(scales[i], expected, 1e-3) << i;
    }
    // The frame the first step runs out holds the last value; the second step starts there.
    Run(12);
    EXPECT_EQ(tween->index, -1);
    EXPECT_FALSE(tween->inAnima);
    EXPECT_FLOAT_EQ(Scale(), 1);
    float peak = 0;
    for (float s : scales) peak = std::max(peak, s);
    EXPECT_GT(peak, 1.6f);
    EXPECT_LE(peak, 1.7f);
    EXPECT_TRUE(engine::Approximately(tween->transform()->localScale(), engine::Vector3::one()));
    engine::Time::timeScale(1);
}

TEST_F(TweenAnima, StepsStartInTheFrameTheLastEndedSoTheRunLastsLonger) {
    tween->DoAnima(0.01f, {1.7f, 1}, {0.1f, 0.1f});
    int frames = 0, held = 0;
    float last = Scale();
    while (tween->inAnima && frames < 100) {
        Frames(1, kStep);
        ++frames;
        if (tween->inAnima && Scale() == last) ++held;
        last = Scale();
    }
    // Frames 1-6 run the first step (6/60 s is still short of the float 0.1), frame 7 starts
    // the second, 8-13 run it, frame 14 steps past it and frame 15 ends the run: 14 frames of
    // steps plus one, not the 12 that 0.2 s would take.
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(held, 2);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(TweenAnima, UnequalListsLogAndLeaveTheScaleEmptyListsEndAtTheStart) {
    tween->transform()->localScale(engine::Vector3::one() * 2);
    engine::Debug::ClearCapture();
    tween->DoAnima(1, {2, 3}, {0.1f});
    EXPECT_TRUE(engine::Debug::CaptureContains("动画参数数量不匹配"));
    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_FALSE(tween->inAnima);

    tween->DoAnima(0.5f, {}, {});
    Frames(2, kStep);
    EXPECT_FALSE(tween->inAnima);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

}  // namespace tween_anima_test
