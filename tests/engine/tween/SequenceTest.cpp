/*
 * Runs sequences frame by frame and checks where their nested tweens and callbacks fall on the
 * timeline. To makes a linear tween on a local float, and Note makes a callback that appends a
 * label and the current game time to log, so one comparison covers both order and timing. The
 * tests go on to loops, killing, completing, real time, destroyed targets and refused appends.
 * Frames last 0.1 s, so the expected times are multiples of that.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "support/EngineFixture.h"

namespace tween_sequence_test {

using namespace engine;

namespace {

// Named after the class under test; engine::Sequence stays reachable by its full name.
class Sequence : public testsupport::EngineTest {
protected:
    void Run(double seconds) { Seconds(seconds, 0.1); }
    std::shared_ptr<Tweener> To(float& v, float end, float duration) {
        // The tween keeps a reference to v, so the variable must outlive every frame in which the
        // tween still runs.
        return DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            ->SetEase(Ease::Linear);
    }
    // The label is captured by value, as the callback runs long after the argument is gone. The
    // time is read when the callback runs, not when it is made.
    TweenCallback Note(std::string what) {
        return [this, what] {
            // One decimal is enough for frames of 0.1 s and hides rounding in the summed time. A
            // longer text would be cut off by snprintf rather than overrun the buffer.
            char at[16];
            std::snprintf(at, sizeof at, "@%.1f", Time::time());
            log.push_back(what + at);
        };
    }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(Sequence, RunsItsCallbacksAndNestedTweensInTimelineOrder) {
    float v = 0;
    DOTween::Sequence()
        ->AppendCallback(Note("first"))
        ->Append(To(v, 1, 0.2f)->OnStart(Note("tween start"))->OnComplete(Note("tween done")))
        ->AppendCallback(Note("after tween"))
        ->AppendInterval(0.3f)
        ->AppendCallback(Note("after interval"))
        ->InsertCallback(0.1f, Note("inserted"))
        ->OnStart(Note("seq start"))
        ->OnComplete(Note("seq done"))
        ->OnKill(Note("seq kill"));
    EXPECT_TRUE(log.empty());
    Run(1);
    // The tween fills 0 to 0.2 and the interval reaches 0.5, where the sequence ends. The first
    // frame covers times 0 to 0.1, so the start, the callback at 0 and the inserted one at 0.1 all
    // carry @0.1, yet stay in timeline order.
    EXPECT_EQ(log, (Log{"seq start@0.1", "first@0.1", "tween start@0.1", "inserted@0.1", "tween done@0.2",
                        "after tween@0.2", "after interval@0.5", "seq done@0.5", "seq kill@0.5"}));
}

TEST_F(Sequence, AppendedTweensStartWhereThePreviousOnesEnded) {
    float v = 0, w = 0, late = 0;
    DOTween::Sequence()
        ->Append(To(v, 2, 0.2f))
        ->Join(To(w, 1, 0.2f))    // beside the first
        ->Append(To(v, 0, 0.2f))  // after both
        ->Insert(0.3f, To(late, 5, 0.1f));
    std::vector<float> vs, ws, lates;
    for (int i = 0; i < 4; ++i) {
        Run(0.1);
        vs.push_back(v);
        ws.push_back(w);
        lates.push_back(late);
    }
    // The third tween takes its start value when its turn comes, so v falls from 2 through 1 to 0.
    // The inserted tween covers 0.3 to 0.4: it still reads 0 in the third frame and reaches 5 in
    // the fourth.
    const std::vector<float> expectV{1, 2, 1, 0}, expectW{0.5f, 1, 1, 1}, expectLate{0, 0, 0, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(vs[i], expectV[i], 1e-4) << i;
        EXPECT_NEAR(ws[i], expectW[i], 1e-4) << i;
        EXPECT_NEAR(lates[i], expectLate[i], 1e-4) << i;
    }
}

TEST_F(Sequence, DelaysOfNestedTweensAndPrependedIntervalsShiftTheTimeline) {
    float v = 0;
    auto s = DOTween::Sequence()->Append(To(v, 1, 0.2f)->SetDelay(0.2f))->PrependInterval(0.1f);
    // 0.1 of prepended interval, 0.2 of delay and 0.2 of tween make 0.5. The value therefore
    // starts to move at 0.3 and is half way at 0.4.
    EXPECT_FLOAT_EQ(s->Duration(), 0.5f);
    Run(0.3);
    EXPECT_NEAR(v, 0, 1e-4);
    Run(0.1);
    EXPECT_NEAR(v, 0.5f, 1e-4);
}

TEST_F(Sequence, AnEmptySequenceCompletesOnTheNextTweenUpdate) {
    DOTween::Sequence()->AppendCallback(Note("callback"))->OnComplete(Note("done"));
    EXPECT_TRUE(log.empty());
    Run(0.1);
    // Although its duration is zero, the sequence waits for a frame and then runs its callback
    // before completing, both in that same frame.
    EXPECT_EQ(log, (Log{"callback@0.1", "done@0.1"}));
}

TEST_F(Sequence, RestartLoopsRewindAndRunTheirCallbacksEachLoop) {
    float v = 0;
    auto s = DOTween::Sequence()->Append(To(v, 1, 0.2f))->AppendCallback(Note("end"))->SetLoops(3);
    // 0.3 s is one loop of 0.2 and half of the second.
    Run(0.3);
    EXPECT_NEAR(v, 0.5f, 1e-4);  // back at the start, half way again
    Run(0.4);
    EXPECT_EQ(log, (Log{"end@0.2", "end@0.4", "end@0.6"}));
    EXPECT_FALSE(s->IsActive());
    // Three loops end at 0.6. A finished restart loop leaves the value at the end instead of
    // rewinding once more.
    EXPECT_FLOAT_EQ(v, 1);
}

TEST_F(Sequence, YoyoLoopsPlayTheTimelineBackwards) {
    float a = 0, b = 0;
    DOTween::Sequence()->Append(To(a, 1, 0.2f))->Append(To(b, 1, 0.2f))->SetLoops(2, LoopType::Yoyo);
    // The forward pass takes 0.4 s, and the way back takes as long: b returns first, then a, until
    // both are 0 at 0.8.
    Run(0.4);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    Run(0.1);
    EXPECT_NEAR(b, 0.5f, 1e-4);  // the last tween goes back first
    EXPECT_FLOAT_EQ(a, 1);
    Run(0.3);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FLOAT_EQ(a, 0);
}

TEST_F(Sequence, KillingTakesTheNestedTweensAlong) {
    float v = 0;
    auto nested = To(v, 1, 1)->OnKill(Note("nested kill"));
    auto s = DOTween::Sequence()->Append(nested)->OnKill(Note("seq kill"));
    Run(0.3);
    nested->Kill();  // nested tweens go with their sequence only
    EXPECT_TRUE(nested->IsActive());
    s->Kill();
    // The sequence reports its own kill before that of its nested tween.
    EXPECT_EQ(log, (Log{"seq kill@0.3", "nested kill@0.3"}));
    EXPECT_FALSE(nested->IsActive());
    EXPECT_NEAR(v, 0.3f, 1e-4);
}

TEST_F(Sequence, CompleteJumpsToTheEndAndRunsItsOwnCallbacksOnlyWhenAsked) {
    // Both passes share one clock, so the first logs at 0.2 and the second, after another 0.2 s,
    // at 0.4. The log is cleared between them, and v is new in each pass.
    for (bool withCallbacks : {false, true}) {
        SCOPED_TRACE(withCallbacks);
        log.clear();
        float v = 0;
        auto s = DOTween::Sequence()
                     ->Append(To(v, 1, 1)->OnComplete(Note("nested done")))
                     ->AppendCallback(Note("callback"))
                     ->OnComplete(Note("seq done"));
        Run(0.2);
        // The flag decides about the callbacks placed on the timeline. The OnComplete callbacks,
        // nested and own, run either way.
        s->Complete(withCallbacks);
        EXPECT_FLOAT_EQ(v, 1);
        EXPECT_FALSE(s->IsActive());
        if (withCallbacks)
            EXPECT_EQ(log, (Log{"nested done@0.4", "callback@0.4", "seq done@0.4"}));
        else
            EXPECT_EQ(log, (Log{"nested done@0.2", "seq done@0.2"}));
    }
}

TEST_F(Sequence, OnRealTimeItRunsWhileTheGameIsPaused) {
    float v = 0;
    DOTween::Sequence()->Append(To(v, 1, 0.2f))->AppendCallback(Note("done"))->SetUpdate(true);
    Time::timeScale(0);
    Run(0.3);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(log, (Log{"done@0.0"}));  // game time stood still
}

TEST_F(Sequence, GoesOnWhenANestedTweensTargetIsDestroyed) {
    GameObject* icon = GameObject::Create("icon");
    float after = 0;
    DOTween::Sequence()
        ->Append(DOScale(icon->transform(), 2, 0.2f))
        ->Append(To(after, 1, 0.2f))
        ->OnComplete(Note("done"));
    Run(0.1);
    // The icon goes half way through its tween. The sequence keeps that tween's place on the
    // timeline, so the second one still runs from 0.2 to 0.4 and completes on time.
    Object::DestroyImmediate(icon);
    Run(0.4);
    EXPECT_FLOAT_EQ(after, 1);
    EXPECT_EQ(log, (Log{"done@0.4"}));
}

TEST_F(Sequence, RefusesTweensOnceStartedAndTweensAlreadyNested) {
    // Echo is off because the warnings below are expected; they are still captured, as the count
    // at the end shows.
    Debug::SetEcho(false);
    float v = 0;
    auto nested = To(v, 1, 1);
    auto s = DOTween::Sequence()->Append(nested);
    auto other = DOTween::Sequence()->Append(nested);
    // The nested tween already belongs to the first sequence, so the second one stays empty with a
    // duration of 0.
    EXPECT_FLOAT_EQ(other->Duration(), 0);
    Run(0.1);
    // After the first frame the timeline is fixed: this tween is refused and the duration stays 1.
    // Together with the refusal above that makes two warnings.
    s->Append(To(v, 2, 1));
    Debug::SetEcho(true);
    EXPECT_FLOAT_EQ(s->Duration(), 1);
    EXPECT_EQ(Debug::CaptureCount(LogType::Warning), 2u);
}

TEST_F(Sequence, IsFoundByItsOwnTargetOnly) {
    GameObject* owner = GameObject::Create("owner");
    GameObject* icon = GameObject::Create("icon");
    DOTween::Sequence()->Append(DOScale(icon->transform(), 2, 1))->SetTarget(owner);
    EXPECT_FALSE(DOTween::IsTweening(icon->transform()));
    EXPECT_TRUE(DOTween::IsTweening(owner));
    // The nested tween is not counted but goes with its sequence, so no tween is left afterwards.
    EXPECT_EQ(DOTween::Kill(owner), 1);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

// The pop-open preset: scale to 0.9 in 0.4 of the time, 1.1 in 0.2, back in 0.4, then the
// callback, on real time.
TEST_F(Sequence, PopOpenReachesEachStepOnTime) {
    Transform* tf = GameObject::Create("panel")->transform();
    tf->localScale(Vector3::one());
    // The target scale is read before the panel is set to zero; read afterwards, each step would
    // scale towards zero.
    Vector3 s = tf->localScale();
    tf->localScale(Vector3::zero());
    DOTween::Sequence()
        ->Append(DOScale(tf, s * 0.9f, 0.4f))
        ->Append(DOScale(tf, s * 1.1f, 0.2f))
        ->Append(DOScale(tf, s, 0.4f))
        ->AppendCallback(Note("opened"))
        ->SetUpdate(true);
    Time::timeScale(0);
    Run(0.4);
    EXPECT_NEAR(tf->localScale().x, 0.9f, 1e-4);
    Run(0.2);
    EXPECT_NEAR(tf->localScale().x, 1.1f, 1e-4);
    // At 0.6 s the last step has yet to run, so the callback must not have fired.
    EXPECT_TRUE(log.empty());
    Run(0.4);
    EXPECT_NEAR(tf->localScale().x, 1, 1e-4);
    EXPECT_EQ(log, (Log{"opened@0.0"}));
}

}  // namespace

}  // namespace tween_sequence_test
