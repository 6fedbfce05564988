/*
 * Pins the shape of each ease through EaseManager::Evaluate and the key handling of
 * AnimationCurve. The table test samples an ease at its start, middle and end, while the elastic,
 * back and flash eases get tests of their own because they swing, overshoot or return to the
 * start. The curve tests cover interpolation between keys, values outside the keys, key order and
 * infinite tangents. No engine fixture is needed, as these are plain calls without frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace ease_test {

using namespace engine;

namespace {

// One row of the table: the ease, the label shown when a check fails, and the value expected at
// half time.
struct EaseCase {
    Ease ease;
    const char* name;
    float mid;  ///< the share at half time
};

// Every ease starts at 0 and ends at 1; the midpoints pin the curve's shape.
const EaseCase kEases[] = {
    {Ease::Unset, "Unset (OutQuad)", 0.75f},
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 1 - std::cos(3.14159265f / 4)},
    {Ease::OutSine, "OutSine", std::sin(3.14159265f / 4)},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 1 - std::sqrt(0.75f)},
    {Ease::OutCirc, "OutCirc", std::sqrt(0.75f)},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", 0.125f * (2.70158f * 0.5f - 1.70158f) * 2},
    {Ease::OutBack, "OutBack", 1 + 0.25f * (2.70158f * -0.5f + 1.70158f)},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InBounce, "InBounce", 1 - 0.765625f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(EaseManager, EveryEaseRunsFromZeroToOne) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        // The duration is 2 rather than 1, so an ease that forgot to divide the time by the
        // duration would fail here.
        EXPECT_NEAR(EaseManager::Evaluate(c.ease, 0, 2), 0, 1e-5);
        EXPECT_NEAR(EaseManager::Evaluate(c.ease, 2, 2), 1, 1e-5);
        // A midpoint may lie outside 0..1: InBack gives 0.25 * (1.35079 - 1.70158), about -0.088,
        // and OutBack mirrors it at about 1.088.
        EXPECT_NEAR(EaseManager::Evaluate(c.ease, 1, 2), c.mid, 1e-4);
    }
}

TEST(EaseManager, ElasticEasesAreZeroAndOneAtTheEndsAndSwingBetween) {
    for (Ease e : {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}) {
        // A duration of 0.5 checks that the swing scales with the duration and still lands on both
        // ends.
        EXPECT_FLOAT_EQ(EaseManager::Evaluate(e, 0, 0.5f), 0);
        EXPECT_FLOAT_EQ(EaseManager::Evaluate(e, 0.5f, 0.5f), 1);
    }
    float peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, EaseManager::Evaluate(Ease::OutElastic, i / 100.0f, 1));
    EXPECT_GT(peak, 1.1f);  // the bounce past the end
}

TEST(EaseManager, BackEasesOvershootByTheirOvershoot) {
    // Each extreme starts at the opposite end of the range, so the sampling has to move it. The
    // 101 samples may miss the true extreme slightly, hence the tolerance of 0.005.
    float low = 1, high = 0;
    for (int i = 0; i <= 100; ++i) {
        low = std::min(low, EaseManager::Evaluate(Ease::InBack, i / 100.0f, 1));
        high = std::max(high, EaseManager::Evaluate(Ease::OutBack, i / 100.0f, 1));
    }
    EXPECT_NEAR(low, -0.1f, 0.005f);  // the standard overshoot pulls back by about 10 %
    EXPECT_NEAR(high, 1.1f, 0.005f);
    // The fourth argument replaces the standard overshoot. With 0 the ease is a plain OutCubic: 1
    // - 0.5^3 = 0.875.
    EXPECT_FLOAT_EQ(EaseManager::Evaluate(Ease::OutBack, 0.5f, 1, 0), 0.875f);  // no overshoot: a cubic
}

TEST(EaseManager, FlashEndsOnTheEndForAnOddCountAndOnTheStartForAnEvenOne) {
    // Here the fourth argument is the number of flashes. Each flash goes one way, up or down, so
    // three end at 1 and two end back at 0.
    EXPECT_FLOAT_EQ(EaseManager::Evaluate(Ease::Flash, 1, 1, 3), 1);
    EXPECT_FLOAT_EQ(EaseManager::Evaluate(Ease::Flash, 1, 1, 2), 0);
    EXPECT_FLOAT_EQ(EaseManager::Evaluate(Ease::Flash, 0.5f, 1, 2), 1);  // the first flash peaks half way
    EXPECT_FLOAT_EQ(EaseManager::Evaluate(Ease::InFlash, 1, 1, 1), 1);
}

TEST(EaseManager, ZeroDurationIsAlreadyAtTheEnd) {
    // Dividing the time by the duration would be 0 / 0 here; the expected answer is the end value.
    EXPECT_FLOAT_EQ(EaseManager::Evaluate(Ease::InQuad, 0, 0), 1);
}

TEST(AnimationCurve, EvaluatesBetweenKeysAndHoldsTheEndsOutside) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    // The line rises by 4 over 2 s, so time 1 gives 2. Before the first key and after the last one
    // the value is held, not extrapolated.
    EXPECT_FLOAT_EQ(line.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(5), 4);

    AnimationCurve s = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 0.5f);
    EXPECT_LT(s.Evaluate(0.1f), 0.1f);  // flat at the start
    EXPECT_GT(s.Evaluate(0.9f), 0.9f);  // and at the end

    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    // The keys are given in reverse on purpose: the curve has to sort them, as the index checks
    // below rely on that.
    AnimationCurve c{{1, 10}, {0, 0}};
    // AddKey returns the index of the new key, here 1 between the keys at 0 and 1, or -1 when that
    // time is taken. The refused key must not replace the value 7.
    EXPECT_EQ(c.AddKey(0.5f, 7), 1);
    EXPECT_EQ(c.AddKey(0.5f, 8), -1);  // one key a time
    ASSERT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c[0].time, 0);
    EXPECT_FLOAT_EQ(c[2].value, 10);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 7);
    c.RemoveKey(1);
    // With the middle key gone, time 0.5 lies half way between the values 0 and 10 again.
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 5);
}

TEST(AnimationCurve, InfiniteTangentsHoldTheValueUntilTheNextKey) {
    float inf = std::numeric_limits<float>::infinity();
    // The infinities sit on the two tangents that face each other across the segment, which turns
    // it into a step: 1 is held up to the second key, and 3 applies from exactly that key's time.
    AnimationCurve step{{0, 1, 0, inf}, {1, 3, inf, 0}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 3);
}

}  // namespace

}  // namespace ease_test
