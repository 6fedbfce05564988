// Contacts each fixed step by the pair's kind, to the collider's and its body's behaviours, with
// enter, stay and exit and the ways a contact ends silently; rays against the three shapes.
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace physics_test {

namespace {

using namespace engine;

using Log = std::vector<std::string>;

// Writes "receiver:Message(other)" for every contact message it gets.
class ContactLog : public MonoBehaviour {
public:
    // Not owned. Note() dereferences it without a check, so it must be set before the first
    // message arrives; Listen() points it at the fixture's log.
    Log* log = nullptr;
    // Optional hook for the first touch. Note() runs it for Enter and Collide but not for Stay or
    // Exit, so it fires once per contact rather than once per step.
    std::function<void(Collider*)> onEnter;
    void OnTriggerEnter(Collider* other) override { Note("Enter", other); }
    void OnTriggerStay(Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(Collider* other) override { Note("Exit", other); }
    // A solid contact arrives wrapped in a Collision; its collider member is the other side, so
    // the log line has the same form as a trigger's.
    void OnCollisionEnter(const Collision& c) override { Note("Collide", c.collider); }

private:
    // Appends the line first and runs the hook last. A hook may destroy this very component, so
    // the message is already recorded by then and no member is read after the call.
    void Note(const char* what, Collider* other) {
        log->push_back(gameObject()->name() + ":" + what + "(" + other->gameObject()->name() + ")");
        if (onEnter && std::string(what) != "Stay" && std::string(what) != "Exit") onEnter(other);
    }
};

// Shared ground for the contact and ray tests. Its name hides engine::Physics inside every
// TEST_F(Physics, ...), which is why calls to the engine's class are written out in full. gtest
// builds a new fixture for each test, so the log starts empty.
class Physics : public testsupport::EngineTest {
protected:
    // None adds no Rigidbody at all; Dynamic and Kinematic both add one and differ in its
    // isKinematic flag.
    enum class Body { None, Dynamic, Kinematic };

    // A sphere of radius 0.5 at x, on its own object or under a parent that holds the body.
    GameObject* Ball(const std::string& name, float x, bool trigger, Body body, bool bodyOnParent = false) {
        // The holder carries the position and the body. With bodyOnParent it keeps the name
        // "<name>Body" and the collider goes on a child called name; otherwise holder and collider
        // object are the same and the holder is renamed to name.
        GameObject* holder = GameObject::Create(name + "Body");
        GameObject* go = bodyOnParent ? GameObject::Create(name, holder->transform()) : holder;
        if (!bodyOnParent) go->name(name);
        // Placing the holder moves the child along with it, so x is the ball's position in both
        // layouts.
        holder->transform()->position({x, 0, 0});
        auto* c = go->AddComponent<SphereCollider>();
        c->isTrigger(trigger);
        if (body != Body::None) holder->AddComponent<Rigidbody>()->isKinematic(body == Body::Kinematic);
        Listen(go);
        // Only when the two objects differ: a second ContactLog on a single object would write
        // each message twice.
        if (bodyOnParent) Listen(holder);
        // The collider's object is returned, not the holder. With bodyOnParent a caller reaches
        // the body through the parent or by the name "<name>Body".
        return go;
    }
    // Adds a receiver that writes to the shared log. Called twice on one object it would add two
    // receivers, and every message would be logged twice.
    ContactLog* Listen(GameObject* go) {
        auto* l = go->AddComponent<ContactLog>();
        l->log = &log;
        return l;
    }
    // One frame of 0.02 s, which is one fixed step at time scale 1. At scale 2 the same call runs
    // two steps, and at 0 none.
    void Step() { Frames(1, 0.02); }
    // Hands over the messages gathered since the last call and leaves the log empty, so each
    // expectation covers just the steps run in between.
    Log Take() {
        Log out;
        out.swap(log);
        return out;
    }

    // All listeners of a test write here, so the order of entries is the order of delivery across
    // objects, and the expectations check that order too.
    Log log;
};

// Runs one pair of overlapping balls through the combinations of trigger, solid and body kind, and
// checks the first step, the second step and the step after destruction.
TEST_F(Physics, PairKindsDecideTheMessagesAndWhoGetsThem) {
    struct Case {
        const char* what;
        bool triggerA;
        Body bodyA;
        bool triggerB;
        Body bodyB;
        // Messages of the first step, in delivery order; empty means the pair makes no contact.
        // What the second step should say is worked out from this list.
        Log expected;
    };
    const Case cases[] = {
        {"trigger and solid without bodies", true, Body::None, false, Body::None, {}},
        {"trigger and a body", true, Body::None, false, Body::Dynamic, {"A:Enter(B)", "B:Enter(A)"}},
        {"kinematic trigger and a static solid",
         true,
         Body::Kinematic,
         false,
         Body::None,
         {"A:Enter(B)", "B:Enter(A)"}},
        {"two triggers, one kinematic",
         true,
         Body::None,
         true,
         Body::Kinematic,
         {"A:Enter(B)", "B:Enter(A)"}},
        {"static solid and a body",
         false,
         Body::None,
         false,
         Body::Dynamic,
         {"A:Collide(B)", "B:Collide(A)"}},
        {"kinematic solid and a static one", false, Body::Kinematic, false, Body::None, {}},
        {"two kinematic solids", false, Body::Kinematic, false, Body::Kinematic, {}},
        {"kinematic solid and a body",
         false,
         Body::Kinematic,
         false,
         Body::Dynamic,
         {"A:Collide(B)", "B:Collide(A)"}},
    };
    for (const Case& c : cases) {
        GameObject* a = Ball("A", 0, c.triggerA, c.bodyA);
        // Two radii of 0.5 reach 1.0, so at 0.8 apart the balls overlap by 0.2 in every case, and
        // silence can only come from the kinds of the pair.
        GameObject* b = Ball("B", 0.8f, c.triggerB, c.bodyB);
        Step();
        EXPECT_EQ(Take(), c.expected) << c.what;
        Step();  // a trigger contact goes on; a solid one says nothing more
        Log second = Take();
        // The empty check has to come first, since expected[0] does not exist for a silent pair. A
        // list starting with Enter falls through to the else branch and must be followed by two
        // Stays.
        if (c.expected.empty() || c.expected[0].find("Collide") != std::string::npos)
            EXPECT_TRUE(second.empty()) << c.what;
        else
            EXPECT_EQ(second, Log({"A:Stay(B)", "B:Stay(A)"})) << c.what;
        // Both balls go before the next case, which puts a new A and B in the same places;
        // leftovers would touch them and add messages.
        Object::DestroyImmediate(a);
        Object::DestroyImmediate(b);
        Step();
        EXPECT_TRUE(Take().empty()) << c.what << ": destroying ends a contact without an exit";
    }
}

TEST_F(Physics, PairsAreFollowedOnlyWhereOneSideListens) {
    // Two crowds of bodies pressed together, nobody listening: no contact is kept.
    for (int i = 0; i < 20; ++i) {
        // The balls have radius 0.5 and stand 0.5 apart, so each overlaps its neighbours, and all
        // of them have bodies. The overlap alone would be enough for solid contacts if somebody
        // listened.
        auto* go = GameObject::Create("unit");
        go->transform()->position({static_cast<float>(i) * 0.5f, 0, 0});
        go->AddComponent<SphereCollider>();
        go->AddComponent<Rigidbody>();
    }
    auto* arrow = GameObject::Create("arrow");
    arrow->AddComponent<SphereCollider>()->isTrigger(true);
    Step();
    // Must stop the test when it fails, because the next line dereferences the result.
    ASSERT_NE(PhysicsScene::Find(), nullptr);
    EXPECT_EQ(PhysicsScene::Find()->ContactCount(), 0u);
    // Added after a step in which the arrow already overlapped units: a listener that turns up
    // late must still get its contacts followed.
    Listen(arrow);  // the arrow listens to its trigger: its contacts are followed
    Step();
    // The unit at 1 is exactly 0.5 + 0.5 away, so bare touching counts as contact; the next one,
    // at 1.5, is out of reach.
    EXPECT_EQ(PhysicsScene::Find()->ContactCount(), 3u);  // the units at 0, 0.5 and 1 (touching)
    // One entry per contact, not two, since the units have no listener.
    EXPECT_EQ(Take().size(), 3u);
}

TEST_F(Physics, ACollidersNewParentsBodyCountsFromTheNextStep) {
    // A trigger without a body by a collider without one: no pair, until the trigger is moved
    // under an object that has a body.
    GameObject* holder = GameObject::Create("Holder");
    // A kinematic body is enough here, because the sensor is a trigger: a kinematic trigger and a
    // static solid do make a pair.
    holder->AddComponent<Rigidbody>()->isKinematic(true);
    GameObject* sensor = GameObject::Create("Sensor");
    sensor->AddComponent<SphereCollider>()->isTrigger(true);
    Listen(sensor);
    // Nobody sets a position, so sensor, holder and wall share one spot. They overlap from the
    // start, and the sensor's parent is the one thing that changes between the two steps.
    GameObject::Create("Wall")->AddComponent<SphereCollider>();
    Step();
    EXPECT_TRUE(Take().empty());
    sensor->transform()->SetParent(holder->transform());
    Step();
    EXPECT_EQ(Take(), Log({"Sensor:Enter(Wall)"}));
}

TEST_F(Physics, AChildColliderReportsToItsObjectAndToItsBodysObject) {
    // A unit's weapon: a trigger on a child, the body on the unit.
    Ball("Sword", 0, true, Body::Kinematic, true);
    // At 0.9 the Enemy's surface starts at 0.4, which is within the Sword's radius of 0.5.
    Ball("Enemy", 0.9f, false, Body::Dynamic);
    // The unit's own body collider never touches its weapon.
    GameObject* unit = GameObject::Find("SwordBody");
    // A box of half size 0.1 at the centre of the Sword lies inside the trigger but belongs to the
    // same body, so no pair may come of it. It also ends well short of the Enemy's surface at 0.4,
    // so it adds no contact of its own.
    unit->AddComponent<BoxCollider>()->size({0.2f, 0.2f, 0.2f});
    Step();
    // Delivery order: the collider's own object, then the object of its body, then the other side.
    // SwordBody hears of the Enemy although the trigger is on its child.
    EXPECT_EQ(Take(), Log({"Sword:Enter(Enemy)", "SwordBody:Enter(Enemy)", "Enemy:Enter(Sword)"}));
}

TEST_F(Physics, EnterStayExitRunOnTheScaledFixedSteps) {
    for (float scale : {1.0f, 2.0f}) {
        // Set before anything is built, so every step of this round runs at the chosen speed.
        Time::timeScale(scale);
        GameObject* zone = GameObject::Create("Zone");
        zone->AddComponent<BoxCollider>()->isTrigger(true);
        // The box of size 1 becomes 2 wide and spans -1 to 1. The unit has radius 0.5: at 5 it is
        // outside, at 0.5 inside, and at 3 its near side is at 2.5, outside again.
        zone->transform()->localScale({2, 2, 2});
        GameObject* unit = Ball("Unit", 5, false, Body::Dynamic);
        Step();
        EXPECT_TRUE(Take().empty());
        unit->transform()->position({0.5f, 0, 0});
        Frames(3, 0.02);  // one step a frame at speed 1, two at speed 2
        Log inside = Take();
        // Three frames give 3 steps at speed 1 and 6 at speed 2: one Enter, then 2 or 5 Stays. The
        // zone has no listener, so there is one message a step.
        int steps = static_cast<int>(3 * scale);
        // An assertion that stops the test, as the lines below index into the list.
        ASSERT_EQ(inside.size(), static_cast<size_t>(steps)) << "speed " << scale;
        EXPECT_EQ(inside[0], "Unit:Enter(Zone)");
        for (int i = 1; i < steps; ++i) EXPECT_EQ(inside[i], "Unit:Stay(Zone)");
        unit->transform()->position({3, 0, 0});
        Step();
        // At speed 2 the frame above holds two steps; the Exit has to come from the first of them,
        // and front() checks that.
        EXPECT_EQ(Take().front(), "Unit:Exit(Zone)");
        // An Exit is sent once: further steps apart must stay silent.
        Frames(5, 0.02);
        EXPECT_TRUE(Take().empty());
        Object::DestroyImmediate(zone);
        Object::DestroyImmediate(unit->transform()->root()->gameObject());
    }
    Time::timeScale(0);  // no steps, no contacts
    // These two overlap deeply and would make a contact in the first step, so an empty log shows
    // that no step ran.
    Ball("P", 0, true, Body::Dynamic);
    Ball("Q", 0.1f, false, Body::None);
    Frames(5, 0.02);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Physics, AColliderDestroyedInItsOwnEnterHearsNothingMoreAndOthersGoOn) {
    Time::timeScale(2);  // two steps a frame: a deferred destroy still sees the second
    GameObject* mine = Ball("Mine", 0, true, Body::Kinematic);
    Ball("Unit", 0.5f, false, Body::Dynamic);
    // Overlaps Mine, being 0.6 away, but not Unit, which is 1.1 away. If those two touched, their
    // solid contact would add Collide lines to the log.
    Ball("Other", -0.6f, false, Body::Dynamic);
    // Destroys Mine in the middle of delivery, and only for Unit. The pointer is captured by value
    // because the hook is stored and runs after this statement is over.
    mine->GetComponent<ContactLog>()->onEnter = [mine](Collider* other) {
        if (other->gameObject()->name() == "Unit") Object::DestroyImmediate(mine);
    };
    // Two fixed steps at this speed, and neither may add a line after the destruction: not Unit's
    // side of the same contact, nor the contact with Other.
    Step();
    // Mine's contact with Unit began first; destroyed there, its other contact is dropped too.
    EXPECT_EQ(Take(), Log({"Mine:Enter(Unit)"}));
    Frames(3, 0.02);
    EXPECT_TRUE(Take().empty());

    // Built at 10, out of reach of the balls left over from the first half.
    GameObject* later = Ball("Later", 10, true, Body::Kinematic);
    Ball("Near", 10.5f, false, Body::Dynamic);
    // Destroy waits, unlike DestroyImmediate. The object lives through both steps of the frame, so
    // the Enter of the first is followed by a Stay in the second; the hook does not run again for
    // the Stay.
    later->GetComponent<ContactLog>()->onEnter = [later](Collider*) { Object::Destroy(later); };
    Step();
    EXPECT_EQ(Take(),
              Log({"Later:Enter(Near)", "Near:Enter(Later)", "Later:Stay(Near)", "Near:Stay(Later)"}));
    Frames(2, 0.02);
    EXPECT_TRUE(Take().empty());  // gone after the frame, without an exit
}

TEST_F(Physics, SwitchingAColliderOffInsideEndsItsContactAndOnAgainEntersAgain) {
    GameObject* weapon = Ball("Weapon", 0, true, Body::Kinematic);
    Ball("Enemy", 0.5f, false, Body::Dynamic);
    // Asked for by its base class, this finds the SphereCollider. The name Collider still means
    // the engine's class here, as the fixture with that name is declared further down.
    auto* collider = weapon->GetComponent<Collider>();
    Step();
    EXPECT_EQ(Take().size(), 2u);
    // Switching off ends the contact without an Exit on either side, so code that counts enters
    // against exits cannot rely on them matching.
    collider->enabled(false);
    Step();
    EXPECT_TRUE(Take().empty());
    collider->enabled(true);  // the next swing hits anew
    Step();
    EXPECT_EQ(Take(), Log({"Weapon:Enter(Enemy)", "Enemy:Enter(Weapon)"}));
    // No step sees the collider switched off, yet the old contact must not carry on: the next step
    // has to say Enter, not Stay.
    collider->enabled(false);  // off and on within one frame still begins a new contact
    collider->enabled(true);
    Step();
    EXPECT_EQ(Take(), Log({"Weapon:Enter(Enemy)", "Enemy:Enter(Weapon)"}));
    // Deactivating the whole object must behave like switching off the collider: silence, then a
    // new Enter after it is active again.
    weapon->SetActive(false);
    Step();
    EXPECT_TRUE(Take().empty());
    weapon->SetActive(true);
    Step();
    EXPECT_EQ(Take(), Log({"Weapon:Enter(Enemy)", "Enemy:Enter(Weapon)"}));
}

TEST_F(Physics, StillCollidersKeepTheirContactsWhileOthersMoveAndChange) {
    // A zone with a unit resting inside, a kinematic post at rest by a wall, and a runner that
    // comes and goes; a collider made before them all switched off and on shifts their places.
    GameObject* first = Ball("First", 40, false, Body::None);
    GameObject* zone = Ball("Zone", 0, true, Body::None);
    Ball("Rest", 0.9f, false, Body::Dynamic);
    // Post and Wall overlap, but a kinematic solid and a static one make no pair, so they are
    // silent until the post's body changes.
    GameObject* post = Ball("Post", 10, false, Body::Kinematic);
    Ball("Wall", 10.5f, false, Body::None);
    GameObject* runner = Ball("Runner", 20, false, Body::Dynamic);
    Step();
    EXPECT_EQ(Take(), Log({"Zone:Enter(Rest)", "Rest:Enter(Zone)"}));

    // At -0.5 the runner is within the zone's reach but 1.4 from Rest, so the two solid balls do
    // not touch and no Collide line appears.
    runner->transform()->position({-0.5f, 0, 0});
    Step();
    EXPECT_EQ(Take(),
              Log({"Zone:Stay(Rest)", "Rest:Stay(Zone)", "Zone:Enter(Runner)", "Runner:Enter(Zone)"}));

    // Done in the same step as the runner's leaving: the shift of places must not mix up the
    // contact that ends with the one that goes on.
    first->GetComponent<Collider>()->enabled(false);
    runner->transform()->position({20, 0, 0});
    Step();
    EXPECT_EQ(Take(), Log({"Zone:Stay(Rest)", "Rest:Stay(Zone)", "Zone:Exit(Runner)", "Runner:Exit(Zone)"}));

    // Nothing about the post moves; its body stops being kinematic, so it meets the wall.
    post->GetComponent<Rigidbody>()->isKinematic(false);
    // The kind of a pair is looked at again even though neither collider moved; a result
    // remembered for resting colliders would miss this contact.
    Step();
    EXPECT_EQ(Take(),
              Log({"Zone:Stay(Rest)", "Rest:Stay(Zone)", "Post:Collide(Wall)", "Wall:Collide(Post)"}));

    // The zone shrinks where it stands: the resting unit leaves it.
    zone->GetComponent<SphereCollider>()->radius(0.01f);
    // Rest's surface starts at 0.9 - 0.5 = 0.4, far outside the new radius of 0.01. First comes
    // back in the same step, shifting the places once more. Post and Wall still touch, but a solid
    // contact has no message after its first.
    first->GetComponent<Collider>()->enabled(true);
    Step();
    EXPECT_EQ(Take(), Log({"Zone:Exit(Rest)", "Rest:Exit(Zone)"}));
    // Moved to another layer at rest, the post is left out of the rays that skip it.
    const Ray down({9.8f, 5, 0}, {0, -1, 0});  // over the post, past the wall
    // At x 9.8 the ray meets the post, which covers 9.5 to 10.5, and misses the wall, which starts
    // at 10.
    EXPECT_EQ(engine::Physics::Raycast(down, 100)->collider, post->GetComponent<Collider>());
    // Layer 2 is "Ignore Raycast", which the default mask leaves out. The post does not move, so
    // the change of layer alone must reach the rays.
    post->layer(2);
    Step();
    EXPECT_FALSE(engine::Physics::Raycast(down, 100));
}

TEST_F(Physics, ListenersAndBodiesAddedOrRemovedAboveAStillColliderCountFromTheNextStep) {
    // A sensor on a child of a holder, resting by a wall; only the sensor listens at first.
    GameObject* holder = GameObject::Create("Holder");
    // The collider sits on the child and the body will come on the parent, so each change below
    // happens above the collider and never to it.
    GameObject* sensor = GameObject::Create("Sensor", holder->transform());
    sensor->AddComponent<SphereCollider>()->isTrigger(true);
    Listen(sensor);
    GameObject::Create("Wall")->AddComponent<SphereCollider>();
    Step();
    EXPECT_TRUE(Take().empty());  // no body on either side

    // The sensor overlapped the wall before, so adding a body to its parent is all it takes to
    // begin the contact.
    auto* body = holder->AddComponent<Rigidbody>();
    Step();
    EXPECT_EQ(Take(), Log({"Sensor:Enter(Wall)"}));
    // Holder joins a contact that is already running, so its first message is a Stay; an Enter is
    // not sent again for it.
    Listen(holder);  // the body's object listens too
    Step();
    EXPECT_EQ(Take(), Log({"Sensor:Stay(Wall)", "Holder:Stay(Wall)"}));
    // Removing the body while both colliders stay live ends the contact with an Exit, unlike
    // destroying or switching off a collider. Holder still has its listener but hears nothing,
    // since it is no longer the object of the sensor's body.
    Object::DestroyImmediate(body);
    Step();
    EXPECT_EQ(Take(), (Log{"Sensor:Exit(Wall)"}));
}

TEST_F(Physics, ManyContactsKeepTheirOwnThroughLeavingAndComingBack) {
    // A zone over 150 units; 100 leave (the scene forgets the ended contacts) and come back.
    GameObject* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger(true);
    // Centred on the origin, so it reaches 50 to each side in x and z and covers the whole block
    // of units.
    box->size({100, 2, 100});
    // The only listener. Neighbouring units touch each other as well, but those pairs are not
    // followed, so contact counts and messages concern the zone alone.
    Listen(zone);
    std::vector<GameObject*> units;
    for (int i = 0; i < 150; ++i) {
        units.push_back(GameObject::Create("u" + std::to_string(i)));
        // Rows of 30, one unit apart: u0 to u29 at z 0, and so on up to u149 at x 29, z 4. The
        // second division is between integers on purpose, as it gives the row.
        units.back()->transform()->position({static_cast<float>(i % 30), 0, static_cast<float>(i / 30)});
        units.back()->AddComponent<SphereCollider>();
        units.back()->AddComponent<Rigidbody>();
    }
    // Builds the expected log from runs. Each number is the end of its run, not its length:
    // {"Stay", 50}, {"Exit", 150} means Stay for u0 to u49, then Exit for u50 to u149.
    auto expect = [&](const std::vector<std::pair<const char*, int>>& runs) {
        // Each run: a message for units [from, to) in turn.
        Log out;
        int from = 0;
        for (auto [what, to] : runs) {
            for (int i = from; i < to; ++i)
                out.push_back(std::string("Zone:") + what + "(u" + std::to_string(i) + ")");
            from = to;
        }
        return out;
    };
    Step();
    EXPECT_EQ(Take(), expect({{"Enter", 150}}));
    Step();
    EXPECT_EQ(Take(), expect({{"Stay", 150}}));
    // x 1000 is far beyond the zone's edge at 50, so two thirds of the contacts end in a single
    // step.
    for (int i = 50; i < 150; ++i) units[i]->transform()->position({1000, 0, static_cast<float>(i)});
    Step();
    EXPECT_EQ(Take(), expect({{"Stay", 50}, {"Exit", 150}}));
    // Ended contacts must be dropped, not just marked; otherwise 150 would still be counted here.
    EXPECT_EQ(PhysicsScene::Find()->ContactCount(), 50u);
    // Several units now share a spot, which does no harm because no unit listens. Their new
    // contacts must come as Enter after the 50 that went on, in creation order.
    for (int i = 50; i < 150; ++i) units[i]->transform()->position({static_cast<float>(i % 30), 0, 1});
    Step();
    EXPECT_EQ(Take(), expect({{"Stay", 50}, {"Enter", 150}}));
    Step();
    EXPECT_EQ(Take(), expect({{"Stay", 150}}));
}

// Takes the first touch only; on its stays it switches `target` off once armed.
class EnterOnly : public MonoBehaviour {
public:
    // Not owned; must be set before the first contact, as the handler uses it unchecked.
    Log* log = nullptr;
    // With no OnTriggerStay beside it, a contact that has begun has no receiver for its later
    // steps, though the scene must still follow it.
    void OnTriggerEnter(Collider* other) override {
        log->push_back(gameObject()->name() + ":Enter(" + other->gameObject()->name() + ")");
    }
};
// Changes another collider from inside a Stay, while the step is still working through its
// contacts.
class SwitchesOffOnStay : public MonoBehaviour {
public:
    // Not owned. Null means disarmed: the Stay then does nothing.
    Collider* target = nullptr;
    void OnTriggerStay(Collider*) override {
        if (target) target->enabled(false);
    }
};

TEST_F(Physics, AContactNobodyStaysForStillEndsWhenAnEarlierCallbackSwitchesItOff) {
    // S's contact begins first; P and Q's (only P hears, and only its enter) begins a step later.
    GameObject* s = GameObject::Create("S");
    s->AddComponent<SphereCollider>()->isTrigger(true);
    // Writes nothing to the log, so what Take() returns below comes from P alone.
    auto* switcher = s->AddComponent<SwitchesOffOnStay>();
    GameObject* r = GameObject::Create("R");
    r->AddComponent<SphereCollider>();
    r->AddComponent<Rigidbody>();
    // Run before P and Q exist, so that S's contact is the older one and is handled first in later
    // steps.
    Step();
    GameObject* p = GameObject::Create("P");
    p->transform()->position({10, 0, 0});
    p->AddComponent<SphereCollider>()->isTrigger(true);
    p->AddComponent<EnterOnly>()->log = &log;
    GameObject* q = GameObject::Create("Q");
    q->transform()->position({10.5f, 0, 0});
    auto* qc = q->AddComponent<SphereCollider>();
    q->AddComponent<Rigidbody>();
    Step();
    EXPECT_EQ(Take(), Log({"P:Enter(Q)"}));
    // P's contact counts although nobody hears its Stays.
    EXPECT_EQ(PhysicsScene::Find()->ContactCount(), 2u);

    switcher->target = qc;  // S's stay switches Q off before P's contact is looked at
    Step();
    // S and R remain. P's contact is gone in the same step in which Q was switched off, even
    // though it had no Stay to deliver.
    EXPECT_EQ(PhysicsScene::Find()->ContactCount(), 1u);
    // Disarmed before Q comes back; otherwise S's next Stay would switch it off again.
    switcher->target = nullptr;
    qc->enabled(true);
    Step();
    // A new Enter shows that the old contact had really ended: one that was kept would go on
    // without a message for P.
    EXPECT_EQ(Take(), Log({"P:Enter(Q)"}));
    EXPECT_EQ(PhysicsScene::Find()->ContactCount(), 2u);
}

// Stands for a handler with a bug; the exception has to be caught by whoever delivers the message,
// or it would end the step.
class Throws : public MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider*) override { throw std::logic_error("broken handler"); }
};

TEST_F(Physics, AThrowingReceiverIsLoggedAndTheOthersStillHear) {
    // Drops earlier captured output, so the text looked for at the end can only come from this
    // test's step.
    Debug::ClearCapture();
    GameObject* a = Ball("A", 0, true, Body::Kinematic);
    // A now has two receivers for the same message, its ContactLog and this one.
    a->AddComponent<Throws>();
    Ball("B", 0.5f, false, Body::Dynamic);
    Step();
    // A's log line and B's are both there, so the exception stops neither the object's other
    // behaviour nor the other side of the contact.
    EXPECT_EQ(Take(), Log({"A:Enter(B)", "B:Enter(A)"}));
    EXPECT_TRUE(Debug::CaptureContains("broken handler"));
}

TEST_F(Physics, ActiveCollidersAreTheLiveOnesInCreationOrder) {
    auto* a = GameObject::Create("a")->AddComponent<BoxCollider>();
    auto* b = GameObject::Create("b")->AddComponent<SphereCollider>();
    auto* c = GameObject::Create("c")->AddComponent<CapsuleCollider>();
    EXPECT_EQ(engine::Physics::ActiveColliders(), (std::vector<Collider*>{a, b, c}));
    // Two ways of leaving the list: the component switched off, and its whole object made
    // inactive.
    b->enabled(false);
    c->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Physics::ActiveColliders(), (std::vector<Collider*>{a}));
    // Brought back in reverse, c before b, yet the list must read a, b, c: the order comes from
    // creation, not from when a collider was last switched on.
    c->gameObject()->SetActive(true);
    b->enabled(true);
    EXPECT_EQ(engine::Physics::ActiveColliders(), (std::vector<Collider*>{a, b, c}));
}

TEST_F(Physics, RaysHitTheNearestShapeOnTheirLayersWithinTheirReach) {
    // Along +x from the origin: a box at 5, a sphere at 10 (a trigger), a capsule lying at 15,
    // a box turned 45 degrees at 20, a box on the layer "Ignore Raycast" at 25.
    auto* box = GameObject::Create("box")->AddComponent<BoxCollider>();
    box->transform()->position({5, 0, 0});
    auto* sphere = GameObject::Create("sphere")->AddComponent<SphereCollider>();
    sphere->transform()->position({10, 0, 0});
    sphere->isTrigger(true);
    auto* capsule = GameObject::Create("capsule")->AddComponent<CapsuleCollider>();
    capsule->transform()->position({15, 0, 0});
    capsule->direction(2);  // lying along z: the ray meets its round side
    auto* turned = GameObject::Create("turned")->AddComponent<BoxCollider>();
    turned->transform()->position({20, 0, 0});
    // Turned about y, so one of its upright edges points at the ray instead of a face.
    turned->transform()->localEulerAngles({0, 45, 0});
    auto* hidden = GameObject::Create("hidden")->AddComponent<BoxCollider>();
    hidden->transform()->position({25, 0, 0});
    // Layer 2 is the one that the default mask leaves out.
    hidden->gameObject()->layer(2);

    struct Case {
        const char* what;
        Vector3 origin;
        float maxDistance;
        // One bit per layer: 1 << 2 lets a ray see layer 2 and nothing else.
        int mask;
        const char* expected;  ///< null: no hit
        float distance;
    };
    // Half the diagonal of a unit square, about 0.7071. The turned box at 20 therefore starts at
    // 19.2929, which is 3.2929 from a ray starting at 16.
    const float halfDiagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {"nearest first", {0, 0, 0}, 100, engine::Physics::DefaultRaycastLayers, "box", 4.5f},
        {"out of reach", {0, 0, 0}, 4.4f, engine::Physics::DefaultRaycastLayers, nullptr, 0},
        {"a trigger is hit", {6, 0, 0}, 100, engine::Physics::DefaultRaycastLayers, "sphere", 3.5f},
        {"the round side of a capsule",
         {11, 0, 0},
         100,
         engine::Physics::DefaultRaycastLayers,
         "capsule",
         3.5f},
        {"the corner of a turned box",
         {16, 0, 0},
         100,
         engine::Physics::DefaultRaycastLayers,
         "turned",
         4 - halfDiagonal},
        {"a start inside skips that collider",
         {5, 0, 0},
         100,
         engine::Physics::DefaultRaycastLayers,
         "sphere",
         4.5f},
        {"Ignore Raycast is left out by default",
         {21, 0, 0},
         100,
         engine::Physics::DefaultRaycastLayers,
         nullptr,
         0},
        {"unless the mask holds it", {21, 0, 0}, 100, 1 << 2, "hidden", 3.5f},
        {"a mask without the layer", {0, 0, 0}, 100, 1 << 8, nullptr, 0},
    };
    // All these rays run along +x, so the expected point is simply the origin moved by the
    // distance in x.
    for (const Case& c : cases) {
        auto hit = engine::Physics::Raycast(Ray(c.origin, {1, 0, 0}), c.maxDistance, c.mask);
        // Leaves the round before the result is dereferenced, as there is nothing in it to
        // compare.
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.what;
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->collider->gameObject()->name(), c.expected) << c.what;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4) << c.what;
        EXPECT_TRUE(Approximately(hit->point, c.origin + Vector3{c.distance, 0, 0})) << c.what;
    }
    auto first = engine::Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}));
    // The normal points back against the ray, out of the face that was hit.
    EXPECT_TRUE(Approximately(first->normal, {-1, 0, 0}));
    EXPECT_EQ(first->transform(), box->transform());

    std::vector<std::string> order;
    // From the far end, with all mask bits set (-1), so the box on layer 2 is included, and so is
    // the trigger. Nearest first therefore gives the reverse of the order of creation.
    for (const RaycastHit& h : engine::Physics::RaycastAll(Ray({30, 0, 0.2f}, {-1, 0, 0}), 100, -1))
        order.push_back(h.collider->gameObject()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"hidden", "turned", "capsule", "sphere", "box"}));
    // At y 5 the ray passes above all five shapes; the result is an empty list.
    EXPECT_TRUE(engine::Physics::RaycastAll(Ray({0, 5, 0}, {1, 0, 0})).empty());

    // A moved collider is seen by the next frame's rays, or at once after SyncTransforms.
    box->transform()->position({0, 0, 30});
    // Without a frame in between, the ray below would still be entitled to find the box at its old
    // place.
    engine::Physics::SyncTransforms();
    // With the box gone from x 5, the next shape along +x is the sphere at 10.
    EXPECT_EQ(engine::Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}))->collider, sphere);
    Frames(1);
    EXPECT_EQ(engine::Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}))->collider, box);
}

TEST_F(Physics, RaysAgreeWithTestingEveryColliderInACrowd) {
    // Standing capsules on a 120 m field, turned boxes, balls up to 25 m high, a few triggers and
    // one on "Ignore Raycast", over a ground too big for the grid; then half of them moved.
    std::mt19937 rng(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto* ground = GameObject::Create("ground")->AddComponent<BoxCollider>();
    ground->size({600, 1, 600});
    // Half of its height of 1 lies above the centre, so its top face is at y 0, where the crowd
    // stands.
    ground->transform()->position({0, -0.5f, 0});
    std::vector<Collider*> crowd;
    for (int i = 0; i < 400; ++i) {
        GameObject* go = GameObject::Create("c" + std::to_string(i));
        go->transform()->position({uniform(-60, 60), 0, uniform(-60, 60)});
        Collider* c = nullptr;
        // The order of the tests decides the shape: multiples of 5 are boxes, so 35 is a box
        // although 7 divides it as well; 7 and 14 are balls, and the rest capsules.
        if (i % 5 == 0) {
            auto* box = go->AddComponent<BoxCollider>();
            box->size({uniform(0.5f, 4), uniform(0.5f, 6), uniform(0.5f, 4)});
            box->center({0, 1, 0});
            go->transform()->localEulerAngles({0, uniform(0, 360), uniform(0, 20)});
            c = box;
        } else if (i % 7 == 0) {
            auto* ball = go->AddComponent<SphereCollider>();
            go->transform()->position(go->transform()->position() + Vector3{0, uniform(0, 25), 0});
            c = ball;
        } else {
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->center({0, 1, 0});
            capsule->radius(0.4f);
            c = capsule;
        }
        c->isTrigger(i % 11 == 0);
        // Objects 0, 13, 26 and so on can be hit only by rays whose mask holds layer 2.
        if (i % 13 == 0) go->layer(2);
        crowd.push_back(c);
    }
    struct Found {
        Collider* collider;
        float distance;
        // Compares the pointer and the exact float, with no tolerance: the engine's search may
        // skip colliders, but for those it tests it must compute the same distance as the shape
        // does.
        bool operator==(const Found&) const = default;
    };
    // Every live collider's own test, nearest first, equal distances in creation order.
    auto everyCollider = [](const Ray& ray, float maxDistance, int mask) {
        std::vector<Found> out;
        for (Collider* c : engine::Physics::ActiveColliders()) {
            float t;
            Vector3 n;
            // The mask is made unsigned so that shifting a negative one, such as -1, brings in
            // zeros from the top; the lowest bit then tells whether the layer is in it.
            if (((static_cast<unsigned>(mask) >> c->gameObject()->layer()) & 1u) &&
                c->Shape().Raycast(ray, maxDistance, t, n))
                out.push_back({c, t});
        }
        // Has to be stable: ActiveColliders() comes in creation order, and equal distances must
        // keep it to match the engine's list.
        std::stable_sort(out.begin(), out.end(),
                         [](const Found& a, const Found& b) { return a.distance < b.distance; });
        return out;
    };
    // Reused for all rays, so hits left over from the ray before would show up as a mismatch.
    std::vector<RaycastHit> hits;
    int rays = 0, hitRays = 0;
    for (int round = 0; round < 2; ++round) {
        // The transforms were just set or moved without a frame running, so the rays need the new
        // places before the first of them is cast.
        engine::Physics::SyncTransforms();
        for (int k = 0; k < 300; ++k) {
            Collider* aim = crowd[static_cast<size_t>(k) % crowd.size()];
            // A little off the middle of the target, by up to 0.3 in x and z, so that rays also
            // pass near edges and sometimes miss.
            const Vector3 at = aim->bounds().center + Vector3{uniform(-0.3f, 0.3f), 0, uniform(-0.3f, 0.3f)};
            Vector3 from;
            switch (k % 5) {
                case 0:
                    from = {uniform(-20, 20), uniform(10, 40), -90};
                    break;  // a camera behind the field
                case 1:
                    from = at + Vector3{0, uniform(5, 50), 0};
                    break;  // straight down
                case 2:
                    from = {-100, at.y, at.z};
                    break;  // level across the field
                case 3:
                    // Starts only 0.2 below the aim and up to 3 aside, so some of these rays begin
                    // inside a collider, which must then be skipped.
                    from = at + Vector3{uniform(-3, 3), -0.2f, uniform(-3, 3)};
                    break;  // from the ground up
                default:
                    from = {uniform(-60, 60), uniform(0, 30), uniform(-60, 60)};
                    break;
            }
            const Ray ray(from, at - from);
            // Every third ray has no limit; the others end after 1 to 120, often before reaching
            // their target.
            const float maxDistance = k % 3 == 0 ? engine::Physics::kInfinity : uniform(1, 120);
            const int mask = k % 4 == 0 ? engine::Physics::AllLayers : engine::Physics::DefaultRaycastLayers;
            const std::vector<Found> expected = everyCollider(ray, maxDistance, mask);
            engine::Physics::RaycastAll(ray, hits, maxDistance, mask);
            std::vector<Found> got;
            for (const RaycastHit& h : hits) got.push_back({h.collider, h.distance});
            ASSERT_EQ(got, expected) << "round " << round << ", ray " << k;
            auto nearest = engine::Physics::Raycast(ray, maxDistance, mask);
            // The single nearest hit and the full list must agree on whether there is a hit at
            // all; the check below then compares the nearest with the first of the list.
            ASSERT_EQ(nearest.has_value(), !expected.empty()) << "round " << round << ", ray " << k;
            if (nearest) {
                // The extra parentheses keep the comma inside Found{...} from splitting the
                // macro's arguments.
                EXPECT_EQ((Found{nearest->collider, nearest->distance}), expected[0]) << "ray " << k;
            }
            ++rays;
            hitRays += !expected.empty();
        }
        // Moves the even half by 3 in z and up to 5 in x, while the odd half rests. The second
        // round then shows whether the search follows the moved ones without losing the others.
        for (size_t i = 0; i < crowd.size(); i += 2)
            crowd[i]->transform()->position(crowd[i]->transform()->position() +
                                            Vector3{uniform(-5, 5), 0, 3});
    }
    // Guards against a run that proves nothing: if most of the 600 rays missed, two empty lists
    // would agree every time.
    EXPECT_GT(hitRays, rays / 2);
}

TEST_F(Physics, RaysSeeAColliderWhereverAChangeAboveItOrToItsSettingsMovedIt) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture; all they may
        // change is passed in: grandparent, parent, ball, and an unrelated object.
        void (*change)(Transform* g, Transform* p, SphereCollider* ball, Transform* other);
    };
    const Case cases[] = {
        {"nothing of its own changed",
         [](Transform*, Transform*, SphereCollider*, Transform* o) {
             // The control case: an unrelated object moves and the ball must be found where it
             // was.
             o->localPosition({1, 1, 1});
         }},
        {"grandparent moved",
         [](Transform* g, Transform*, SphereCollider*, Transform*) {
             g->localPosition({3, 1, 2});
         }},
        {"grandparent turned",
         [](Transform* g, Transform*, SphereCollider*, Transform*) {
             g->localEulerAngles({0, 30, 10});
         }},
        {"parent scaled",
         [](Transform*, Transform* p, SphereCollider*, Transform*) {
             p->localScale({3, 3, 3});
         }},
        {"parent moved under another",
         [](Transform*, Transform* p, SphereCollider*, Transform* o) { p->SetParent(o, false); }},
        {"its own object placed in the world",
         [](Transform*, Transform*, SphereCollider* b, Transform*) {
             b->transform()->position({-4, 0, 9});
         }},
        {"its centre set",
         [](Transform*, Transform*, SphereCollider* b, Transform*) {
             b->center({0, 0, 4});
         }},
        {"its fields copied from another",
         [](Transform*, Transform*, SphereCollider* b, Transform* o) {
             auto* from = o->gameObject()->AddComponent<SphereCollider>();
             from->center({2, 0, 0});
             from->radius(1.5f);
             CloneMap map;
             b->CopyFieldsFrom(*from, map);
             // Switched off after the copy, which leaves the ball as the only collider a ray can
             // hit.
             from->enabled(false);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Transform* other = GameObject::Create("other")->transform();
        other->localPosition({0, 5, 30});
        Transform* g = GameObject::Create("g")->transform();
        g->localPosition({10, 0, 0});
        g->localEulerAngles({0, 90, 0});
        Transform* p = GameObject::Create("p", g)->transform();
        p->localPosition({0, 0, 2});
        GameObject* leaf = GameObject::Create("leaf", p);
        leaf->transform()->localPosition({1, 0, 0});
        auto* ball = leaf->AddComponent<SphereCollider>();
        // The first pass makes the engine take in the ball's old place. Without it, the second
        // pass could not tell an updated place from one read for the first time.
        for (int pass = 0; pass < 2; ++pass) {  // before the change, then after it
            engine::Physics::SyncTransforms();
            // Straight down on the ball as it stands now: the same distance as its fresh shape gives.
            const ColliderShape fresh = ball->Shape();
            // Slightly off the middle in x, so the distance depends on the ball's radius and
            // roundness and not just on its top.
            const Ray down(fresh.a + Vector3{0.1f, 20, 0}, {0, -1, 0});
            float expected = 0;
            Vector3 normal;
            ASSERT_TRUE(fresh.Raycast(down, 100, expected, normal));
            auto hit = engine::Physics::Raycast(down, 100);
            ASSERT_TRUE(hit) << "pass " << pass;
            EXPECT_EQ(hit->collider, ball) << "pass " << pass;
            // Exact equality is meant: the engine must use a shape equal to the fresh one, not one
            // that is merely close.
            EXPECT_EQ(hit->distance, expected) << "pass " << pass;
            if (pass == 0) k.change(g, p, ball, other);
        }
        // The ball hangs under g, or under other once its parent was moved there, so removing both
        // clears the scene for the next case.
        for (Transform* t : {other, g}) Object::DestroyImmediate(t->gameObject());
    }
}

TEST_F(Physics, RaysReachCollidersFarApartAndAHugeGround) {
    auto* ground = GameObject::Create("ground")->AddComponent<BoxCollider>();
    ground->size({1000, 1, 1000});
    ground->transform()->position({0, -0.5f, 0});
    auto* far = GameObject::Create("far")->AddComponent<SphereCollider>();
    // Its underside is at y 0.5, clear of the ground's top at 0.
    far->transform()->position({400, 1, -300});
    auto down = engine::Physics::Raycast(Ray({123, 50, -77}, {0, -1, 0}));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider, ground);
    EXPECT_NEAR(down->distance, 50, 1e-4);
    Vector3 from{-400, 1, 300};
    // Runs level at y 1 over the whole ground. The way is (800, 0, -600), 1000 long, so the
    // default reach has to be longer than that and the search must cross a wide empty stretch.
    auto across = engine::Physics::Raycast(Ray(from, far->transform()->position() - from));
    ASSERT_TRUE(across);
    EXPECT_EQ(across->collider, far);
}

// Named after the class it tests, which it hides; hence engine::LayerMask in the calls below.
class LayerMask : public testsupport::EngineTest {};

TEST_F(LayerMask, NamesAndMasksComeFromTheTagsAndLayersSettings) {
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(engine::LayerMask::NameToLayer("BattleGround"), 8);
    // An unknown name gives -1, which is no valid shift count, so callers must check it before
    // building a mask by hand.
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(engine::LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(engine::LayerMask::LayerToName(9), "ForceHighLight");
    EXPECT_EQ(engine::LayerMask::LayerToName(3), "");
    EXPECT_EQ(engine::LayerMask::LayerToName(40), "");
    // The unknown name is skipped and does not spoil the mask: bits 0 and 9 remain, 1 + 512 = 513.
    EXPECT_EQ(engine::LayerMask::GetMask({"Default", "ForceHighLight", "Nowhere"}), 1 | (1 << 9));
}

// From here on, plain Collider means this fixture within the namespace, so the table below has to
// say engine::Collider.
class Collider : public testsupport::EngineTest {};

TEST_F(Collider, ClosestPointIsThePointItselfInsideAndOnTheSurfaceOutside) {
    auto* box = GameObject::Create("box")->AddComponent<BoxCollider>();
    box->size({2, 2, 2});
    box->transform()->position({10, 0, 0});
    // A quarter turn maps the cube onto itself: it still spans 9 to 11 in x and -1 to 1 in y and
    // z, so the expected points stay simple while the rotation is exercised.
    box->transform()->localEulerAngles({0, 90, 0});
    auto* sphere = GameObject::Create("sphere")->AddComponent<SphereCollider>();
    sphere->center({0, 1, 0});
    // The radius of 0.5 becomes 1 and the centre stays at height 1, since y is not scaled. From
    // (0, 1, 5) the nearest surface point is therefore (0, 1, 1).
    sphere->transform()->localScale({2, 1, 1});  // the largest axis scales the radius
    auto* capsule = GameObject::Create("capsule")->AddComponent<CapsuleCollider>();
    capsule->transform()->position({0, 0, 10});
    struct Case {
        engine::Collider* collider;
        Vector3 point, expected;
    };
    const Case cases[] = {
        {box, {10.5f, 0.5f, 0}, {10.5f, 0.5f, 0}},  // inside
        {box, {14, 0, 0}, {11, 0, 0}},
        {box, {13, 5, 3}, {11, 1, 1}},
        {sphere, {0, 1, 5}, {0, 1, 1}},
        {sphere, {0.5f, 1, 0}, {0.5f, 1, 0}},
        {capsule, {3, 0.2f, 10}, {0.5f, 0.2f, 10}},  // beside the straight part
        {capsule, {0, 5, 10}, {0, 1, 10}},           // over the round top
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Approximately(c.collider->ClosestPoint(c.point), c.expected, 1e-4f))
            << c.collider->name() << " " << c.point.x << "," << c.point.y << "," << c.point.z;
    EXPECT_EQ(box->bounds(), Bounds({10, 0, 0}, {2, 2, 2}));
    EXPECT_TRUE(Approximately(sphere->bounds().size(), {2, 2, 2}));
    EXPECT_TRUE(Approximately(capsule->bounds().size(), {1, 2, 1}));
    // A quarter turn about z swaps height and width, so the size goes from (1, 2, 1) to (2, 1, 1).
    capsule->transform()->localEulerAngles({0, 0, 90});  // lying along x
    EXPECT_TRUE(Approximately(capsule->bounds().size(), {2, 1, 1}, 1e-4f));
}

TEST_F(Collider, AttachedRigidbodyIsItsOwnOrTheNearestAncestorsBody) {
    GameObject* unit = GameObject::Create("unit");
    auto* body = unit->AddComponent<Rigidbody>();
    GameObject* hand = GameObject::Create("hand", unit->transform());
    // The hand in between has no body, so the search must go on past the direct parent up to the
    // unit.
    auto* weapon = GameObject::Create("weapon", hand->transform())->AddComponent<BoxCollider>();
    EXPECT_EQ(weapon->attachedRigidbody(), body);
    EXPECT_EQ(GameObject::Create("rock")->AddComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    // The flags are joined with a bitwise or and must read back as one value. The check below pins
    // the number itself, so renumbering the enum would fail here.
    body->constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(static_cast<int>(body->constraints()), 116);
}

}  // namespace

}  // namespace physics_test
