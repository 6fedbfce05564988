// The 2D physics scene on Box2D: overlap queries against each shape (answer order included),
// contact messages by the pair's kind and their ends, the layer matrix, and bodies that follow
// their transforms.
#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace physics2d_test {
namespace {

using namespace engine;
using Log = std::vector<std::string>;

// Joins the object names in the order given, so comparing the result checks both which colliders
// answered and in what order. An empty list gives an empty string.
std::string Names(const std::vector<Collider2D*>& cs) {
    std::string s;
    for (Collider2D* c : cs) s += (s.empty() ? "" : ",") + c->gameObject()->name();
    return s;
}

// Writes "receiver:Message(other)" for every 2D contact message it gets.
class ContactLog2D : public MonoBehaviour {
public:
    // Note dereferences this without a check, so it has to be set right after AddComponent, before
    // the first step can send a message.
    Log* log = nullptr;
    // Optional hook that runs inside the message, so a test can destroy or toggle colliders while
    // contacts are still being delivered.
    std::function<void(const std::string&, Collider2D*)> then;
    void OnTriggerEnter2D(Collider2D* other) override { Note("Enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("Exit", other); }
    // There is no override for a continuing solid contact, so a pair of solid colliders that keeps
    // touching adds nothing to the log after its CollisionEnter.
    void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.collider); }

private:
    void Note(const std::string& what, Collider2D* other) {
        // The line is written before the hook runs, so it is kept, and `other` is still intact
        // when its name is read, even if the hook then destroys a collider.
        log->push_back(gameObject()->name() + ":" + what + "(" + other->gameObject()->name() + ")");
        if (then) then(what, other);
    }
};

// None means a collider without any Rigidbody2D on its object.
enum class Body { None, Dynamic, Kinematic };

class Physics2DScene : public testsupport::EngineTest {
protected:
    // A circle of radius 0.5 at (x, y) with a contact log.
    CircleCollider2D* Ball(const std::string& name, float x, bool trigger, Body body, float y = 0) {
        GameObject* go = GameObject::Create(name);
        // The place is set before the collider exists. A collider moved later is not seen by
        // queries until a sync, as QueriesSeeAMovedColliderOnTheNextFrameOrAfterSync shows.
        go->transform()->position({x, y, 0});
        if (body != Body::None) {
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->bodyType(body == Body::Dynamic ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
        }
        auto* c = go->AddComponent<CircleCollider2D>();
        c->isTrigger(trigger);
        // Every ball writes to the same log, so the expected lists also fix the order of messages
        // between objects.
        go->AddComponent<ContactLog2D>()->log = &log;
        return c;
    }
    // One frame of one fixed step.
    void Step(int n = 1) { Frames(n, 0.02); }
    Log log;
};

// ---------------------------------------------------------------- queries

using Physics2D = Physics2DScene;  // suites are named after the classes under test

TEST_F(Physics2D, OverlapQueriesAnswerEachShapeInCreationOrder) {
    auto make = [](const char* name, Vector3 at, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->localPosition(at);
        return go;
    };
    make("circle", {0, 0, 0})->AddComponent<CircleCollider2D>();
    make("box", {3, 0, 0})->AddComponent<BoxCollider2D>()->size({2, 1});
    GameObject* turned = make("turned", {0, 3, 0});
    // The 2 x 0.5 box centred at (0, 3) now lies along the diagonal. Point (0.6, 3.6) is 0.85 from
    // the centre along the long axis, inside its half length of 1. Point (0.6, 2.4) is 0.85 away
    // across it, beyond the half width of 0.25.
    turned->transform()->eulerAngles({0, 0, 45});
    turned->AddComponent<BoxCollider2D>()->size({2, 0.5f});
    // A concave U of 10 points (a notch from the top), under a parent scaled twice.
    GameObject* parent = make("parent", {10, 0, 0});
    // Under this parent a local point (x, y) of the polygon lands at (10 + 2x, 2y). So (13, 5) is
    // local (1.5, 2.5), between the arms, and (9.6, 3) is local (-0.2, 1.5), in the bulge that
    // reaches out to -0.3.
    parent->transform()->localScale({2, 2, 1});
    auto* u = make("poly", {0, 0, 0}, parent->transform())->AddComponent<PolygonCollider2D>();
    // Concave and with more than 8 corners, this outline cannot be a single Box2D polygon, which
    // is convex and limited to 8 by default. The collider must still answer as one.
    const std::vector<Vector2> path{{0, 0},       {3, 0},       {3, 3},    {2.2f, 3}, {2.2f, 1.2f},
                                    {1.5f, 1.6f}, {0.8f, 1.2f}, {0.8f, 3}, {0, 3},    {-0.3f, 1.5f}};
    u->points(path);
    auto* off = make("off", {0, 0, 0})->AddComponent<CircleCollider2D>();
    off->radius(1);
    // This circle covers the origin, so it would show up in the first query if disabled colliders
    // took part.
    off->enabled(false);
    GameObject* zz = make("ziz", {0, 0, 0});
    zz->layer(27);
    zz->AddComponent<CircleCollider2D>()->radius(0.3f);

    // The path comes back with the points that were set, whatever shapes the collider builds from
    // them.
    EXPECT_EQ(u->GetPath(0).size(), 10u);
    // A mask has one bit per layer, so 1 selects layer 0, where the objects are unless a test
    // moves them.
    const int all = engine::Physics2D::AllLayers, def = 1;
    struct Point {
        Vector2 p;
        int mask;
        const char* hits;
    };
    const Point points[] = {
        {{0, 0}, all, "circle,ziz"},  // the disabled one never answers
        {{0, 0}, def, "circle"},      // masks leave layer 27 out
        {{0.45f, 0}, all, "circle"},  // outside the small circle
        {{3.9f, 0.4f}, all, "box"},    {{4.05f, 0}, all, ""},
        {{0.6f, 3.6f}, all, "turned"},  // along the turned box
        {{0.6f, 2.4f}, all, ""},        // across it, outside
        {{11, 5}, all, "poly"},        {{15, 5}, all, "poly"},
        {{13, 1}, all, "poly"},        {{13, 5}, all, ""},  // in the notch
        {{9.6f, 3}, all, "poly"},                           // the bulge on the left, scaled
    };
    for (const Point& q : points)
        EXPECT_EQ(Names(engine::Physics2D::OverlapPointAll(q.p, q.mask)), q.hits) << q.p.x << "," << q.p.y;

    struct Circle {
        Vector2 c;
        float r;
        const char* hits;
    };
    // The gaps are worked out from the shapes. The box starts at x = 2, so radius 0.45 around 1.5
    // ends at 1.95 and misses, while 0.55 reaches 2.05. The notch walls are 1.4 from (13, 5), so
    // 0.2 touches nothing and 1.6 reaches both. The last circle covers the whole scene and, with
    // the default mask, includes layer 27.
    const Circle circles[] = {
        {{1.2f, 0}, 0.25f, ""},
        {{0.9f, 0}, 0.45f, "circle"},
        {{1.5f, 0}, 0.45f, ""},  // 0.05 short of the box: beyond Box2D's skin
        {{1.5f, 0}, 0.55f, "box"},
        {{13, 5}, 0.2f, ""},
        {{13, 5}, 1.6f, "poly"},  // both arms, one answer
        {{5, 1}, 20, "circle,box,turned,poly,ziz"},
    };
    for (const Circle& q : circles)
        EXPECT_EQ(Names(engine::Physics2D::OverlapCircleAll(q.c, q.r)), q.hits)
            << q.c.x << "," << q.c.y << " r" << q.r;
    // The single-answer form gives the first collider in creation order, and null when nothing
    // overlaps.
    EXPECT_EQ(engine::Physics2D::OverlapCircle({5, 1}, 20)->gameObject()->name(), "circle");
    EXPECT_EQ(engine::Physics2D::OverlapCircle({50, 50}, 1), nullptr);

    // Takes world coordinates and tests the real outline: (13, 5) lies within the bounds checked
    // below, but in the notch.
    EXPECT_TRUE(u->OverlapPoint({11, 5}));
    EXPECT_FALSE(u->OverlapPoint({13, 5}));
    const Bounds b = u->bounds();
    // World bounds under the parent's scale: 10 + 2 * -0.3 = 9.4 on the left, 10 + 2 * 3 = 16 on
    // the right and 2 * 3 = 6 on top.
    EXPECT_NEAR(b.min().x, 9.4f, 1e-5f);
    EXPECT_NEAR(b.max().x, 16, 1e-5f);
    EXPECT_NEAR(b.max().y, 6, 1e-5f);
}

TEST_F(Physics2D, QueriesSeeAMovedColliderOnTheNextFrameOrAfterSync) {
    GameObject* go = GameObject::Create("c");
    go->AddComponent<CircleCollider2D>();
    // A new collider answers at once, without a frame or a sync; it is the later move that has to
    // be synced.
    EXPECT_EQ(Names(engine::Physics2D::OverlapPointAll({0, 0})), "c");
    go->transform()->position({5, 0, 0});
    EXPECT_EQ(Names(engine::Physics2D::OverlapPointAll({5, 0})), "");  // still as the frame found it
    engine::Physics2D::SyncTransforms();
    EXPECT_EQ(Names(engine::Physics2D::OverlapPointAll({5, 0})), "c");
    EXPECT_EQ(Names(engine::Physics2D::OverlapPointAll({0, 0})), "");
}

// ---------------------------------------------------------------- contacts

using Collider2D = Physics2DScene;

TEST_F(Collider2D, PairKindsGiveTheirMessagesToBothSides) {
    struct Case {
        bool triggerA;
        Body bodyA;
        bool triggerB;
        Body bodyB;
        Log expected;
    };
    // One trigger in the pair is enough to turn the collision message into a trigger message for
    // both sides. The balls are 0.6 apart with radii of 0.5, so they overlap in every case, and an
    // empty list is due to the kinds alone.
    const Case cases[] = {
        {true, Body::Dynamic, false, Body::None, {"a:Enter(b)", "b:Enter(a)"}},
        {false, Body::Dynamic, false, Body::None, {"a:CollisionEnter(b)", "b:CollisionEnter(a)"}},
        {false, Body::Dynamic, false, Body::Dynamic, {"a:CollisionEnter(b)", "b:CollisionEnter(a)"}},
        {true, Body::Dynamic, true, Body::Kinematic, {"a:Enter(b)", "b:Enter(a)"}},
        {false, Body::Kinematic, false, Body::Dynamic, {"a:CollisionEnter(b)", "b:CollisionEnter(a)"}},
        // Box2D pairs nothing without a Dynamic body.
        {true, Body::Kinematic, false, Body::None, {}},
        {false, Body::Kinematic, false, Body::Kinematic, {}},
        {true, Body::None, false, Body::None, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        // A new Runtime gives each case an empty scene, so the balls of the previous case cannot
        // touch these. The log is cleared after the swap, which also drops whatever the old scene
        // might write as it goes away.
        runtime = std::make_unique<Runtime>(Options());
        log.clear();
        Ball("a", 0, c.triggerA, c.bodyA);
        Ball("b", 0.6f, c.triggerB, c.bodyB);
        Step();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(Collider2D, AColliderBelowItsBodyReportsToBothObjects) {
    GameObject* holder = GameObject::Create("holder");
    // Left at its default body type, which has to be Dynamic here: without a Dynamic body, part
    // and wall would not pair.
    holder->AddComponent<engine::Rigidbody2D>();
    holder->AddComponent<ContactLog2D>()->log = &log;
    GameObject* part = GameObject::Create("part", holder->transform());
    part->transform()->localPosition({2, 0, 0});
    part->AddComponent<CircleCollider2D>()->isTrigger(true);
    part->AddComponent<ContactLog2D>()->log = &log;
    Ball("wall", 2.5f, false, Body::None);
    Step();
    // The collider's own object hears first, then the object holding the body, then the other
    // side. The wall is told of part, the object with the collider, and not of holder.
    EXPECT_EQ(log, (Log{"part:Enter(wall)", "holder:Enter(wall)", "wall:Enter(part)"}));
}

TEST_F(Collider2D, EnterStayExitFollowTheFixedStepAtEachTimeScale) {
    Ball("a", 0, true, Body::Dynamic);
    CircleCollider2D* b = Ball("b", 0.6f, false, Body::None);
    Time::timeScale(0);
    Step(3);
    EXPECT_EQ(log, Log{});
    // A 0.02 s frame now covers 0.04 s of game time, so both steps fall in one frame: the first
    // gives Enter, the second Stay.
    Time::timeScale(2);
    Step();  // two steps in the frame
    EXPECT_EQ(log, (Log{"a:Enter(b)", "b:Enter(a)", "a:Stay(b)", "b:Stay(a)"}));
    log.clear();
    Time::timeScale(1);
    Step();
    EXPECT_EQ(log, (Log{"a:Stay(b)", "b:Stay(a)"}));
    log.clear();
    b->transform()->position({5, 0, 0});
    Step();
    EXPECT_EQ(log, (Log{"a:Exit(b)", "b:Exit(a)"}));
    log.clear();
    // Exit is sent once, and the separated pair stays silent after it.
    Step(2);
    EXPECT_EQ(log, Log{});
}

TEST_F(Collider2D, SolidContactsEndWithCollisionExit) {
    engine::Rigidbody2D* rb = Ball("a", 0, false, Body::Dynamic)->attachedRigidbody();
    Ball("b", 0.6f, false, Body::None);
    Step();
    EXPECT_EQ(log, (Log{"a:CollisionEnter(b)", "b:CollisionEnter(a)"}));
    log.clear();
    rb->position({-5, 0});
    // Drops any speed that the first step gave the ball while pushing the overlapping pair apart,
    // so it starts from rest at its new place.
    rb->velocity({0, 0});
    Step();
    EXPECT_EQ(log, (Log{"a:CollisionExit(b)", "b:CollisionExit(a)"}));
}

TEST_F(Collider2D, TheLayerMatrixLetsZizLayersMeetOnlyEachOther) {
    CircleCollider2D* player = Ball("player", 0, true, Body::Dynamic);
    player->gameObject()->layer(27);
    Ball("enemy", 0.6f, false, Body::None)->gameObject()->layer(28);
    Ball("ground", -0.6f, false, Body::None);  // layer 0
    // At (0, 0.9) it overlaps player, 0.9 away, but not enemy or ground, both about 1.08 away with
    // radii adding up to 1. So player takes part in every pair that can touch, and ground, 0.6
    // from player, stays out of the first log by its layer alone.
    CircleCollider2D* mate = Ball("mate", 0, true, Body::Dynamic, 0.9f);
    mate->gameObject()->layer(27);
    Step();
    EXPECT_EQ(
        log, (Log{"player:Enter(enemy)", "enemy:Enter(player)", "player:Enter(mate)", "mate:Enter(player)"}));
    // Leaving the Ziz layers at run time ends the contacts that the matrix now refuses.
    log.clear();
    // The new layer 0 is refused by both 28 and 27. Unlike disabling a collider, this ends the
    // contacts with Exit messages.
    player->gameObject()->layer(0);
    Step();
    EXPECT_EQ(log,
              (Log{"player:Exit(enemy)", "enemy:Exit(player)", "player:Exit(mate)", "mate:Exit(player)"}));
    // Box2D pairs the newly allowed one at the end of that step: it enters on the next.
    log.clear();
    Step();
    EXPECT_EQ(log, (Log{"player:Enter(ground)", "ground:Enter(player)"}));
}

TEST_F(Collider2D, AColliderDestroyedInItsOwnEnterIsSkippedAndNeverExits) {
    // Made before mover so that it is the first of the pair to hear: in these tests the collider
    // created earlier receives first. The destruction then falls between the two messages of one
    // pair.
    CircleCollider2D* self = Ball("self", 0.6f, false, Body::None);
    Ball("mover", 0, true, Body::Dynamic);
    Ball("other", -0.6f, false, Body::None);
    self->GetComponent<ContactLog2D>()->then = [&](const std::string& what, engine::Collider2D*) {
        // Destroys the collider alone. Its object and the log component whose hook is running stay
        // alive.
        if (what == "Enter") Object::DestroyImmediate(self);
    };
    Step();
    // Mover gets no Enter for the destroyed collider, while its contact with other is still
    // delivered to both sides.
    EXPECT_EQ(log, (Log{"self:Enter(mover)", "mover:Enter(other)", "other:Enter(mover)"}));
    log.clear();
    Step();
    EXPECT_EQ(log, (Log{"mover:Stay(other)", "other:Stay(mover)"}));
}

TEST_F(Collider2D, DisabledAndEnabledInsideAPartnerItEntersAgainWithoutExit) {
    CircleCollider2D* a = Ball("a", 0, true, Body::Dynamic);
    CircleCollider2D* b = Ball("b", 0.6f, false, Body::None);
    bool toggled = false;
    a->GetComponent<ContactLog2D>()->then = [&](const std::string& what, engine::Collider2D*) {
        if (what == "Stay" && !toggled) {
            toggled = true;
            b->enabled(false);
            b->enabled(true);
        }
    };
    Step(3);
    // In the second step the hook runs within a's Stay, so b's own Stay is dropped. The third step
    // treats the pair as new.
    EXPECT_EQ(log, (Log{"a:Enter(b)", "b:Enter(a)", "a:Stay(b)", "a:Enter(b)", "b:Enter(a)"}));
    log.clear();
    // Switched off for good: over without a message; deactivating does the same.
    b->enabled(false);
    Step();
    b->enabled(true);
    Step();
    b->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(log, (Log{"a:Enter(b)", "b:Enter(a)"}));
}

// ---------------------------------------------------------------- bodies

using Rigidbody2D = Physics2DScene;

TEST_F(Rigidbody2D, ATransformMovedByCodeIsSeenByTheNextStep) {
    CircleCollider2D* a = Ball("a", 0, true, Body::Dynamic);
    Ball("b", 5, false, Body::None);
    Step();
    EXPECT_EQ(log, Log{});
    a->transform()->position({5, 0.2f, 0});
    Step();
    EXPECT_EQ(log, (Log{"a:Enter(b)", "b:Enter(a)"}));
    // An exact match: the step adopts the transform's position, and a trigger contact does not
    // push the ball away from it.
    EXPECT_EQ(a->attachedRigidbody()->position().x, 5);
    EXPECT_FLOAT_EQ(a->attachedRigidbody()->position().y, 0.2f);
}

TEST_F(Rigidbody2D, VelocityMovesTheBodyAndPositionWithZeroVelocityStaysPut) {
    engine::Rigidbody2D* rb = Ball("a", 0, true, Body::Dynamic)->attachedRigidbody();
    rb->velocity({1, 0});
    Step(25);  // 0.5 s
    // 25 steps of 0.02 s at 1 unit per second give 0.5, read from the transform to show that the
    // body's motion is written back to it.
    EXPECT_NEAR(rb->transform()->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-6f);
    rb->position({2, 3});
    rb->velocity({0, 0});
    Step(10);
    EXPECT_EQ(rb->position().x, 2);
    // Ball leaves the gravity scale at its default, so a y that stays at exactly 3 also shows that
    // nothing pulls the ball down in this scene.
    EXPECT_EQ(rb->position().y, 3);
    EXPECT_EQ(rb->transform()->position().x, 2);
}

TEST_F(Rigidbody2D, ANotSimulatedBodyHasNoContactsAndNoQueries) {
    engine::Rigidbody2D* rb = Ball("a", 0, true, Body::Dynamic)->attachedRigidbody();
    Ball("b", 0.6f, false, Body::None);
    rb->simulated(false);
    Step(2);
    EXPECT_EQ(log, Log{});
    // The point is inside a but 0.9 from the centre of b, so the empty answer depends on a alone.
    EXPECT_EQ(Names(engine::Physics2D::OverlapPointAll({-0.3f, 0})), "");
    rb->simulated(true);
    Step();
    EXPECT_EQ(log, (Log{"a:Enter(b)", "b:Enter(a)"}));
}

TEST_F(Rigidbody2D, ASolidContactOffCentreTurnsABodyUnlessItsRotationIsFrozen) {
    for (bool frozen : {false, true}) {
        // A box struck off its centre by a moving ball.
        GameObject* box = GameObject::Create(frozen ? "frozen" : "free");
        box->transform()->position({0, 0, 0});
        auto* rb = box->AddComponent<engine::Rigidbody2D>();
        rb->gravityScale(0);
        rb->freezeRotation(frozen);
        box->AddComponent<BoxCollider2D>()->size({1, 1});
        // The ball's edge starts 1 unit from the box's left face and arrives after about 0.2 s,
        // well within the 30 steps (0.6 s). At height 0.45 it hits the face near its upper corner,
        // so the push turns the box.
        CircleCollider2D* ball = Ball(frozen ? "ball2" : "ball1", -2, false, Body::Dynamic, 0.45f);
        ball->attachedRigidbody()->gravityScale(0);
        ball->attachedRigidbody()->velocity({5, 0});
        Step(30);
        const float turned = std::fabs(box->transform()->eulerAngles().z);
        if (frozen)
            EXPECT_EQ(turned, 0) << "frozen";
        else
            EXPECT_GT(turned, 1) << "free";
        // Both rounds use the same places, so the first pair has to be gone, with a frame run
        // after the Destroy calls, before the next box is put at the origin.
        GameObject::Destroy(box);
        GameObject::Destroy(ball->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace physics2d_test
