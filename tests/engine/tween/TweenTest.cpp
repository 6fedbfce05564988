/*
 * Follows single tweens through their life: start value, delay, loops, callbacks, pausing of game
 * time, completion and kill. Most tests start a tween with Linear on the fixture's value, step the
 * engine with Run and compare the value with the share of time elapsed. Callbacks write to log, so
 * their order can be checked as a whole. Later parts cover typed text, counted in UTF-16 units,
 * and the point in the frame where tweens advance.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "support/EngineFixture.h"

namespace tween_test {

using namespace engine;

namespace {

// Named after the class under test; engine::Tween stays reachable by its full name.
class Tween : public testsupport::EngineTest {
protected:
    // Frames of 0.1 s keep the expected values exact.
    void Run(double seconds) { Seconds(seconds, 0.1); }
    // The end and the duration are mostly 10 and 1 s, so one frame of 0.1 s moves the value by 1.
    std::shared_ptr<Tweener> Linear(float end, float duration) {
        return DOTween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            ->SetEase(Ease::Linear);
    }
    float value = 0;
    std::vector<std::string> log;
};

// ---- values over time ----

TEST_F(Tween, RunsFromTheStartValueToTheEndAndIsKilledWhenDone) {
    auto t = Linear(10, 1);
    Run(0.5);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_TRUE(t->IsActive());
    Run(0.6);
    EXPECT_FLOAT_EQ(value, 10);
    // The caller's pointer still answers after the tween is done: it is no longer active but
    // counts as complete.
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(Tween, ReadsTheStartValueWhenItFirstPlaysAfterItsDelay) {
    auto t =
        Linear(10, 1)->SetDelay(0.5f)->OnStart([&] { log.push_back("start at " + std::to_string(value)); });
    value = 4;  // after creation, before the first frame
    Run(0.3);
    EXPECT_FLOAT_EQ(value, 4);  // still waiting
    // Changing the value during the delay shows that the tween neither writes it nor has read it
    // yet. The delay ends with the fifth frame, where 6 becomes the start.
    value = 6;
    Run(0.2);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "start at 6.000000");
    Run(0.5);
    EXPECT_NEAR(value, 8, 1e-4);  // from 6 towards 10, half way
}

TEST_F(Tween, ScaledTweensStopWithTheGameWhileRealTimeOnesGoOn) {
    float scaled = 0, real = 0;
    DOTween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1)->SetEase(Ease::Linear);
    auto r = DOTween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1)
                 ->SetEase(Ease::Linear)
                 ->SetUpdate(true);
    Time::timeScale(0);
    Run(0.5);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(real, 0.5f, 1e-4);
    Run(0.6);
    // The real-time tween has had 1.1 s by now, while the scaled one has not moved.
    EXPECT_FALSE(r->IsActive());
    EXPECT_FLOAT_EQ(real, 1);
    Time::timeScale(2);
    Run(0.2);
    EXPECT_NEAR(scaled, 0.4f, 1e-4);  // twice as fast once the game runs again
}

TEST_F(Tween, LoopsOfEachKind) {
    // Each row tells what the value is, and whether the tween still runs, after a given time. Yoyo
    // at 1.2 is 0.2 into the way back, so 8; it ends at 0 after two loops and at 10 after three.
    // Incremental adds 10 for each finished loop, so 4.5 loops give 45. A count of -1 loops
    // without end.
    struct Case {
        LoopType type;
        int loops;
        double at;
        float expected;
        bool active;
    } cases[] = {
        {LoopType::Restart, 2, 1.5, 5, true},      {LoopType::Restart, 2, 2.1, 10, false},
        {LoopType::Yoyo, 2, 1.5, 5, true},         {LoopType::Yoyo, 2, 1.2, 8, true},
        {LoopType::Yoyo, 2, 2.1, 0, false},        {LoopType::Yoyo, 3, 3.1, 10, false},
        {LoopType::Incremental, 3, 1.5, 15, true}, {LoopType::Incremental, 3, 3.1, 30, false},
        {LoopType::Restart, -1, 7.5, 5, true},     {LoopType::Incremental, -1, 4.5, 45, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at);
        // The next tween reads its start from here, so what the last case left behind must be
        // cleared.
        value = 0;
        auto t = Linear(10, 1)->SetLoops(c.loops, c.type);
        Run(c.at);
        EXPECT_NEAR(value, c.expected, 1e-3);
        EXPECT_EQ(t->IsActive(), c.active);
        // Endless and unfinished tweens would otherwise go on writing the value during the next
        // case.
        t->Kill();
    }
}

TEST_F(Tween, RelativeEndValuesAreOffsetsFromTheStart) {
    value = 3;
    Linear(2, 1)->SetRelative();
    Run(1.1);
    // 3 at the start plus an offset of 2 gives 5; taken as an absolute end, it would be 2.
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(Tween, ValueKindsInterpolate) {
    int count = 0;
    Vector3 v;
    Color c = Color::black();
    DOTween::To([&] { return count; }, [&](int x) { count = x; }, 7, 1)->SetEase(Ease::Linear);
    DOTween::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3(2, 4, 6), 1)->SetEase(Ease::Linear);
    DOTween::To([&] { return c; }, [&](Color x) { c = x; }, Color::clear(), 1)->SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_EQ(count, 4);  // 3.5 rounds away from zero
    EXPECT_TRUE(Approximately(v, Vector3(1, 2, 3)));
    // From opaque black to clear the alpha falls from 1 to 0, so it is 0.5 half way.
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
}

TEST_F(Tween, AnimationCurveEasesStretchOverTheDuration) {
    // The curve's own time runs 0..2; the tween lasts 1 s.
    Linear(10, 1)->SetEase(AnimationCurve{{0, 0}, {1, 1, 0, 0}, {2, 0}});
    Run(0.5);
    EXPECT_NEAR(value, 10, 1e-3);  // the curve's peak at its time 1
    Run(0.6);
    // The curve ends at 0, so the finished tween stands at its start value and not at 10.
    EXPECT_NEAR(value, 0, 1e-3);
}

// ---- callbacks ----

TEST_F(Tween, CallbacksRunInOrderAndOnlyOnce) {
    int updates = 0;
    Linear(1, 0.3f)
        ->OnStart([&] { log.push_back("start"); })
        ->OnUpdate([&] { ++updates; })
        ->OnComplete([&] { log.push_back("complete"); })
        ->OnKill([&] { log.push_back("kill"); });
    EXPECT_TRUE(log.empty());  // nothing runs during the call
    Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    // 0.3 s is three frames, the first and the last included; the rest of the second adds no
    // update.
    EXPECT_EQ(updates, 3);
}

TEST_F(Tween, ATweenMadeInACallbackFirstMovesInTheNextFrame) {
    float second = 0;
    Linear(1, 0.1f)->OnComplete([&] {
        DOTween::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1)->SetEase(Ease::Linear);
    });
    // The first tween completes in this frame. Its successor is made during the same tween update
    // and must not already take a step in it.
    Run(0.1);
    EXPECT_FLOAT_EQ(second, 0);
    Run(0.1);
    EXPECT_NEAR(second, 0.1f, 1e-4);
}

TEST_F(Tween, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    Debug::SetEcho(false);
    Linear(1, 0.2f)->OnStart([] { throw std::runtime_error("boom"); });
    Run(0.3);
    Debug::SetEcho(true);
    EXPECT_TRUE(Debug::CaptureContains("boom", LogType::Exception));
    // The exception came from OnStart, so reaching 1 shows that the later frames still ran.
    EXPECT_FLOAT_EQ(value, 1);
}

// ---- kill, complete, pause ----

TEST_F(Tween, KillingMidWayLeavesTheValueOrJumpsToTheEnd) {
    auto keep = Linear(10, 1)->OnComplete([&] { log.push_back("keep complete"); })->OnKill([&] {
        log.push_back("keep kill");
    });
    float other = 0;
    auto jump = DOTween::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1)
                    ->SetEase(Ease::Linear)
                    ->OnComplete([&] { log.push_back("jump complete"); })
                    ->OnKill([&] { log.push_back("jump kill"); });
    Run(0.3);
    keep->Kill();
    jump->Kill(true);
    EXPECT_NEAR(value, 3, 1e-4);
    EXPECT_FLOAT_EQ(other, 10);
    // A plain kill skips OnComplete, whereas Kill(true) sets the end value and runs OnComplete
    // before OnKill.
    EXPECT_EQ(log, (std::vector<std::string>{"keep kill", "jump complete", "jump kill"}));
    Run(1);
    EXPECT_NEAR(value, 3, 1e-4);
    EXPECT_FALSE(keep->IsActive());
}

TEST_F(Tween, CompleteHasNoEndForEndlessLoops) {
    auto t = Linear(10, 1)->SetLoops(-1);
    Run(0.5);
    // Without a last loop there is no end to jump to, so Complete changes nothing and the tween
    // stays active.
    t->Complete();
    EXPECT_TRUE(t->IsActive());
    EXPECT_NEAR(value, 5, 1e-4);
    t->Kill(true);  // killed all the same, where it stands
    EXPECT_FALSE(t->IsActive());
    EXPECT_NEAR(value, 5, 1e-4);
}

TEST_F(Tween, ATweenWhoseTargetIsDestroyedStopsSilently) {
    GameObject* go = GameObject::Create("box");
    int sets = 0;
    // The setter only counts its calls, one per frame, so any write after the target is gone would
    // show.
    auto t = DOTween::To([] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 1)
                 ->SetTarget(go->transform())
                 ->OnComplete([&] { log.push_back("complete"); })
                 ->OnKill([&] { log.push_back("kill"); });
    Run(0.2);
    EXPECT_EQ(sets, 2);
    Object::DestroyImmediate(go);
    Run(1);
    EXPECT_EQ(sets, 2);
    EXPECT_FALSE(t->IsActive());
    // Unlike Kill, losing the target runs neither OnComplete nor OnKill.
    EXPECT_TRUE(log.empty());
}

TEST_F(Tween, AKilledTweenLetsGoOfItsCallbacks) {
    auto probe = std::make_shared<int>(0);
    // The weak pointers watch without owning. Once probe and t are reset, the callbacks hold the
    // last references the test handed out.
    std::weak_ptr<int> watch = probe;
    auto t = Linear(1, 1)->OnComplete([probe] {});
    std::weak_ptr<engine::Tween> self = t;
    // This makes a cycle: the tween owns the callback and the callback owns the tween. Reference
    // counting alone would keep both for ever, so the killed tween has to drop its callbacks.
    t->OnKill([t] {});  // a callback holding its own tween
    probe.reset();
    t.reset();
    DOTween::KillAll();
    Run(0.1);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(self.expired());
}

// ---- text ----

TEST_F(Tween, TextIsTypedOverTheStartTextInUtf16Units) {
    // Six characters in 0.6 s make one per frame. The first three type over equal ones, so the
    // text seems to stand still until the dots come. Each Chinese character is one UTF-16 unit but
    // three bytes in UTF-8, so counting bytes would give other steps.
    std::string text = "加载中";
    DOTween::To([&] { return text; }, [&](std::string s) { text = std::move(s); }, std::string("加载中..."),
                0.6f)
        ->SetEase(Ease::Linear);
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        Run(0.1);
        seen.push_back(text);
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"加载中", "加载中", "加载中", "加载中.", "加载中..", "加载中..."}));
}

TEST_F(Tween, RichTextTagsAppearWholeAndAreClosedWhereTheTypingStands) {
    std::string text;
    DOTween::To([&] { return text; }, [&](std::string s) { text = std::move(s); },
                std::string("<color=#ff0000>红色</color>字"), 0.3f, true)
        ->SetEase(Ease::Linear);
    Run(0.1);
    // The three visible characters share 0.3 s and the tags take no time. A tag still open where
    // the typing stands is closed at once, so each step is complete markup.
    EXPECT_EQ(text, "<color=#ff0000>红</color>");
    Run(0.1);
    EXPECT_EQ(text, "<color=#ff0000>红色</color>");
    Run(0.1);
    EXPECT_EQ(text, "<color=#ff0000>红色</color>字");
}

// ---- the frame ----

class Starter : public MonoBehaviour {
public:
    float* value = nullptr;
    // Doubles as a flag: -1 means that the first Update has yet to make the tween. After that it
    // holds the value that Update saw at the start of its latest run.
    float seenInUpdate = -1;
    void Update() override {
        if (seenInUpdate < 0) {
            DOTween::To([this] { return *value; }, [this](float v) { *value = v; }, 1.0f, 1)
                ->SetEase(Ease::Linear);
            seenInUpdate = 0;
        } else {
            seenInUpdate = *value;
        }
    }
};

TEST_F(Tween, TweensAdvanceRightAfterUpdate) {
    auto* s = GameObject::Create("s")->AddComponent<Starter>();
    // The pointer is set before the first frame, because the tween made in Update reads and writes
    // through it.
    s->value = &value;
    Frames(1, 0.1);  // Start, then Update makes the tween, which moves in the same frame
    EXPECT_NEAR(value, 0.1f, 1e-4);
    Frames(1, 0.1);
    EXPECT_NEAR(s->seenInUpdate, 0.1f, 1e-4);  // Update saw last frame's value
    EXPECT_NEAR(value, 0.2f, 1e-4);
}

}  // namespace

}  // namespace tween_test
