/*
 * Mirrors the colliders and rigidbodies into a Box2D world, steps that world and turns its contact
 * notices into messages to the MonoBehaviours on the touching objects. Sync brings the world up to
 * date before a step, and before a query that finds it stale. Step then gathers notices while the
 * world runs, writes poses back, folds the notices into one Contact per collider pair and hands
 * these to Dispatch. Callbacks may switch off or free colliders in the middle of this, so contacts
 * are marked dead and erased later, and each carries the activation numbers it began with.
 * Fixtures lead back to their collider through user data, on which the filter, the notices and the
 * queries all rely.
 */
#include "engine/physics2d/PhysicsScene2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {

constexpr int kEnter = 0, kStay = 1, kExit = 2;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// Box2D welds points closer than half its linear slop; a piece that thin is left out.
constexpr float kMinEdge = 0.005f;

// BuildFixtures stores the collider's address in each fixture, so fixtures must be dropped before
// their collider is freed, as Remove does.
Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The smaller uid goes into the high half, so (7, 3) and (3, 7) both give 0x0000000300000007. Uids
// are used instead of addresses because a new collider may be given the address of a freed one.
uint64_t PairKey(uint32_t a, uint32_t b) {
    return (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

Vector2 PlanePosition(const Transform* t) {
    Vector3 p = t->position();
    return {p.x, p.y};
}

// Turns away pieces that b2PolygonShape::Set would assert on: too few or too many points, edges
// that would be welded, or hardly any area.
bool UsablePiece(const std::vector<Vector2>& pts) {
    if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return false;
    double area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
        if (std::hypot(b.x - a.x, b.y - a.y) < kMinEdge) return false;
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // The sign is dropped because a negative scale reverses the winding. The points (0, 0), (1,
    // 0), (0.5, 0.000001) pass the edge test but have an area of 5e-7, so they are refused here.
    return std::fabs(area) / 2 > 1e-6;
}

}  // namespace

// Replaces Box2D's own category and group test with the layer matrix. It reads the collider's
// layer_, the layer taken at the last sync, and not the object's current one.
struct PhysicsScene2D::Filter : b2ContactFilter {
    PhysicsScene2D* scene;
    explicit Filter(PhysicsScene2D* s) : scene(s) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return scene->LayersMeet(ColliderOf(a)->layer_, ColliderOf(b)->layer_);
    }
};

struct PhysicsScene2D::Listener : b2ContactListener {
    PhysicsScene2D* scene;
    explicit Listener(PhysicsScene2D* s) : scene(s) {}
    void BeginContact(b2Contact* c) override { scene->Notice(c, true); }
    void EndContact(b2Contact* c) override { scene->Notice(c, false); }
};

PhysicsScene2D& PhysicsScene2D::Get() {
    return Runtime::Current().Module<PhysicsScene2D>();
}

PhysicsScene2D* PhysicsScene2D::Find() {
    return Runtime::Current().FindModule<PhysicsScene2D>();
}

PhysicsScene2D::PhysicsScene2D()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      filter_(std::make_unique<Filter>(this)),
      listener_(std::make_unique<Listener>(this)) {
    world_->SetContactFilter(filter_.get());
    world_->SetContactListener(listener_.get());
    // Row i holds the layers that layer i may meet, one bit each; LayersMeet reads the copy.
    for (int i = 0; i < 32; ++i) matrix_[i] = LayerMask::LayerCollisionMask2D(i);
    hook_ = Runtime::Current().AddFixedUpdateHook([this] { Step(); });
}

// Colliders and rigidbodies can outlive the scene, so their pointers into the world are cleared.
// The fixtures and bodies themselves are freed along with the world. With registered_ false, a
// later Enable can register the collider with another scene.
PhysicsScene2D::~PhysicsScene2D() {
    for (Collider2D* c : colliders_)
        if (c) {
            c->registered_ = false;
            c->scene_ = nullptr;
            c->fixtures_.clear();
            c->host_ = c->ownBody_ = nullptr;
            c->shapeKey_.clear();
        }
    for (Rigidbody2D* rb : bodies_)
        if (rb) {
            rb->body_ = nullptr;
            rb->scene_ = nullptr;
        }
    if (Runtime::HasCurrent()) Runtime::Current().RemoveHook(hook_);
}

// ---------------------------------------------------------------- colliders and bodies

void PhysicsScene2D::Enable(Collider2D* c) {
    // Registration happens once: switching off and on again keeps the uid and the place in the
    // creation order.
    if (!c->registered_) {
        c->registered_ = true;
        c->scene_ = this;
        c->uid_ = nextUid_++;
        c->index_ = colliders_.size();
        colliders_.push_back(c);
    }
    // Enabling and disabling both raise the number, so a contact that began at activation 5 fails
    // Live after an off and on (now 7), even when no step ran in between.
    ++c->activation_;
    dirty_ = true;
}

void PhysicsScene2D::Disable(Collider2D* c) {
    // Its contacts end without a message; a later enabling begins new ones.
    ++c->activation_;
    DropFixtures(c);
    dirty_ = true;
}

// Runs when a collider is freed, so each list that could still be read through its pointer is
// cleaned. Its slot becomes null instead of being erased, which keeps the index_ of the others
// right until Sync compacts the list. Contacts are only marked, since Step may be walking them at
// this moment; a dead contact's pointers are not followed again.
void PhysicsScene2D::Remove(Collider2D* c) {
    if (!c->registered_) return;
    DropFixtures(c);
    c->registered_ = false;
    c->scene_ = nullptr;
    if (c->index_ < colliders_.size() && colliders_[c->index_] == c) {
        colliders_[c->index_] = nullptr;
        ++holes_;
    }
    for (Contact& k : contacts_)
        if (!k.dead && (k.a == c || k.b == c)) {
            k.dead = true;
            ++deadContacts_;
        }
    std::erase_if(gathered_, [c](const Gathered& g) { return g.a == c || g.b == c; });
    dirty_ = true;
}

// Colliders on this body drop their fixtures first. DestroyBody would free those fixtures too and
// leave dangling pointers in fixtures_.
void PhysicsScene2D::RemoveBody(Rigidbody2D* rb) {
    for (Collider2D* c : colliders_)
        if (c && c->body_ == rb) {
            DropFixtures(c);
            c->body_ = nullptr;
            // Stands for "no version seen", so the next Refresh looks up the body and the
            // receivers again.
            c->receiversVersion_ = ~0ull;
        }
    if (rb->body_) world_->DestroyBody(rb->body_);
    rb->body_ = nullptr;
    rb->scene_ = nullptr;
    std::erase(bodies_, rb);
    dirty_ = true;
}

// Leaves the collider with no host, no fixtures and an empty key, so the next SyncCollider builds
// it anew. The fixtures go before ownBody_ because destroying a body frees the fixtures on it.
void PhysicsScene2D::DropFixtures(Collider2D* c) {
    // Box2D's end notices of these come outside a step and are not gathered.
    if (c->host_)
        for (b2Fixture* f : c->fixtures_) c->host_->DestroyFixture(f);
    c->fixtures_.clear();
    c->shapeKey_.clear();
    if (c->ownBody_) world_->DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
    c->host_ = nullptr;
}

// True while the collider is on and still in the activation the contact began in.
bool PhysicsScene2D::Live(const Collider2D* c, uint32_t activation) const {
    return c->registered_ && c->activation_ == activation && !c->IsDestroyed() && c->enabled() &&
           c->gameObject()->activeInHierarchy();
}

// Makes the Box2D body when the first collider attached to the rigidbody is synced; a rigidbody
// without one has no entry in bodies_. The synced values are set to the starting pose, so the next
// SyncBody does not take it for a move.
b2Body* PhysicsScene2D::BodyOf(Rigidbody2D* rb) {
    if (rb->body_) return rb->body_;
    b2BodyDef def;
    def.type = ToB2(rb->bodyType_);
    const Transform* t = rb->transform();
    const Vector2 p = PlanePosition(t);
    const float deg = t->eulerAngles().z;
    def.position.Set(p.x, p.y);
    def.angle = deg * kDegToRad;
    def.linearVelocity.Set(rb->velocity_.x, rb->velocity_.y);
    def.gravityScale = rb->gravityScale_;
    def.fixedRotation = rb->freezeRotation_;
    def.enabled = rb->simulated_ && rb->gameObject()->activeInHierarchy();
    rb->body_ = world_->CreateBody(&def);
    rb->scene_ = this;
    rb->syncedPosition_ = p;
    rb->syncedAngle_ = deg;
    rb->bodyAngle_ = def.angle;
    bodies_.push_back(rb);
    return rb->body_;
}

void PhysicsScene2D::SyncBody(Rigidbody2D* rb) {
    b2Body* body = rb->body_;
    const bool enabled = rb->simulated_ && rb->gameObject()->activeInHierarchy();
    if (body->IsEnabled() != enabled) body->SetEnabled(enabled);
    if (body->GetType() != ToB2(rb->bodyType_)) body->SetType(ToB2(rb->bodyType_));
    const Transform* t = rb->transform();
    const Vector2 p = PlanePosition(t);
    const float deg = t->eulerAngles().z;
    // An exact comparison works here because the synced values are what the transform itself read
    // back. If only the position changed, the body keeps its own radians, sparing the angle a
    // round trip through Euler degrees.
    if (p.x != rb->syncedPosition_.x || p.y != rb->syncedPosition_.y || deg != rb->syncedAngle_) {
        // Moved by code since the last step: the body goes where the transform is.
        const float angle = deg != rb->syncedAngle_ ? deg * kDegToRad : rb->bodyAngle_;
        body->SetTransform({p.x, p.y}, angle);
        body->SetAwake(true);
        rb->syncedPosition_ = p;
        rb->syncedAngle_ = deg;
        rb->bodyAngle_ = angle;
    }
}

void PhysicsScene2D::Refresh(Collider2D* c, uint64_t structure) {
    // The body and the listeners hang on the objects up to the root and their components.
    if (c->receiversVersion_ == structure) return;
    c->receiversVersion_ = structure;
    Rigidbody2D* rb = c->attachedRigidbody();
    c->body_ = rb && !rb->IsDestroyed() ? rb : nullptr;
    c->receivers_.clear();
    c->receiverHooks_ = 0;
    GameObject* own = c->gameObject();
    // Stays null when the body sits on the collider's own object; otherwise each behaviour there
    // would be listed twice and get each message twice.
    GameObject* other = c->body_ && c->body_->gameObject() != own ? c->body_->gameObject() : nullptr;
    for (GameObject* go : {own, other}) {
        if (!go) continue;
        for (const auto& comp : go->components()) {
            auto* mb = dynamic_cast<MonoBehaviour*>(comp.get());
            if (!mb) continue;
            const uint32_t hooks = mb->DefinedHooks(hooks::kContactMessages2D);
            if (!hooks) continue;
            c->receivers_.push_back(mb);
            // The union of all receivers' hooks lets Dispatch drop a contact nobody listens to
            // without walking the lists.
            c->receiverHooks_ |= hooks;
        }
    }
}

// Brings one collider's host body, fixtures and layer up to date. With a rigidbody the fixtures
// sit on its body; without one they sit on a static body of the collider's own, which follows the
// transform. Fixtures are rebuilt only when the mapped shape or the trigger flag differs from what
// they were built with.
void PhysicsScene2D::SyncCollider(Collider2D* c, uint64_t structure) {
    Refresh(c, structure);
    Rigidbody2D* rb = c->body_;
    const Transform* t = c->transform();
    b2Body* host;
    if (rb) {
        // The collider has gained a rigidbody since the last sync, so its own static body goes;
        // the line for the opposite case is in the other branch.
        if (c->ownBody_) DropFixtures(c);
        host = BodyOf(rb);
    } else {
        if (c->host_ && !c->ownBody_) DropFixtures(c);
        if (!c->ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            c->ownBody_ = world_->CreateBody(&def);
            // NaN equals nothing, so the comparison below fails for a new body and its first
            // SetTransform is certain to run.
            c->ownPosition_ = {std::nanf(""), 0};
        }
        host = c->ownBody_;
        const Vector2 p = PlanePosition(t);
        const float deg = t->eulerAngles().z;
        if (!(p.x == c->ownPosition_.x && p.y == c->ownPosition_.y && deg == c->ownAngle_)) {
            host->SetTransform({p.x, p.y}, deg * kDegToRad);
            c->ownPosition_ = p;
            c->ownAngle_ = deg;
        }
    }
    // Old fixtures are still present here only when the collider went from one rigidbody to
    // another; in the other cases host_ is already null.
    if (c->host_ != host) {
        if (c->host_ && c->host_ != c->ownBody_)
            for (b2Fixture* f : c->fixtures_) c->host_->DestroyFixture(f);
        c->fixtures_.clear();
        c->shapeKey_.clear();
        c->host_ = host;
    }
    // The shape in the host's frame: scaled on the host's own object, else through the chain.
    Shape2D& local = shapeScratch_;
    c->LocalShape(local);
    const Vector3 s = t->lossyScale();
    const Transform* ht = rb ? rb->transform() : t;
    std::vector<float>& key = keyScratch_;
    key.clear();
    // On the host's own object only the scale is applied, as the body carries position and
    // rotation: (1, 0.5) at scale (2, 2) gives (2, 1). On a child the point goes to world space
    // and is then turned back into the host's frame. With the host at (10, 0) turned by 90
    // degrees, the world point (10, 3) becomes (3, 0).
    auto map = [&](Vector2 p) -> Vector2 {
        if (ht == t) return {p.x * s.x, p.y * s.y};
        const Vector3 w = t->TransformPoint({p.x, p.y, 0});
        const Vector2 hp = PlanePosition(ht);
        const float a = -ht->eulerAngles().z * kDegToRad, ca = std::cos(a), sa = std::sin(a);
        const float dx = w.x - hp.x, dy = w.y - hp.y;
        return {dx * ca - dy * sa, dx * sa + dy * ca};
    };
    // The key is the flattened shape: 1, centre and radius for a circle, or for each piece its
    // point count followed by its points. A circle cannot become an ellipse, so the larger scale
    // counts: radius 0.5 at scale (2, -3) gives 1.5.
    if (local.circle) {
        const Vector2 cc = map(local.center);
        key.insert(key.end(), {1.0f, cc.x, cc.y, local.radius * std::max(std::fabs(s.x), std::fabs(s.y))});
    } else {
        for (const auto& piece : local.pieces) {
            key.push_back(static_cast<float>(piece.size()));
            for (Vector2 p : piece) {
                const Vector2 m = map(p);
                key.push_back(m.x);
                key.push_back(m.y);
            }
        }
    }
    const int layer = c->gameObject()->layer();
    bool same =
        key.size() == c->shapeKey_.size() && c->builtTrigger_ == c->isTrigger_ && !c->fixtures_.empty();
    if (same) {
        // Points worked out through a moving chain wobble in their last bits.
        const bool exact = ht == t;
        // The tolerance grows with the value: around 10 it is about 0.00011. The comparison is
        // with the key the fixtures were built from, not with the last sync, so a slow drift adds
        // up and does lead to a rebuild.
        for (size_t i = 0; i < key.size() && same; ++i) {
            const float d = std::fabs(key[i] - c->shapeKey_[i]);
            same = exact ? d == 0 : d <= 1e-5f * (1 + std::fabs(key[i]));
        }
    }
    if (!same) {
        for (b2Fixture* f : c->fixtures_) host->DestroyFixture(f);
        c->fixtures_.clear();
        // The key must be stored before BuildFixtures, which takes its points from there.
        c->shapeKey_ = key;
        c->builtTrigger_ = c->isTrigger_;
        c->layer_ = layer;
        BuildFixtures(c, local);
    } else if (layer != c->layer_) {
        // layer_ is set first because Refilter makes Box2D ask the filter again, and the filter
        // reads layer_.
        c->layer_ = layer;
        for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
}

// Reads the mapped points from shapeKey_; `local` only tells whether they describe a circle. Box2D
// clones the shape in CreateFixture, so shapes on the stack are enough.
void PhysicsScene2D::BuildFixtures(Collider2D* c, const Shape2D& local) {
    b2FixtureDef def;
    def.isSensor = c->isTrigger_;
    def.density = 1;
    def.friction = 0.4f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    const std::vector<float>& key = c->shapeKey_;
    if (local.circle) {
        b2CircleShape shape;
        shape.m_p.Set(key[1], key[2]);
        shape.m_radius = key[3];
        // Written as a negation so that a NaN radius is refused along with zero.
        if (!(shape.m_radius > 0)) return;
        def.shape = &shape;
        c->fixtures_.push_back(c->host_->CreateFixture(&def));
        return;
    }
    std::vector<Vector2> pts;
    for (size_t i = 0; i < key.size();) {
        // For a triangle, the count 3 is read at index 0 and six floats follow, leaving i at 7,
        // the count of the next piece. The points are consumed before the piece is judged, so
        // skipping one keeps the reading in step.
        const size_t n = static_cast<size_t>(key[i++]);
        pts.clear();
        for (size_t k = 0; k < n; ++k, i += 2) pts.push_back({key[i], key[i + 1]});
        if (!UsablePiece(pts)) continue;
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t k = 0; k < n; ++k) v[k].Set(pts[k].x, pts[k].y);
        b2PolygonShape shape;
        shape.Set(v, static_cast<int32>(n));
        def.shape = &shape;
        c->fixtures_.push_back(c->host_->CreateFixture(&def));
    }
}

// ---------------------------------------------------------------- sync

void PhysicsScene2D::EnsureSynced() {
    if (dirty_ || syncedFrame_ != Time::frameCount() || syncedFixedTime_ != Time::fixedTime()) Sync();
}

void PhysicsScene2D::SyncTransforms() {
    Sync();
}

void PhysicsScene2D::Sync() {
    // Compacts once more than a quarter of the slots are empty: 26 of 100 will do, 25 will not.
    // The relative order stays, so index_ still sorts by creation.
    if (holes_ > 0 && holes_ * 4 > colliders_.size()) {
        std::erase(colliders_, nullptr);
        for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->index_ = i;
        holes_ = 0;
    }
    // Bodies that SyncCollider creates further down join bodies_ after this loop, already at their
    // transform's pose.
    for (Rigidbody2D* rb : bodies_) SyncBody(rb);
    const uint64_t structure = World::Current().structureVersion();
    for (Collider2D* c : colliders_) {
        if (!c) continue;
        // A collider that is off keeps its slot and so its place in the order; it only loses its
        // fixtures.
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) {
            if (c->host_) DropFixtures(c);
            continue;
        }
        SyncCollider(c, structure);
    }
    syncedFrame_ = Time::frameCount();
    syncedFixedTime_ = Time::fixedTime();
    dirty_ = false;
}

// Copies stepped poses to the transforms. Bodies that did not move are passed over, so their
// transforms are not written at all.
void PhysicsScene2D::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        const b2Vec2 p = body->GetPosition();
        const float angle = body->GetAngle();
        if (p.x == rb->syncedPosition_.x && p.y == rb->syncedPosition_.y && angle == rb->bodyAngle_) continue;
        Transform* t = rb->transform();
        const Vector3 old = t->position();
        t->position({p.x, p.y, old.z});
        // The rotation is written only if the step turned the body, which leaves the Euler angles
        // untouched after a plain move.
        if (angle != rb->bodyAngle_) {
            const Vector3 e = t->eulerAngles();
            t->eulerAngles({e.x, e.y, angle / kDegToRad});
        }
        // Stores what the transform reads back, not what was written: rounding through a parent
        // chain can change the last bits, and SyncBody would then take the difference for a move
        // by code.
        rb->syncedPosition_ = PlanePosition(t);
        rb->syncedAngle_ = t->eulerAngles().z;
        rb->bodyAngle_ = angle;
    }
}

// ---------------------------------------------------------------- contacts

void PhysicsScene2D::Notice(b2Contact* contact, bool begin) {
    // Only a step's notices count: those of a removed fixture come outside it.
    if (!stepping_) return;
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (a == b) return;
    // Box2D names the fixtures in its own order; the swap makes `a` the collider created first, as
    // Contact requires.
    if (b->index_ < a->index_) std::swap(a, b);
    gathered_.push_back({a, b, begin});
}

size_t PhysicsScene2D::ContactCount() const {
    return contacts_.size() - deadContacts_;
}

void PhysicsScene2D::Step() {
    // Runs without asking whether anything is stale, since a transform moved by code does not by
    // itself set dirty_.
    Sync();
    gathered_.clear();
    stepping_ = true;
    world_->Step(Time::fixedDeltaTime(), 8, 3);
    stepping_ = false;
    // Comes before the dispatch, so callbacks read the poses after the step.
    WriteBack();

    // Box2D counts fixture pairs; a contact of two colliders lasts while any of their pairs touch.
    std::vector<Contact>& fresh = freshScratch_;
    fresh.clear();
    for (const Gathered& g : gathered_) {
        const uint64_t key = PairKey(g.a->uid_, g.b->uid_);
        auto it = contactIndex_.find(key);
        Contact* k = nullptr;
        // An index past the end of contacts_ means a contact begun in this step: with 10 contacts,
        // index 12 is fresh[2]. A contact that is dead or from an earlier activation is not
        // continued; the pair gets a new one, whose index replaces the old entry.
        if (it != contactIndex_.end()) {
            Contact& old =
                it->second < contacts_.size() ? contacts_[it->second] : fresh[it->second - contacts_.size()];
            if (!old.dead && old.activationA == g.a->activation_ && old.activationB == g.b->activation_)
                k = &old;
        }
        if (k) {
            // Two pieces touching the same collider count up to 2; when one lets go the contact
            // goes on at 1, and at 0 it has ended. `ended` is worked out anew at each notice, so a
            // later begin in the same step revives the contact.
            k->touching += g.begin ? 1 : -1;
            k->ended = k->touching <= 0;
            continue;
        }
        if (!g.begin) continue;  // the end of a contact that was already over for us
        contactIndex_[key] = static_cast<uint32_t>(contacts_.size() + fresh.size());
        // Whether this is a trigger contact is settled here and kept until it ends.
        fresh.push_back({g.a, g.b, g.a->activation_, g.b->activation_, 1, g.a->isTrigger_ || g.b->isTrigger_,
                         true, false, false});
    }
    // Contacts that begin in one step begin in the colliders' creation order.
    std::stable_sort(fresh.begin(), fresh.end(), [](const Contact& x, const Contact& y) {
        return x.a->index_ != y.a->index_ ? x.a->index_ < y.a->index_ : x.b->index_ < y.b->index_;
    });
    // Sorting has moved the new contacts, so the indices written above are replaced by their final
    // places.
    for (const Contact& k : fresh) {
        contactIndex_[PairKey(k.a->uid_, k.b->uid_)] = static_cast<uint32_t>(contacts_.size());
        contacts_.push_back(k);
    }

    const size_t count = contacts_.size();
    // Callbacks run inside this loop. They can get contacts marked dead, but only Step adds or
    // erases entries, so the reference passed to Dispatch stays valid.
    for (size_t n = 0; n < count; ++n) {
        Contact& k = contacts_[n];
        if (k.dead) continue;
        if (!Live(k.a, k.activationA) || !Live(k.b, k.activationB)) {
            k.dead = true;  // switched off or destroyed: over without a message
            ++deadContacts_;
            continue;
        }
        if (k.ended) {
            // Marked before the dispatch, so that Dispatch, should it find a collider gone, does
            // not count the contact as dead a second time.
            k.dead = true;
            ++deadContacts_;
            Dispatch(k, kExit);
        } else if (k.fresh) {
            k.fresh = false;
            Dispatch(k, kEnter);
        } else if (k.trigger) {
            // A lasting contact between solid colliders sends nothing; only triggers have a stay
            // message.
            Dispatch(k, kStay);
        }
    }
    // Needs more than 64 dead entries that make up over half of the list: 65 of 129 are enough, 65
    // of 130 are not. Erasing shifts the positions, so the index is rebuilt whole. Until then an
    // entry may point at a dead contact, which the lookup above turns away.
    if (deadContacts_ > 64 && deadContacts_ * 2 > contacts_.size()) {
        std::erase_if(contacts_, [](const Contact& k) { return k.dead; });
        deadContacts_ = 0;
        contactIndex_.clear();
        for (size_t n = 0; n < contacts_.size(); ++n)
            contactIndex_[PairKey(contacts_[n].a->uid_, contacts_[n].b->uid_)] = static_cast<uint32_t>(n);
    }
}

// Sends one message for the contact to the receivers of `a`, then to those of `b`, each being
// given the other collider.
void PhysicsScene2D::Dispatch(Contact& k, int kind) {
    const uint32_t need = k.trigger
                              ? (kind == kEnter  ? hooks::kOnTriggerEnter2D
                                 : kind == kStay ? hooks::kOnTriggerStay2D
                                                 : hooks::kOnTriggerExit2D)
                              : (kind == kEnter ? hooks::kOnCollisionEnter2D : hooks::kOnCollisionExit2D);
    if (!((k.a->receiverHooks_ | k.b->receiverHooks_) & need)) return;
    World& world = World::Current();
    for (int side = 0; side < 2; ++side) {
        // An earlier callback switched a collider off or destroyed it: the contact is over.
        if (!Live(k.a, k.activationA) || !Live(k.b, k.activationB)) {
            if (!k.dead) {
                k.dead = true;
                ++deadContacts_;
            }
            return;
        }
        Collider2D* self = side == 0 ? k.a : k.b;
        Collider2D* other = side == 0 ? k.b : k.a;
        // A callback may make a query, whose sync can refill receivers_ through Refresh. Going by
        // index and reading the size each time keeps the loop within the list, where an iterator
        // would be left invalid.
        for (size_t n = 0; n < self->receivers_.size(); ++n) {
            MonoBehaviour* mb = self->receivers_[n];
            // The list holds behaviours with at least one of the contact hooks, so the one needed
            // now is checked for each.
            if (mb->IsDestroyed() || !(mb->DefinedHooks(need))) continue;
            if (!k.trigger) {
                Collision2D collision{other, self, other->body_};
                if (kind == kEnter)
                    world.Invoke(mb, [&](MonoBehaviour* m) { m->OnCollisionEnter2D(collision); });
                else
                    world.Invoke(mb, [&](MonoBehaviour* m) { m->OnCollisionExit2D(collision); });
            } else if (kind == kEnter) {
                world.Invoke(mb, [&](MonoBehaviour* m) { m->OnTriggerEnter2D(other); });
            } else if (kind == kStay) {
                world.Invoke(mb, [&](MonoBehaviour* m) { m->OnTriggerStay2D(other); });
            } else {
                world.Invoke(mb, [&](MonoBehaviour* m) { m->OnTriggerExit2D(other); });
            }
            // Ends this side's turn; after the first side, the Live test at the top of the loop
            // then closes the contact.
            if (self->IsDestroyed() || other->IsDestroyed()) break;
        }
    }
}

// ---------------------------------------------------------------- queries

namespace {

struct Gather : b2QueryCallback {
    std::vector<b2Fixture*>* out;
    bool ReportFixture(b2Fixture* f) override {
        out->push_back(f);
        // Returning true lets the query go on; false would stop it at the first fixture.
        return true;
    }
};

}  // namespace

void PhysicsScene2D::OverlapPoint(Vector2 p, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    EnsureSynced();
    std::vector<b2Fixture*> found;
    Gather g;
    g.out = &found;
    b2AABB box;
    // The small box only finds candidates; TestPoint below decides with the exact point.
    box.lowerBound.Set(p.x - 1e-4f, p.y - 1e-4f);
    box.upperBound.Set(p.x + 1e-4f, p.y + 1e-4f);
    world_->QueryAABB(&g, box);
    auto& hits = queryScratch_;
    hits.clear();
    for (b2Fixture* f : found) {
        Collider2D* c = ColliderOf(f);
        // The shift is done unsigned so that negative masks such as AllLayers work bit by bit.
        // With DefaultRaycastLayers bit 2 is clear, so a collider on layer 2 is skipped.
        if (!((static_cast<unsigned>(layerMask) >> c->layer_) & 1u)) continue;
        if (f->TestPoint({p.x, p.y})) hits.push_back({c->index_, c});
    }
    // Sorting by index_ gives creation order and also puts the pieces of one collider side by
    // side, so comparing with the last result removes repeats: 4, 1, 4 becomes 1, 4, 4 and then 1,
    // 4.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& h : hits)
        if (out.empty() || out.back() != h.second) out.push_back(h.second);
}

void PhysicsScene2D::OverlapCircle(Vector2 c, float r, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    // Refuses a negative or NaN radius with an empty result; a radius of zero is still tested.
    if (!(r >= 0)) return;
    EnsureSynced();
    std::vector<b2Fixture*> found;
    Gather g;
    g.out = &found;
    b2AABB box;
    box.lowerBound.Set(c.x - r, c.y - r);
    box.upperBound.Set(c.x + r, c.y + r);
    world_->QueryAABB(&g, box);
    b2CircleShape probe;
    probe.m_p.Set(c.x, c.y);
    probe.m_radius = r;
    b2Transform identity;
    identity.SetIdentity();
    auto& hits = queryScratch_;
    hits.clear();
    for (b2Fixture* f : found) {
        Collider2D* col = ColliderOf(f);
        if (!((static_cast<unsigned>(layerMask) >> col->layer_) & 1u)) continue;
        // The probe is already in world coordinates, hence the identity transform. Both child
        // indices are 0, as circles and polygons have a single child.
        if (b2TestOverlap(&probe, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
            hits.push_back({col->index_, col});
    }
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& h : hits)
        if (out.empty() || out.back() != h.second) out.push_back(h.second);
}

// Asks one collider regardless of layer. The sync comes first because it may replace fixtures_; a
// collider without fixtures answers false.
bool PhysicsScene2D::TestPoint(const Collider2D* c, Vector2 p) {
    EnsureSynced();
    for (const b2Fixture* f : c->fixtures_)
        if (f->TestPoint({p.x, p.y})) return true;
    return false;
}

}  // namespace engine
