/*
 * Checks the particle, line, sprite, mesh and trail renderers through the state they report, not
 * through drawn pixels. Each test puts components on new GameObjects, changes their settings or
 * moves their transforms, and reads back counts, bounds, colours or copies. Where time matters the
 * engine is stepped in frames of 0.1 s, and the expected numbers follow from that step. The
 * fixtures bear the names of the components, which are therefore written with engine:: throughout.
 */
#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LineRenderer.h"
#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/TrailRenderer.h"
#include "support/EngineFixture.h"

namespace renderers_test {

namespace {

using engine::GameObject;
using engine::Vector3;

// Fixtures are named after the classes under test.
class ParticleSystem : public testsupport::EngineTest {
protected:
    // A system that does not start by itself, with frames of 0.1 s.
    engine::ParticleSystem* Make(float duration, bool loop, float rate, float lifetime, int max = 1000) {
        auto* go = GameObject::Create("fx");
        // Inactive while it is set up: a system added to an active object starts playing at once,
        // before playOnAwake could be turned off.
        go->SetActive(false);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().duration = duration;
        ps->main().loop = loop;
        ps->main().startLifetime = lifetime;
        ps->main().maxParticles = max;
        ps->emission().rateOverTime = rate;
        go->SetActive(true);
        Frames(1, 0.1);  // Start
        return ps;
    }
    // Steps of 0.1 s, so a rate of 10 a second gives one particle a frame.
    void Run(double seconds) { Seconds(seconds, 0.1); }
};
class LineRenderer : public testsupport::EngineTest {};
class SpriteRenderer : public testsupport::EngineTest {};
class MeshRenderer : public testsupport::EngineTest {};
class TrailRenderer : public testsupport::EngineTest {};

TEST_F(ParticleSystem, EmitsAtItsRateForItsDurationThenDiesOut) {
    auto* ps = Make(1, false, 10, 0.5f);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    Run(0.3);
    EXPECT_TRUE(ps->isEmitting());
    // Three frames at one particle each.
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_NEAR(ps->time(), 0.3f, 1e-4);
    Run(0.7);  // the cycle ends; particles live on
    // Emission ends with the one-second cycle, yet the system counts as playing until its last
    // particle has died.
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // Ten were emitted in the second, and those from its first half have already died.
    EXPECT_EQ(ps->particleCount(), 5);  // each lives 0.5 s
    Run(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystem, LoopsWrapTheirTimeAndNeverExceedMaxParticles) {
    auto* ps = Make(0.5f, true, 100, 10, 25);
    ps->Play();
    Run(1.2);
    EXPECT_TRUE(ps->isEmitting());
    // 1.2 s is two full cycles of 0.5 s and 0.2 s of the third.
    EXPECT_NEAR(ps->time(), 0.2f, 1e-4);
    // 100 a second would have made about 120 by now, and with a lifetime of 10 s none has died, so
    // the limit alone holds the count at 25.
    EXPECT_EQ(ps->particleCount(), 25);
    // Emitting by hand obeys the same limit.
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 25);
    ps->main().maxParticles = 2;  // a thinned effect keeps what it has but adds none
    ps->Clear();
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 2);
}

TEST_F(ParticleSystem, StopLetsParticlesLiveOutOrClearsThem) {
    auto* ps = Make(5, true, 10, 1);
    ps->Play();
    Run(0.5);
    ps->Stop();
    // Stopped refers to emission only: the five particles already out live on, and IsAlive() stays
    // true for them.
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->IsAlive());
    Run(0.5);
    EXPECT_GT(ps->particleCount(), 0);
    // One second after the stop even the youngest particle has reached its lifetime of 1 s.
    Run(0.5);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    Run(0.3);
    // With StopEmittingAndClear the particles go at once, with no frame in between.
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystem, PausedItHoldsAndPlayResumes) {
    auto* ps = Make(5, true, 10, 5);
    ps->Play();
    Run(0.3);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    // Neither emission nor the system's clock moves during this second: afterwards 0.2 s more
    // brings 3 particles to 5 and the time to 0.5, not 1.5.
    Run(1);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Play();
    Run(0.2);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_NEAR(ps->time(), 0.5f, 1e-4);
}

TEST_F(ParticleSystem, RunsOnGameTimeUnlessToldOtherwise) {
    auto* scaled = Make(5, true, 10, 5);
    auto* real = Make(5, true, 10, 5);
    real->main().useUnscaledTime = true;
    scaled->Play();
    real->Play();
    // Set only after Make(), which needs a frame of its own, and after Play(), so both systems
    // start alike and differ just in the clock they follow.
    engine::Time::timeScale(0);
    Run(0.5);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(real->particleCount(), 5);
}

TEST_F(ParticleSystem, PlaysWithItsChildrenAndOnAwake) {
    auto* parent = Make(5, true, 10, 5);
    // The object is active, so the system plays as soon as it is added.
    auto* child = GameObject::Create("child", parent->transform())->AddComponent<engine::ParticleSystem>();
    EXPECT_TRUE(child->isPlaying());  // playOnAwake by default
    child->Stop();
    // Play() reaches the children by default; Stop(false) below keeps to the system itself.
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());

    // Hidden, it stops and clears; shown again, it starts over.
    Run(0.5);
    EXPECT_GT(child->particleCount(), 0);
    parent->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Passing false asks about this system alone; the default counts the children too.
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());  // through its child
    child->gameObject()->SetActive(false);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(child->isStopped());
    EXPECT_FALSE(parent->IsAlive());
    child->gameObject()->SetActive(true);
    EXPECT_TRUE(child->isPlaying());
    // Its earlier half second is forgotten: showing it again starts a new run from 0.
    EXPECT_FLOAT_EQ(child->time(), 0);
}

TEST_F(LineRenderer, KeepsItsPointsAndRefusesIndexesOutside) {
    auto* go = GameObject::Create("line");
    go->transform()->position({10, 0, 0});
    auto* line = go->AddComponent<engine::LineRenderer>();
    // New points start at zero, which is why point 0 can be read below without having been set.
    line->positionCount(2);
    line->SetPosition(1, {1, 2, 0});
    // The error is expected, so its echo is turned off around the call; it is still captured,
    // which the next check relies on.
    engine::Debug::SetEcho(false);
    line->SetPosition(2, {9, 9, 9});
    engine::Debug::SetEcho(true);
    EXPECT_TRUE(engine::Debug::CaptureContains("out of bounds", engine::LogType::Error));
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3::zero());
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 0));
    EXPECT_EQ(line->WorldPosition(1), Vector3(1, 2, 0));
    // In world space a point is used as it stands; in local space it goes through the transform,
    // here 10 + 1 = 11 on x.
    line->useWorldSpace(false);
    EXPECT_EQ(line->WorldPosition(1), Vector3(11, 2, 0));

    line->startWidth(0.1f);
    line->endWidth(0.3f);
    line->widthMultiplier(2);
    // Halfway between 0.1 and 0.3 is 0.2, times the multiplier 2.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.4f);
    line->startColor(engine::Color::black());
    // The end colour is left at its default white, so halfway from black is 0.5.
    EXPECT_FLOAT_EQ(line->ColorAt(0.5f).r, 0.5f);
    line->positionCount(0);
    EXPECT_TRUE(line->GetPositions().empty());
}

TEST_F(SpriteRenderer, CopiesKeepTheSettings) {
    auto* r = GameObject::Create("unit")->AddComponent<engine::SpriteRenderer>();
    r->color({1, 0, 0, 0.5f});
    r->flipX(true);
    r->sortingOrder(7);
    // Instantiating a component copies its whole object and returns the matching component of the
    // copy.
    auto* copy = engine::Instantiate(r);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->color(), engine::Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(copy->flipX());
    EXPECT_FALSE(copy->flipY());
    EXPECT_EQ(copy->sortingOrder(), 7);
}

TEST_F(MeshRenderer, BoundsAreTheWorldBoxAroundTheTransformedLocalBox) {
    auto* go = GameObject::Create("wall");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(r->bounds(), engine::Bounds({0, 0, 0}, {1, 1, 1}));  // a unit box by default
    // Centred half a unit up and 4 deep, so that a wrong order of scale and turn would show in the
    // result.
    r->localBounds(engine::Bounds({0, 0.5f, 0}, {1, 1, 4}));
    go->transform()->position({1, 2, 3});
    go->transform()->localScale({2, 1, 1});
    go->transform()->localEulerAngles({0, 90, 0});  // 2 wide, 4 deep turns into 4 wide, 2 deep
    engine::Bounds b = r->bounds();
    // The local centre (0, 0.5, 0) lies on the turning axis and is only moved: (1, 2 + 0.5, 3).
    EXPECT_TRUE(engine::Approximately(b.center, {1, 2.5f, 3}));
    EXPECT_TRUE(engine::Approximately(b.size(), {4, 1, 2}));
    auto* child = GameObject::Create("cap", go->transform())->AddComponent<engine::MeshRenderer>();
    child->transform()->localPosition({0, 0, 1});  // one local unit forward is +x after the turn
    // The child sits at the parent's (1, 2, 3) plus one unit on x. The parent's x scale of 2
    // doesn't stretch the step, which is along local z.
    EXPECT_TRUE(engine::Approximately(child->bounds().center, {2, 2, 3}));
}

TEST_F(MeshRenderer, CopiesGetMaterialsOfTheirOwn) {
    auto* r = GameObject::Create("obstacle")->AddComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Material>(nullptr);
    m->SetFloat("_Opacity", 1);
    r->materials({m, std::make_shared<engine::Material>(nullptr)});
    r->receiveShadows(false);
    auto* copy = engine::Instantiate(r);
    ASSERT_EQ(copy->materials().size(), 2u);
    EXPECT_FALSE(copy->receiveShadows());
    // The copy has a material object of its own, so comparing the pointers is enough to tell them
    // apart.
    EXPECT_NE(copy->material(), m);
    copy->material()->SetFloat("_Opacity", 0.44f);  // fading one copy leaves the others alone
    EXPECT_FLOAT_EQ(m->GetFloat("_Opacity"), 1);
    EXPECT_FLOAT_EQ(copy->material()->GetFloat("_Opacity"), 0.44f);
    auto shared = std::make_shared<engine::Material>(nullptr);
    r->material(shared);  // code that sets a material shares it as given
    EXPECT_EQ(r->material(), shared);
    // Setting the single material replaces the first and leaves the second slot in place.
    EXPECT_EQ(r->materials().size(), 2u);
}

TEST_F(TrailRenderer, KeepsThePointsOfItsLifetimeOnGameTimeAndClears) {
    auto* go = GameObject::Create("arrow");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    // Between two frame steps on purpose: with frames of 0.1 s a point's age never falls right on
    // the limit, where rounding would decide.
    trail->time(0.55f);
    trail->minVertexDistance(0.5f);
    for (int i = 0; i < 10; ++i) {
        go->transform()->position({static_cast<float>(i), 0, 0});
        Frames(1, 0.1);
    }
    // One point a frame at x = 0 to 9. After the last frame the point at 4 is 0.5 s old and stays,
    // while the one at 3 is 0.6 s old and is gone, leaving 4 to 9.
    EXPECT_EQ(trail->positionCount(), 6);  // the points of the last 0.55 s, oldest first
    EXPECT_TRUE(engine::Approximately(trail->GetPosition(0), {4, 0, 0}));
    EXPECT_TRUE(engine::Approximately(trail->bounds().size(), {5, 0, 0}));
    go->transform()->position({9.2f, 0, 0});  // closer than minVertexDistance: no new point
    Frames(1, 0.1);
    EXPECT_TRUE(engine::Approximately(trail->GetPosition(trail->positionCount() - 1), {9, 0, 0}));
    engine::Time::timeScale(2);  // points live half as long in real time
    go->transform()->position({20, 0, 0});
    // Each frame now counts 0.2 s, so after 0.6 s all the old points have expired and only the one
    // laid at x = 20 is left.
    Frames(3, 0.1);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();  // a projectile taken from its pool starts without its old trail
    EXPECT_EQ(trail->positionCount(), 0);
    // With emitting off, even a move of 10 units leaves no point.
    trail->emitting(false);
    go->transform()->position({30, 0, 0});
    Frames(1, 0.1);
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace

}  // namespace renderers_test
