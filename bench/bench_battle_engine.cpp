// The engine of a large battle: two armies of agents crossing a 100 x 60 plane, a tenth of them
// freezing (their obstacle carving) or walking on again every 10 frames, every unit a solid body,
// and 200 triggers flying across the field, at 30 frames a second.
//   bench_battle_engine [--agents N] [--frames F]
// N agents a side (default 500) for F frames (default 300); prints
//   nav_frame_ms=... physics_step_ms=... engine_ms_per_battle_second=...
// the mean navigation update of a frame, the mean contact step, and what one second of battle
// costs of both (30 frames and 50 steps).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int agents = 500;
    int frames = 300;
};

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--agents") == 0 && hasValue) {
            o.agents = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            o.frames = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--agents N] [--frames F]\n", argv[0]);
            return false;
        }
    }
    return o.agents > 0 && o.frames > 0;
}

// Something that listens to a trigger, as weapons do.
class Hits : public engine::MonoBehaviour {
public:
    long count = 0;
    void OnTriggerEnter(engine::Collider*) override { ++count; }
    void OnTriggerStay(engine::Collider*) override { ++count; }
};

// A trigger flying to and fro across the field in the physics step, as projectiles do.
class Flight : public engine::MonoBehaviour {
public:
    float speed = 12, z = 0;
    void FixedUpdate() override {
        engine::Vector3 p = transform()->position();
        p.x += speed * engine::Time::deltaTime();
        if (p.x > 50 || p.x < -50) speed = -speed;
        transform()->position({p.x, 0.5f, z});
    }
};

struct Unit {
    engine::NavMeshAgent* agent;
    engine::NavMeshObstacle* obstacle;
    engine::Vector3 goal;
};

// Measures the time between a hook registered before a module's and one registered after it.
struct Stopwatch {
    Clock::time_point start;
    double total = 0;
    long count = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) return 2;
    engine::Debug::SetEcho(false);
    engine::Runtime rt;
    Stopwatch nav, physics;
    rt.AddLateUpdateHook([&] { nav.start = Clock::now(); });
    rt.AddFixedUpdateHook([&] { physics.start = Clock::now(); });

    auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::NavMeshSurface>();
    ground->size({100, 0, 60});
    std::vector<Unit> units;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < o.agents; ++i) {
            // Ranks of 50 across, four deep in front of each side's edge.
            float x = -45.0f + static_cast<float>(i % 50) * 1.8f + (side ? 0.9f : 0);
            float z = (side ? 1.0f : -1.0f) * (22.0f + static_cast<float>(i / 50) * 1.0f);
            engine::GameObject* go = engine::GameObject::Create(side ? "AI" : "PC");
            go->transform()->position({x, 0, z});
            auto* body = go->AddComponent<engine::Rigidbody>();
            body->constraints(engine::RigidbodyConstraints::FreezePositionY |
                              engine::RigidbodyConstraints::FreezeRotation);
            auto* shape = go->AddComponent<engine::CapsuleCollider>();
            shape->radius(0.4f);
            shape->center({0, 1, 0});
            auto* agent = go->AddComponent<engine::NavMeshAgent>();
            agent->radius(0.4f);
            agent->speed(3);
            agent->angularSpeed(1080);
            agent->acceleration(3.4028235e38f);
            auto* obstacle = go->AddComponent<engine::NavMeshObstacle>();
            obstacle->radius(0.4f);
            obstacle->carving(true);
            obstacle->enabled(false);
            units.push_back({agent, obstacle, {x, 0, -z}});
        }
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Arrow");
        auto* flight = go->AddComponent<Flight>();
        flight->z = -28.0f + static_cast<float>(i % 57);
        flight->speed = i % 2 ? 12.0f : -12.0f;
        go->transform()->position({-50.0f + static_cast<float>(i) * 0.5f, 0.5f, flight->z});
        go->AddComponent<engine::SphereCollider>()->isTrigger(true);
        go->AddComponent<engine::Rigidbody>()->isKinematic(true);
        go->AddComponent<Hits>();
    }
    rt.AddLateUpdateHook([&] {
        nav.total += std::chrono::duration<double, std::milli>(Clock::now() - nav.start).count();
        ++nav.count;
    });
    rt.AddFixedUpdateHook([&] {
        physics.total += std::chrono::duration<double, std::milli>(Clock::now() - physics.start).count();
        ++physics.count;
    });

    rt.RunFrames(1, 1.0 / 30);
    for (auto& u : units) u.agent->SetDestination(u.goal);
    nav = {};
    physics = {};
    for (int f = 0; f < o.frames; ++f) {
        if (f % 10 == 0) {
            // A tenth of the units change: those frozen walk on, others stand and carve.
            int shift = f / 10;
            for (size_t i = 0; i < units.size(); ++i) {
                if ((i + static_cast<size_t>(shift)) % 10 != 0) continue;
                Unit& u = units[i];
                if (u.obstacle->enabled()) {
                    u.obstacle->enabled(false);
                    u.agent->enabled(true);
                    u.agent->SetDestination(u.goal);
                } else {
                    u.agent->enabled(false);
                    u.obstacle->enabled(true);
                }
            }
        }
        rt.RunFrames(1, 1.0 / 30);
    }
    double navMs = nav.count ? nav.total / static_cast<double>(nav.count) : 0;
    double stepMs = physics.count ? physics.total / static_cast<double>(physics.count) : 0;
    std::printf("nav_frame_ms=%.3f physics_step_ms=%.3f engine_ms_per_battle_second=%.2f\n", navMs, stepMs,
                30 * navMs + 50 * stepMs);
    long arrived = 0;
    for (const Unit& u : units) {
        engine::Vector3 p = u.agent->transform()->position();
        if (std::abs(p.z - u.goal.z) < 1.0f) ++arrived;
    }
    benchmark::DoNotOptimize(arrived);
    std::fprintf(stderr, "%ld of %zu units at their goal's rank, %ld nav updates, %ld steps\n", arrived,
                 units.size(), nav.count, physics.count);
    return 0;
}
