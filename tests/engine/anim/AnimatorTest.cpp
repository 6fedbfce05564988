// The animator on the authored soldier controller and on small ones made here: triggers taken by
// their transitions or left waiting, states running into their next one, Play and CrossFade at a
// time, and its speed and the time scale each shortening a state.
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace animator_test {

namespace {

using namespace engine;

class Animator : public testsupport::EngineTest {
protected:
    engine::Animator* Soldier() {
        auto controller = Resources::Load<AnimatorController>("Animators/Soldier");
        EXPECT_NE(controller, nullptr);
        auto* a = GameObject::Create("model")->AddComponent<engine::Animator>();
        a->runtimeAnimatorController(controller);
        return a;
    }
    // Seconds of frames of 0.05 s until the state is no longer `state`.
    double TimeIn(engine::Animator* a, const std::string& state) {
        double t = 0;
        while (a->GetCurrentAnimatorStateInfo(0).IsName(state) && t < 10) {
            Frames(1, 0.05);
            t += 0.05;
        }
        return t;
    }
};

TEST_F(Animator, TriggersTakeTheirTransitionsAndOneThatCannotStaysSet) {
    auto* a = Soldier();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    a->SetTrigger("any2run");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // taken after Update
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_FALSE(a->IsTriggerSet("any2run"));
    a->SetTrigger("any2run");  // Run does not lead to itself: the trigger lingers
    Frames(5);
    EXPECT_TRUE(a->IsTriggerSet("any2run"));
    a->SetTrigger("any2attack");
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    Frames(1);  // the lingering trigger takes the unit out of its attack
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    a->SetTrigger("any2attack");
    a->SetTrigger("any2attack");  // setting twice is one trigger
    Frames(1);
    a->SetTrigger("any2attack");  // an attack leads to itself: it starts again
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f / 60, 1e-4);
    a->SetTrigger("any2win");
    a->ResetTrigger("any2win");
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    Debug::ClearCapture();
    a->SetTrigger("any2fly");
    EXPECT_TRUE(Debug::CaptureContains("Parameter 'any2fly' does not exist.", LogType::Warning));
}

TEST_F(Animator, ALingeringTriggerIsTakenOnceAnotherStatePlays) {
    auto* a = Soldier();
    a->SetTrigger("any2idle");  // Idle does not lead to itself
    Frames(3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    ASSERT_TRUE(a->IsTriggerSet("any2idle"));
    a->Play("Run");  // no trigger changes, yet the trigger now has somewhere to go
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(a->IsTriggerSet("any2idle"));
}

TEST_F(Animator, AStateGoesOnToItsNextAfterItsLengthAndLoopsCount) {
    auto* a = Soldier();
    a->Play("Attack", 0, 0);
    Seconds(0.9, 0.05);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Attack"));
    EXPECT_NEAR(info.normalizedTime, 0.9f, 1e-4);
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_FALSE(info.loop);
    Seconds(0.2, 0.05);
    info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));  // the time left over carried into it
    EXPECT_NEAR(info.normalizedTime, 0.1f, 1e-4);
    Seconds(2, 0.05);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.1f, 1e-3);  // looped twice more
    a->Play("Die", 0, 0);
    Seconds(3, 0.05);  // no next state: it holds its end
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Die"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2, 1e-3);
}

TEST_F(Animator, ItsSpeedAndTheTimeScaleEachHalveAState) {
    struct Case {
        float speed, timeScale;
        double seconds;
    };
    const Case cases[] = {{1, 1, 1.0}, {2, 1, 0.5}, {1, 2, 0.5}, {2, 2, 0.25}, {0, 1, 10}};
    for (const Case& c : cases) {
        Time::timeScale(c.timeScale);
        auto* a = Soldier();
        a->speed(c.speed);
        a->Play("Attack", 0, 0);
        EXPECT_NEAR(TimeIn(a, "Attack"), c.seconds, 0.051) << c.speed << " x" << c.timeScale;
        Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(Animator, CrossFadeStartsAStateAtAGivenTimeAtOnceOrOverATransition) {
    auto* a = Soldier();
    a->CrossFade("Die", 0, 0, 0.5f);  // at once, halfway through
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Die"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 1.5f);
    std::vector<AnimatorClipInfo> clips = a->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip.name, "Die");
    EXPECT_FLOAT_EQ(clips[0].clip.length, 1.5f);

    a->Play("Idle", 0, 0);
    a->CrossFade("Run", 0.5f, 0, 0);  // over half of Idle's second
    EXPECT_TRUE(a->IsInTransition(0));
    Seconds(0.25, 0.05);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    clips = a->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1].clip.name, "Run");
    EXPECT_NEAR(clips[1].weight, 0.5f, 1e-3);
    a->SetTrigger("any2attack");  // waits for the blend to end
    Seconds(0.25, 0.05);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->IsTriggerSet("any2attack"));
    Frames(1, 0.05);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Attack"));

    // The bomb's fuse follows its countdown frame by frame.
    for (float t : {0.1f, 0.4f, 0.8f}) {
        a->CrossFade("Die", 0, 0, t);
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    }
    Debug::ClearCapture();
    a->Play("Nowhere");
    a->CrossFade("Idle", 0, 1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Die"));
    EXPECT_EQ(Debug::CaptureCount(LogType::Warning), 2u);
}

TEST_F(Animator, ADeactivatedObjectStartsOverAtTheDefaultStateAndDisablingHoldsIt) {
    auto* a = Soldier();
    a->SetTrigger("any2run");
    Frames(1);
    a->SetTrigger("any2win");
    a->enabled(false);
    Frames(3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_TRUE(a->IsTriggerSet("any2win"));
    a->enabled(true);
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(a->IsTriggerSet("any2win"));
    a->applyRootMotion(true);
    a->speed(1.5f);
    auto* copy = engine::Instantiate(a);
    EXPECT_EQ(copy->runtimeAnimatorController(), a->runtimeAnimatorController());
    EXPECT_FLOAT_EQ(copy->speed(), 1.5f);
    EXPECT_TRUE(copy->applyRootMotion());
    EXPECT_TRUE(copy->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(Animator, WithoutAControllerItAnswersNothing) {
    auto* a = GameObject::Create("model")->AddComponent<engine::Animator>();
    a->SetTrigger("any2run");
    Frames(2);
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(a->GetCurrentAnimatorClipInfo(0).empty());
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"A", "", 1, 1, false, "B"}, {"B", "", 1, 1, true, ""}};
    c->defaultState = "B";
    a->runtimeAnimatorController(c);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_FALSE(a->IsTriggerSet("any2run"));
}

}  // namespace

}  // namespace animator_test
