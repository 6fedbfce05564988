/*
 * Checks how tweens are found by id or by target, and how they are then paused, resumed, counted
 * and killed. Linear starts a tween that reads and writes the fixture's value, and Run steps the
 * engine in frames of 0.1 s. Pause and Kill return how many tweens they matched, so the tests
 * compare exact counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "support/EngineFixture.h"

namespace dotween_test {

using namespace engine;

namespace {

// Named after the class under test, so engine::DOTween is written out in full below.
class DOTween : public testsupport::EngineTest {
protected:
    void Run(double seconds) { Seconds(seconds, 0.1); }
    std::shared_ptr<Tweener> Linear(float end, float duration) {
        // The lambdas capture the fixture, so tweens made here share one value; the target test
        // can start three at once because it runs no frame.
        return engine::DOTween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            ->SetEase(Ease::Linear);
    }
    float value = 0;
};

TEST_F(DOTween, PausedTweensHoldAndStillCountAsTweening) {
    auto t = Linear(10, 1)->SetId("bar");
    Run(0.2);
    EXPECT_EQ(engine::DOTween::Pause("bar"), 1);
    Run(0.5);
    // 0.2 s of a 1 s tween towards 10 gives 2, and the 0.5 s spent paused adds nothing. The 0.3 s
    // after Play then bring it to 5.
    EXPECT_NEAR(value, 2, 1e-4);
    EXPECT_TRUE(engine::DOTween::IsTweening("bar"));
    EXPECT_FALSE(engine::DOTween::IsTweening("bar", true));
    EXPECT_EQ(engine::DOTween::TotalPlayingTweens(), 0);
    engine::DOTween::Play("bar");
    Run(0.3);
    EXPECT_NEAR(value, 5, 1e-4);
}

TEST_F(DOTween, IdsAreTextsOrNumbersAndNeverMatchEachOther) {
    float a = 0, b = 0, c = 0;
    engine::DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1)->SetId("Tween");
    engine::DOTween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1)->SetId(1);
    engine::DOTween::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1)->SetId("1");
    // The number 1 must leave the tween with the text "1" alive; it is the one still active at the
    // end.
    EXPECT_EQ(engine::DOTween::Kill(1), 1);
    EXPECT_FALSE(engine::DOTween::IsTweening(1));
    EXPECT_TRUE(engine::DOTween::IsTweening("1"));
    EXPECT_EQ(engine::DOTween::Kill(std::string("Tween")), 1);
    EXPECT_EQ(engine::DOTween::Kill(TweenId()), 0);  // no id matches nothing, not everything
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 1);
}

TEST_F(DOTween, KillByTargetFindsOnlyThatTargetsTweens) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Linear(1, 1)->SetTarget(a);
    Linear(1, 1)->SetTarget(a);
    Linear(1, 1)->SetTarget(b);
    EXPECT_TRUE(engine::DOTween::IsTweening(a));
    EXPECT_EQ(engine::DOTween::Kill(a), 2);
    EXPECT_FALSE(engine::DOTween::IsTweening(a));
    EXPECT_TRUE(engine::DOTween::IsTweening(b));
    EXPECT_EQ(engine::DOTween::KillAll(), 1);
}

}  // namespace

}  // namespace dotween_test
