// The tween engine's advance: 5,000 tweens running at once over 600 frames (10 s at 60 fps),
// a mix of transform shortcuts, generic value tweens, endless yo-yos and short sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"

namespace {

using namespace engine;

void StartTweens(int count, std::vector<float>& values) {
    // Sized in full before any tween starts: case 3 keeps raw pointers into this vector, and a
    // later resize could leave them dangling.
    values.assign(count, 0.0f);
    for (int i = 0; i < count; ++i) {
        Transform* tf = GameObject::Create("t")->transform();
        // The five kinds take turns, so a count of 5,000 starts 1,000 of each.
        switch (i % 5) {
            case 0:
                DOLocalMove(tf, Vector3(100, 50, 0), 2.0f)->SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                DOScale(tf, 1.2f, 0.5f)
                    ->SetEase(Ease::OutBack)
                    ->SetLoops(-1, LoopType::Yoyo)
                    ->SetUpdate(true);
                break;
            case 2:
                // FastBeyond360 lets the rotation make the whole turn instead of the shortest way,
                // which for -360 would be no movement. Incremental then starts each loop where the
                // last one ended, so the spin goes on without a jump.
                DOLocalRotate(tf, Vector3(0, 0, -360), 1.0f, RotateMode::FastBeyond360)
                    ->SetRelative()
                    ->SetEase(Ease::Linear)
                    ->SetLoops(-1, LoopType::Incremental);
                break;
            case 3: {
                float* v = &values[i];
                // Runs the float from 0 to 1 in 3 seconds, over and over. The two lambdas name no
                // object, so SetTarget ties the tween to the transform.
                DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 3.0f)
                    ->SetLoops(-1)
                    ->SetTarget(tf);
                break;
            }
            default:
                // One loop lasts 3 * 0.1 + 0.5 = 0.8 seconds and ends at scale 1.0, about 12 loops
                // in a 10-second run.
                DOTween::Sequence()
                    ->Append(DOScale(tf, 1.1f, 0.1f))
                    ->Append(DOScale(tf, 0.9f, 0.1f))
                    ->Append(DOScale(tf, 1.0f, 0.1f))
                    ->AppendInterval(0.5f)
                    ->SetLoops(-1);
                break;
        }
    }
}

void BM_ConcurrentTweens(benchmark::State& state) {
    Debug::SetEcho(false);
    std::vector<float> values;
    for (auto _ : state) {
        state.PauseTiming();
        // A new runtime for each round, so no tweens carry over from the round before.
        auto rt = std::make_unique<Runtime>();
        StartTweens(static_cast<int>(state.range(0)), values);
        state.ResumeTiming();
        rt->RunFrames(600);
        benchmark::DoNotOptimize(values.data());
        state.PauseTiming();
        // Must go before the next StartTweens refills values, since live tweens still write
        // through their pointers into it. values is declared outside the loop and so outlives each
        // runtime.
        rt.reset();
        state.ResumeTiming();
    }
    // Seconds of the whole run over its frames: the cost of one frame's tween pass.
    state.counters["frame"] =
        benchmark::Counter(600, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The text is fixed: change it together with Arg below.
    state.SetLabel("5,000 tweens over 600 frames");
}
BENCHMARK(BM_ConcurrentTweens)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
