// The mini-games' 2D scene: two camps of 150 moving circle bodies (sensors, as troops carry
// them), 24 static boxes and 51 small static circles. One fixed step with its contact dispatch
// (goal: under 0.3 ms), and 1,000 circle overlap queries (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

using namespace engine;

// Gives each troop a receiver for its trigger callbacks, so that a step's dispatch ends in real
// virtual calls. Enter and stay both add to the count, so a lasting contact keeps raising it.
class Touches : public MonoBehaviour {
public:
    int count = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++count; }
    void OnTriggerStay2D(Collider2D*) override { ++count; }
};

void BuildScene() {
    for (int camp = 0; camp < 2; ++camp)
        for (int i = 0; i < 150; ++i) {
            GameObject* go = GameObject::Create("troop");
            // Integer division makes 15 rows of 10. In the left camp i = 23 lands at x = -12 + 3 *
            // 0.7 = -9.9 and y = 2 * 0.7 - 5 = -3.6. The 0.7 spacing exceeds the 0.6 diameter, so
            // neighbours start apart.
            go->transform()->position({(camp ? 12.0f : -12.0f) + (i % 10) * 0.7f, (i / 10) * 0.7f - 5, 0});
            auto* rb = go->AddComponent<Rigidbody2D>();
            // The camps move towards each other. Their nearest edges start 17.1 units apart and
            // close at 2 units a second, so the number of contacts in a step depends on how long
            // the scene has run.
            rb->velocity({camp ? -1.0f : 1.0f, 0});
            auto* c = go->AddComponent<CircleCollider2D>();
            c->radius(0.3f);
            c->isTrigger(true);
            go->AddComponent<Touches>();
        }
    for (int i = 0; i < 24; ++i) {
        GameObject* go = GameObject::Create("cell");
        go->transform()->position({(i % 6) * 1.2f - 3, 8 + (i / 6) * 1.2f, 0});
        go->AddComponent<BoxCollider2D>()->size({1, 1});
    }
    for (int i = 0; i < 51; ++i) {
        GameObject* go = GameObject::Create("marker");
        go->transform()->position({(i % 17) * 1.5f - 12, -8 - (i / 17) * 1.0f, 0});
        go->AddComponent<CircleCollider2D>()->radius(0.1f);
    }
}

void BM_FixedStepWithDispatch(benchmark::State& state) {
    Debug::SetEcho(false);
    Runtime rt;
    BuildScene();
    rt.RunFrames(2, 0.02);
    PhysicsScene2D& scene = PhysicsScene2D::Get();
    // The scene is stepped directly, without the rest of a frame, and is not rebuilt between
    // iterations: each step carries on from the positions the last one left.
    for (auto _ : state) scene.Step();
    state.SetLabel("one fixed step");
}
BENCHMARK(BM_FixedStepWithDispatch)->Unit(benchmark::kMicrosecond);

void BM_OverlapCircleAll(benchmark::State& state) {
    Debug::SetEcho(false);
    Runtime rt;
    BuildScene();
    rt.RunFrames(2, 0.02);
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) {
            // The centres form a 40 by 25 grid with a pitch of 0.6; i = 85 asks at x = 5 * 0.6 -
            // 12 = -9 and y = 2 * 0.6 - 8 = -6.8. Nothing steps the scene in between, so every
            // iteration repeats the same queries.
            auto hits = Physics2D::OverlapCircleAll({(i % 40) * 0.6f - 12, (i / 40) * 0.6f - 8}, 0.3f);
            benchmark::DoNotOptimize(hits);
        }
    state.SetLabel("1,000 queries");
}
BENCHMARK(BM_OverlapCircleAll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
