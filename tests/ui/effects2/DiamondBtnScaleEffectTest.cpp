/*
 * Steps a button's scale animation in frames of 1/40 s and checks its peaks, its resting scale and
 * its pauses. Button builds an object with a chosen animation type, and Peak runs frames while
 * recording the largest scales. Since a bounce is judged by its peak, the tests need not know the
 * exact frame on which it occurs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTestSupport.h"
#include "ui/DiamondBtnScaleEffect.h"

namespace diamond_btn_scale_effect_test {

namespace {

class DiamondBtnScaleEffect : public uitest::UiTest {
protected:
    static constexpr double kStep = 1.0 / 40;
    // Runs `seconds` of frames; the largest x and y scales seen.
    engine::Vector3 Peak(engine::Transform* t, double seconds) {
        // Starts below the scales tested here, so that a negative one such as the mirrored y of -1
        // can still register. z is not tracked and stays at -10.
        engine::Vector3 peak{-10, -10, -10};
        // Adding 0.5 rounds to the nearest frame count, so 0.4 s is 16 frames even if the division
        // lands just under 16.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
            Frames(1, kStep);
            peak.x = std::max(peak.x, t->localScale().x);
            peak.y = std::max(peak.y, t->localScale().y);
        }
        return peak;
    }
    engine::Transform* Button(int animType) {
        auto* go = Box("diamond", canvas(), {0, 0}, {80, 80});
        // The type must be set before the component wakes, so the object stays inactive until
        // then.
        go->SetActive(false);
        auto* fx = go->AddComponent<::DiamondBtnScaleEffect>();
        fx->AnimType = animType;
        go->SetActive(true);
        return go->transform();
    }
};

TEST_F(DiamondBtnScaleEffect, BouncesThenWaitsTheInterval) {
    engine::Transform* t = Button(0);
    engine::Vector3 first = Peak(t, 0.4);
    EXPECT_NEAR(first.x, 1.2f, 0.02f);
    EXPECT_NEAR(first.y, 1.1f, 0.02f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1);
    EXPECT_FLOAT_EQ(t->localScale().y, 1);
    EXPECT_FLOAT_EQ(t->localScale().z, 1);
    // Still during the rest of the 2 s wait, then the next bounce.
    EXPECT_FLOAT_EQ(Peak(t, 1.5).x, 1);
    // This window runs from 1.9 s to 2.35 s and so takes in the bounce that follows the 2 s wait.
    EXPECT_NEAR(Peak(t, 0.45).x, 1.2f, 0.02f);
}

TEST_F(DiamondBtnScaleEffect, MirroredBounceEndsUpsideDown) {
    engine::Transform* t = Button(1);
    engine::Vector3 peak = Peak(t, 0.5);
    EXPECT_NEAR(peak.x, 1.1f, 0.02f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1);
    EXPECT_FLOAT_EQ(t->localScale().y, -1);
    EXPECT_FLOAT_EQ(t->localScale().z, 1);
}

TEST_F(DiamondBtnScaleEffect, OtherTypesOnlyWaitAndPauseStopsTheBounce) {
    engine::Transform* still = Button(2);
    // 2.5 s is longer than the 2 s interval, so a bounce after the wait would show up too.
    EXPECT_FLOAT_EQ(Peak(still, 2.5).x, 1);

    engine::Transform* t = Button(0);
    engine::Time::timeScale(0);
    EXPECT_FLOAT_EQ(Peak(t, 1).x, 1);
    engine::Time::timeScale(1);
}

TEST_F(DiamondBtnScaleEffect, HidingStopsThePulseAndShowingRestartsIt) {
    engine::Transform* t = Button(0);
    Peak(t, 0.4);
    t->gameObject()->SetActive(false);
    Frames(68, kStep);  // to 2.1 s, where a running pulse would be mid-bounce
    EXPECT_FLOAT_EQ(t->localScale().x, 1);
    t->gameObject()->SetActive(true);
    EXPECT_NEAR(Peak(t, 0.4).x, 1.2f, 0.02f);
}

}  // namespace

}  // namespace diamond_btn_scale_effect_test
