// Agents on a surface: arriving within their stopping distance at their own height, speed and
// heading changing no faster than allowed, going around carved obstacles and straight again once
// they are gone, keeping apart from each other, and moving the same way in every run.
#include "engine/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "support/EngineFixture.h"

namespace nav_mesh_agent_test {

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 30;  // battles run at 30 frames a second

float Yaw(const Transform* t) {
    Vector3 f = t->forward();
    return std::atan2(f.x, f.z) * kRad2Deg;
}

float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class NavMeshAgent : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        surface = GameObject::Create("Ground")->AddComponent<NavMeshSurface>();
        surface->size({40, 0, 40});
        surface->BuildNavMesh();
    }
    engine::NavMeshAgent* Agent(Vector3 at, float speed = 4) {
        GameObject* go = GameObject::Create("agent" + std::to_string(++count));
        go->transform()->position(at);
        auto* a = go->AddComponent<engine::NavMeshAgent>();
        a->speed(speed);
        return a;
    }
    NavMeshObstacle* Box(Vector3 at, Vector3 size) {
        GameObject* go = GameObject::Create("block");
        go->transform()->position(at);
        auto* o = go->AddComponent<NavMeshObstacle>();
        o->shape(NavMeshObstacleShape::Box);
        o->size(size);
        o->carving(true);
        return o;
    }
    void Run(double seconds) { Seconds(seconds, kFrame); }

    NavMeshSurface* surface = nullptr;
    int count = 0;
};

TEST_F(NavMeshAgent, ArrivesWithinItsStoppingDistanceAtItsOwnHeight) {
    struct Case {
        float acceleration, stoppingDistance;
    };
    const Case cases[] = {{8, 0}, {8, 1}, {2, 0.5f}, {3.4028235e38f, 0}, {3.4028235e38f, 2}};
    for (const Case& c : cases) {
        auto* a = Agent({-10, 0.5f, 0});
        a->acceleration(c.acceleration);
        a->stoppingDistance(c.stoppingDistance);
        ASSERT_TRUE(a->SetDestination({10, 7, 3}));  // the target's height is not the agent's
        EXPECT_TRUE(a->hasPath());
        EXPECT_FALSE(a->pathPending());
        EXPECT_NEAR(a->remainingDistance(), std::hypot(20.0f, 3.0f), 1e-3);
        Run(12);
        Vector3 at = a->transform()->position();
        float left = FlatDistance(at, {10, 0, 3});
        EXPECT_LE(left, c.stoppingDistance + 1e-3f) << c.acceleration << " " << c.stoppingDistance;
        EXPECT_GE(left, c.stoppingDistance - 0.2f) << "stops near the edge, not on the spot";
        EXPECT_FLOAT_EQ(at.y, 0.5f);
        EXPECT_TRUE(Approximately(a->velocity(), Vector3::zero()));
        Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(NavMeshAgent, SpeedChangesByAtMostItsAccelerationAndAnEndlessOneStartsAtOnce) {
    auto* slow = Agent({-15, 0, -5}, 6);
    slow->acceleration(2);
    auto* quick = Agent({-15, 0, 5}, 6);
    quick->acceleration(3.4028235e38f);
    slow->SetDestination({15, 0, -5});
    quick->SetDestination({15, 0, 5});
    Seconds(1, kFrame);
    EXPECT_NEAR(slow->velocity().magnitude(), 2, 0.1);  // 2 m/s after one second
    EXPECT_NEAR(quick->velocity().magnitude(), 6, 1e-3);
    EXPECT_TRUE(std::isfinite(quick->velocity().x));
    quick->isStopped(true);  // and stops at once
    Frames(1, kFrame);
    EXPECT_TRUE(Approximately(quick->velocity(), Vector3::zero()));
    EXPECT_TRUE(quick->hasPath());
}

TEST_F(NavMeshAgent, TurnsAtItsAngularSpeedOnTheScaledDelta) {
    struct Case {
        float angularSpeed, timeScale;
        int frames;
        float expectedTurn;
    };
    const Case cases[] = {
        {1080, 1, 3, 108},  // 36 degrees a frame at 30 frames a second
        {1080, 1, 10, 180},
        {90, 1, 10, 30},
        {90, 2, 10, 60},
    };
    for (const Case& c : cases) {
        Time::timeScale(c.timeScale);
        auto* a = Agent({0, 0, 10});
        a->angularSpeed(c.angularSpeed);
        a->SetDestination({0, 0, -15});  // right behind it
        Frames(c.frames, kFrame);
        EXPECT_NEAR(std::fabs(Yaw(a->transform())), c.expectedTurn, 0.5)
            << c.angularSpeed << " x" << c.timeScale;
        Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(NavMeshAgent, IsStoppedHoldsItWhereItIsAndClearingItWalksOn) {
    auto* a = Agent({-10, 0, 0});
    a->acceleration(3.4028235e38f);
    a->SetDestination({10, 0, 0});
    Run(1);
    Vector3 held = a->transform()->position();
    a->isStopped(true);
    Run(1);
    EXPECT_TRUE(Approximately(a->transform()->position(), held));
    EXPECT_TRUE(a->hasPath());
    a->isStopped(false);
    Run(6);
    EXPECT_LT(FlatDistance(a->transform()->position(), {10, 0, 0}), 1e-3f);
}

TEST_F(NavMeshAgent, WalksAroundACarvedBoxNeverInsideAndStraightAgainOnceItIsGone) {
    NavMeshObstacle* block = Box({0, 0, 0}, {4, 1, 4});
    auto* a = Agent({-8, 0, 0.3f});
    a->acceleration(3.4028235e38f);
    a->SetDestination({8, 0, 0.3f});  // before the block's first carving: straight for now
    EXPECT_EQ(a->corners().size(), 1u);
    float nearestZ = 0;
    for (int i = 0; i < 200; ++i) {
        Frames(1, kFrame);
        Vector3 p = a->transform()->position();
        EXPECT_FALSE(std::fabs(p.x) < 2 && std::fabs(p.z) < 2) << "inside the block at frame " << i;
        if (std::fabs(p.x) < 0.5f) nearestZ = p.z;
    }
    EXPECT_GT(std::fabs(nearestZ), 2.4f);  // around it, kept clear by the surface's agent radius
    EXPECT_LT(FlatDistance(a->transform()->position(), {8, 0, 0.3f}), 1e-3f);

    // Back again; halfway round the block it goes, and the way is straight once more.
    a->SetDestination({-8, 0, 0.3f});
    EXPECT_TRUE(a->pathPending());
    EXPECT_EQ(a->remainingDistance(), std::numeric_limits<float>::infinity());
    Frames(1, kFrame);
    EXPECT_FALSE(a->pathPending());
    EXPECT_GT(a->corners().size(), 1u);
    Frames(10, kFrame);
    block->enabled(false);
    Frames(1, kFrame);
    EXPECT_EQ(a->corners().size(), 1u);
    Run(5);
    EXPECT_LT(FlatDistance(a->transform()->position(), {-8, 0, 0.3f}), 1e-3f);
}

TEST_F(NavMeshAgent, CrossingAgentsKeepTheirRadiusApartAndStillArrive) {
    struct Case {
        Vector3 fromA, toA, fromB, toB;
    };
    const Case cases[] = {
        {{-6, 0, 0}, {6, 0, 0}, {6, 0, 0}, {-6, 0, 0}},        // head on
        {{-6, 0, 0}, {6, 0, 0}, {0, 0, -6}, {0, 0, 6}},        // across
        {{-6, 0, 0.2f}, {6, 0, 0.2f}, {6, 0, 0}, {-6, 0, 0}},  // nearly head on
    };
    for (const Case& c : cases) {
        auto* a = Agent(c.fromA, 3);
        auto* b = Agent(c.fromB, 3);
        a->acceleration(3.4028235e38f);
        b->acceleration(3.4028235e38f);
        a->SetDestination(c.toA);
        b->SetDestination(c.toB);
        float closest = 1e9f;
        for (int i = 0; i < 300; ++i) {
            Frames(1, kFrame);
            closest = std::min(closest, FlatDistance(a->transform()->position(), b->transform()->position()));
        }
        EXPECT_GE(closest, a->radius() + b->radius() - 1e-3f);
        EXPECT_LT(FlatDistance(a->transform()->position(), c.toA), 0.05f);
        EXPECT_LT(FlatDistance(b->transform()->position(), c.toB), 0.05f);
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(b->gameObject());
    }
}

TEST_F(NavMeshAgent, StartsFromWhereCodePutItAndWarpsAtOnce) {
    auto* a = Agent({-10, 0, 0});
    a->acceleration(3.4028235e38f);
    a->SetDestination({10, 0, 0});
    Run(1);
    a->transform()->position({-10, 0, 5});  // a knock-back moved it
    Frames(1, kFrame);
    Vector3 p = a->transform()->position();
    EXPECT_LT(p.x, -9);
    EXPECT_GT(p.z, 4.5f);
    EXPECT_TRUE(a->Warp({3, 0, 3}));
    EXPECT_FALSE(a->hasPath());
    EXPECT_TRUE(Approximately(a->transform()->position(), {3, 0, 3}));
    Frames(5, kFrame);
    EXPECT_TRUE(Approximately(a->transform()->position(), {3, 0, 3}));
    EXPECT_FALSE(a->Warp({100, 0, 0}));

    Debug::ClearCapture();
    a->transform()->position({100, 0, 0});  // off the surface
    EXPECT_FALSE(a->SetDestination({0, 0, 0}));
    EXPECT_TRUE(Debug::CaptureContains("placed on a NavMesh", LogType::Error));
    a->enabled(false);
    EXPECT_FALSE(a->SetDestination({0, 0, 0}));
}

TEST_F(NavMeshAgent, KeepsItsWayWhileTheDestinationStaysInItsCellAndLooksAgainForANewCell) {
    Box({0, 0, 0}, {4, 1, 4});
    auto* a = Agent({-8, 0, 0.3f});
    Frames(1, kFrame);  // carved
    ASSERT_TRUE(a->SetDestination({8, 0, 0.3f}));
    EXPECT_TRUE(a->pathPending());
    // Asked again while it waits, for its cell or another: it keeps its place, and the search
    // reads the destination when it begins.
    a->SetDestination({8.05f, 0, 0.32f});
    a->SetDestination({8.1f, 0, 0.2f});
    EXPECT_TRUE(a->pathPending());
    Frames(1, kFrame);
    ASSERT_FALSE(a->pathPending());
    ASSERT_GT(a->corners().size(), 1u);
    EXPECT_TRUE(Approximately(a->corners().back(), {8.1f, 0, 0.2f}));
    const std::vector<Vector3> way = a->corners();

    // The same cell (0.25 m squares): the way holds, only its end follows.
    a->SetDestination({8.2f, 0, 0.05f});
    EXPECT_FALSE(a->pathPending());
    ASSERT_EQ(a->corners().size(), way.size());
    for (size_t i = 0; i + 1 < way.size(); ++i) EXPECT_EQ(a->corners()[i], way[i]) << i;
    EXPECT_TRUE(Approximately(a->corners().back(), {8.2f, 0, 0.05f}));

    // Another cell a little from the end and in sight of it: the way is mended with one more
    // corner rather than looked for again.
    a->SetDestination({8.2f, 0, -1.5f});
    EXPECT_FALSE(a->pathPending());
    ASSERT_EQ(a->corners().size(), way.size() + 1);
    for (size_t i = 0; i + 1 < way.size(); ++i) EXPECT_EQ(a->corners()[i], way[i]) << i;
    EXPECT_TRUE(Approximately(a->corners()[way.size() - 1], {8.2f, 0, 0.05f}));
    EXPECT_TRUE(Approximately(a->corners().back(), {8.2f, 0, -1.5f}));

    // Another cell behind the block, beyond the reach of a mend: a new search.
    a->SetDestination({8, 0, -5});
    EXPECT_TRUE(a->pathPending());
    for (int i = 0; i < 200; ++i) {
        a->SetDestination({8, 0, -5});  // as the soldiers' movers do, every frame
        Frames(1, kFrame);
        const Vector3 p = a->transform()->position();
        ASSERT_FALSE(std::fabs(p.x) < 2 && std::fabs(p.z) < 2) << "inside the block at frame " << i;
    }
    EXPECT_LT(FlatDistance(a->transform()->position(), {8, 0, -5}), 1e-3f);
}

TEST_F(NavMeshAgent, LooksAgainWhenClosedCellsCrossItsWayOrItIsPutOffIt) {
    struct Case {
        const char* what;
        bool newBlock;  // else code moves it behind the block, out of sight of its next corner
    };
    for (const Case& c : {Case{"a block across its way", true}, Case{"moved off its way", false}}) {
        SCOPED_TRACE(c.what);
        NavMeshObstacle* block = Box({0, 0, 0}, {4, 1, 4});
        auto* a = Agent({-8, 0, 0.3f});
        a->acceleration(3.4028235e38f);
        Frames(1, kFrame);
        const Vector3 goal{8, 0, 0.3f};
        a->SetDestination(goal);
        Frames(1, kFrame);
        ASSERT_GT(a->corners().size(), 1u);
        const Vector3 turn = a->corners().front();  // round one side of the block
        NavMeshObstacle* second = nullptr;
        if (c.newBlock) {
            // Closes the gap it was heading for, from its side of the block to the edge.
            const float side = turn.z > 0 ? 1.0f : -1.0f;
            second = Box({0, 0, side * 11}, {4, 1, 18});
        } else {
            a->transform()->position({1, 0, turn.z > 0 ? -3.5f : 3.5f});
        }
        for (int i = 0; i < 400; ++i) {
            a->SetDestination(goal);
            Frames(1, kFrame);
            const Vector3 p = a->transform()->position();
            ASSERT_FALSE(std::fabs(p.x) < 2 && std::fabs(p.z) < 2) << "inside the block at frame " << i;
            if (second) {
                ASSERT_FALSE(std::fabs(p.x) < 2 && std::fabs(p.z - second->transform()->position().z) < 9);
            }
        }
        EXPECT_LT(FlatDistance(a->transform()->position(), goal), 1e-3f);
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(block->gameObject());
        if (second) Object::DestroyImmediate(second->gameObject());
        Frames(1, kFrame);
    }
}

TEST_F(NavMeshAgent, AskedAgainForAPointInClosedCellsItGoesToAnOpenCellNearItWhenItsOwnCloses) {
    Box({5, 0, 0}, {2, 1, 2});
    auto* a = Agent({-5, 0, 0});
    a->acceleration(3.4028235e38f);
    Frames(1, kFrame);
    const Vector3 target{5, 0, 0};  // inside the block
    a->SetDestination(target);
    const Vector3 first = a->destination();
    Frames(5, kFrame);
    // The cell it was heading for closes; the point asked for stays where it was.
    Box(first, {0.5f, 1, 0.5f});
    for (int i = 0; i < 200; ++i) {
        a->SetDestination(target);
        Frames(1, kFrame);
    }
    const Vector3 now = a->destination();
    EXPECT_GT(FlatDistance(now, first), 0.5f);
    EXPECT_LT(FlatDistance(a->transform()->position(), now), 1e-3f) << "arrived";
}

TEST_F(NavMeshAgent, GoesAsNearAsItCanToAnUnreachableGoalAndOnOnceTheWayOpens) {
    // A pen of four walls round the goal; the search goes over the cells outside it (several
    // frames of searching) before it settles for the nearest.
    std::vector<NavMeshObstacle*> pen = {Box({10, 0, 3}, {6, 1, 1}), Box({10, 0, -3}, {6, 1, 1}),
                                         Box({13, 0, 0}, {1, 1, 7}), Box({7, 0, 0}, {1, 1, 7})};
    auto* a = Agent({-15, 0, 0});
    a->acceleration(3.4028235e38f);
    Frames(1, kFrame);
    const Vector3 goal{9, 0, 0};
    a->SetDestination(goal);
    for (int i = 0; i < 30 && a->pathPending(); ++i) {
        Frames(1, kFrame);
        a->SetDestination(goal);  // as the soldiers' movers do, every frame: it keeps its place
    }
    EXPECT_FALSE(a->pathPending());
    ASSERT_TRUE(a->hasPath());
    const Vector3 end = a->corners().back();
    EXPECT_LT(FlatDistance(end, {6, 0, 0}), 0.3f) << "the cell seen nearest, outside the west wall";
    for (int i = 0; i < 300; ++i) {
        a->SetDestination(goal);
        Frames(1, kFrame);
    }
    EXPECT_LT(FlatDistance(a->transform()->position(), end), 0.3f);  // in that cell or at its side
    pen[3]->enabled(false);                                          // the west wall goes
    for (int i = 0; i < 150; ++i) {
        a->SetDestination(goal);
        Frames(1, kFrame);
    }
    EXPECT_LT(FlatDistance(a->transform()->position(), goal), 1e-3f);
}

TEST_F(NavMeshAgent, ADetourLongerThanOneSearchTakesIsWalkedSearchBySearch) {
    // A wall across nearly the whole surface: the way round it takes more cells than a first
    // search may expand, so that one ends short at the wall, and the next, with more, goes round.
    Box({0, 0, 0}, {36, 1, 1});
    auto* a = Agent({0, 0, -3});
    a->acceleration(3.4028235e38f);
    Frames(1, kFrame);
    const Vector3 goal{0, 0, 3};
    a->SetDestination(goal);
    for (int i = 0; i < 10 && a->pathPending(); ++i) Frames(1, kFrame);
    ASSERT_FALSE(a->pathPending());
    ASSERT_TRUE(a->hasPath());
    EXPECT_GT(FlatDistance(a->corners().back(), goal), 1.0f) << "the first search ends short";
    bool arrived = false;
    for (int i = 0; i < 900 && !arrived; ++i) {
        a->SetDestination(goal);
        Frames(1, kFrame);
        const Vector3 p = a->transform()->position();
        ASSERT_FALSE(std::fabs(p.x) < 18 && std::fabs(p.z) < 0.5f) << "inside the wall at frame " << i;
        arrived = FlatDistance(p, goal) < 1e-3f;
    }
    EXPECT_TRUE(arrived);
}

TEST_F(NavMeshAgent, ATroopBehindAWallSharesOneSearchAndEveryOneGoesRound) {
    // The way round takes more cells than the frame's budget has for two searches: the others
    // of the troop join the first one's way in the same frame, and each walks it from where it stands.
    Box({0, 0, 0}, {12, 1, 1});
    std::vector<engine::NavMeshAgent*> troop;
    for (float x : {-0.5f, 0.0f, 0.5f}) troop.push_back(Agent({x, 0, -2}));
    Frames(1, kFrame);
    const Vector3 goal{0, 0, 3};
    for (auto* a : troop) a->SetDestination(goal);
    for (int i = 0; i < 10 && troop[0]->pathPending(); ++i) Frames(1, kFrame);
    for (auto* a : troop) {
        EXPECT_FALSE(a->pathPending());
        ASSERT_TRUE(a->hasPath());
        EXPECT_LT(FlatDistance(a->corners().back(), goal), 1e-3f);
    }
    for (int i = 0; i < 600; ++i) {
        for (auto* a : troop) a->SetDestination(goal);
        Frames(1, kFrame);
        for (auto* a : troop) {
            const Vector3 p = a->transform()->position();
            ASSERT_FALSE(std::fabs(p.x) < 6 && std::fabs(p.z) < 0.5f) << "inside the wall at frame " << i;
        }
    }
    for (auto* a : troop) EXPECT_LT(FlatDistance(a->transform()->position(), goal), 1.5f);
}

// A crowd with blocks that come and go, run twice: the same positions to the last bit.
std::vector<Vector3> CrowdRun() {
    Runtime rt;
    auto* surface = GameObject::Create("Ground")->AddComponent<NavMeshSurface>();
    surface->size({40, 0, 30});
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 40; ++i) {
        bool left = i % 2 == 0;
        GameObject* go = GameObject::Create("a");
        go->transform()->position({left ? -15.0f : 15.0f, 0, -10.0f + static_cast<float>(i) * 0.5f});
        auto* a = go->AddComponent<engine::NavMeshAgent>();
        a->acceleration(3.4028235e38f);
        a->radius(0.4f);
        agents.push_back(a);
    }
    GameObject* block = GameObject::Create("block");
    auto* o = block->AddComponent<NavMeshObstacle>();
    o->shape(NavMeshObstacleShape::Box);
    o->size({3, 1, 6});
    o->carving(true);
    rt.RunFrames(1, kFrame);
    for (size_t i = 0; i < agents.size(); ++i)
        agents[i]->SetDestination({i % 2 == 0 ? 15.0f : -15.0f, 0, 10.0f - static_cast<float>(i) * 0.5f});
    for (int f = 0; f < 240; ++f) {
        if (f % 40 == 20) o->enabled(!o->enabled());
        rt.RunFrames(1, kFrame);
    }
    std::vector<Vector3> out;
    for (auto* a : agents) out.push_back(a->transform()->position());
    return out;
}

TEST_F(NavMeshAgent, IdenticalRunsEndInIdenticalPositions) {
    runtime.reset();
    std::vector<Vector3> first = CrowdRun(), second = CrowdRun();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
    runtime = std::make_unique<Runtime>();
}

}  // namespace

}  // namespace nav_mesh_agent_test
