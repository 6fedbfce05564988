/*
 * Drives a transform through the shortcut functions for moving, scaling, rotating, punching and
 * shaking, and reads the result back between frames. The fixture makes a fresh object for each
 * test, and its tweens are later found again by that transform, which DOKill relies on. Angles go
 * through Signed, because a rotation reads back in another range than the one it was set in. The
 * last tests end tweens by DOKill and by destroying the object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "support/EngineFixture.h"

namespace shortcut_extensions_test {

using namespace engine;

namespace {

class ShortcutExtensions : public testsupport::EngineTest {
protected:
    // The base fixture is set up first, so the engine is ready before the object is created.
    void SetUp() override {
        EngineTest::SetUp();
        tf = GameObject::Create("box")->transform();
    }
    void Run(double seconds) { Seconds(seconds, 0.1); }
    // Degrees in (-180, 180].
    static float Signed(float deg) {
        // fmod keeps the sign and leaves a value between -360 and 360, so one correction is
        // enough: 350 becomes -10 and -350 becomes 10.
        float d = std::fmod(deg, 360.0f);
        if (d > 180) d -= 360;
        if (d <= -180) d += 360;
        return d;
    }
    Transform* tf = nullptr;
};

TEST_F(ShortcutExtensions, MovesInWorldOrLocalSpaceAndScales) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->position({100, 0, 0});
    tf->SetParent(parent, false);
    DOMove(tf, Vector3(110, 10, 0), 1)->SetEase(Ease::Linear);
    DOScale(tf, 3, 1)->SetEase(Ease::Linear);
    Run(0.5);
    // The box starts at its parent, world x 100, so half way to 110 is 105. At the end, world
    // (110, 10, 0) reads as (10, 10, 0) in local space.
    EXPECT_TRUE(Approximately(tf->position(), Vector3(105, 5, 0)));
    EXPECT_TRUE(Approximately(tf->localScale(), Vector3(2, 2, 2)));
    Run(0.6);
    EXPECT_TRUE(Approximately(tf->localPosition(), Vector3(10, 10, 0)));

    // The single-axis move starts from y 10, so half way to 18 is 14, with x left at 10.
    DOLocalMoveY(tf, 18, 1)->SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_TRUE(Approximately(tf->localPosition(), Vector3(10, 14, 0)));
}

TEST_F(ShortcutExtensions, FastRotationTakesTheShortWayRound) {
    tf->localEulerAngles({0, 0, -10});  // reads back as 350
    DOLocalRotate(tf, Vector3(0, 0, 10), 1)->SetEase(Ease::Linear);
    Run(0.5);
    // The short way from -10 to 10 passes through 0. Turning from 350 down to 10 would be at 180
    // here.
    EXPECT_NEAR(Signed(tf->localEulerAngles().z), 0, 1e-3);
    Run(0.6);
    EXPECT_NEAR(Signed(tf->localEulerAngles().z), 10, 1e-3);
}

TEST_F(ShortcutExtensions, RelativeFullTurnsAddOnEachIncrementalLoop) {
    // The endless-rotation preset: by (0, 0, -360) a loop, each loop from where the last ended.
    auto spin = DOLocalRotate(tf, Vector3(0, 0, -360), 1, RotateMode::FastBeyond360)
                    ->SetRelative()
                    ->SetEase(Ease::Linear)
                    ->SetLoops(3, LoopType::Incremental);
    Run(0.3);
    EXPECT_NEAR(Signed(tf->localEulerAngles().z), -108, 1e-2);  // a full turn is not the shortest way
    // 1.5 loops in all add up to -540 degrees, which is the same angle as 180.
    Run(1.2);
    EXPECT_NEAR(Signed(tf->localEulerAngles().z), 180, 1e-2);
    Run(1.6);
    EXPECT_FALSE(spin->IsActive());
    EXPECT_NEAR(Signed(tf->localEulerAngles().z), 0, 1e-2);
}

TEST_F(ShortcutExtensions, PunchSwingsPastTheStartAndSettlesThere) {
    tf->localPosition({5, 0, 0});
    DOPunchPosition(tf, Vector3(0, 20, 0), 1, 10, 1);
    float high = 0, low = 0;
    // Twelve frames run 0.2 s past the punch's duration, so the last check sees the settled
    // position.
    for (int i = 0; i < 12; ++i) {
        Run(0.1);
        high = std::max(high, tf->localPosition().y);
        low = std::min(low, tf->localPosition().y);
        EXPECT_FLOAT_EQ(tf->localPosition().x, 5);
    }
    EXPECT_GT(high, 10);
    EXPECT_LE(high, 20 + 1e-3);
    // Going below the start shows a real swing, not just a push out and back.
    EXPECT_LT(low, -1);
    EXPECT_TRUE(Approximately(tf->localPosition(), Vector3(5, 0, 0)));
}

TEST_F(ShortcutExtensions, ShakeStaysWithinItsStrengthOnEachAxisAndEndsAtTheStart) {
    // A fixed seed makes the random shake the same on each run.
    Random::InitState(7);
    tf->localEulerAngles({0, 0, 30});
    DOShakeRotation(tf, 1, Vector3(0, 0, 60), 10, 90, true);
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        Seconds(0.05, 0.05);
        Vector3 e = tf->localEulerAngles();
        EXPECT_NEAR(Signed(e.x), 0, 1e-3);
        EXPECT_NEAR(Signed(e.y), 0, 1e-3);
        // The difference is wrapped as well, since 30 minus up to 60 goes below zero and may read
        // back as nearly 360.
        EXPECT_LE(std::fabs(Signed(e.z - 30)), 60 + 1e-3);
        // Without this a shake that stood still would pass the limits above.
        moved |= std::fabs(Signed(e.z - 30)) > 5;
    }
    EXPECT_TRUE(moved);
    Run(0.1);
    EXPECT_NEAR(Signed(tf->localEulerAngles().z), 30, 1e-3);
}

TEST_F(ShortcutExtensions, DOKillStopsOrCompletesATargetsTweens) {
    DOScale(tf, 2, 1)->SetEase(Ease::Linear);
    DOLocalMoveX(tf, 10, 1)->SetEase(Ease::Linear);
    Run(0.5);
    // With true both tweens jump to their end values before they are killed; without it, as below,
    // the scale stays where it was.
    EXPECT_EQ(DOKill(tf, true), 2);
    EXPECT_TRUE(Approximately(tf->localScale(), Vector3(2, 2, 2)));
    EXPECT_FLOAT_EQ(tf->localPosition().x, 10);

    DOScale(tf, 4, 1);
    Run(0.1);
    Vector3 at = tf->localScale();
    EXPECT_EQ(DOKill(tf), 1);
    Run(0.5);
    EXPECT_EQ(tf->localScale(), at);
    EXPECT_FALSE(DOTween::IsTweening(tf));
}

TEST_F(ShortcutExtensions, DestroyingTheObjectEndsItsTweens) {
    // An endless loop would not finish by itself, so an active count of 0 can be put down to the
    // destroyed object.
    DOScale(tf, 2, 1)->SetLoops(-1, LoopType::Yoyo);
    Run(0.2);
    Object::Destroy(tf->gameObject());
    Run(0.2);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

}  // namespace

}  // namespace shortcut_extensions_test
