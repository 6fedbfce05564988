#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/GridWalk.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr int kContactEnter = 0, kContactStay = 1, kContactExit = 2;
constexpr size_t kGridMaxCellsPerEntry = 64;  // bigger colliders are tested by every query instead
constexpr int kGridMaxCellsPerAxis = 512;

constexpr uint16_t kContactTriggerHooks = hooks::kTriggerMessages,
                   kContactCollisionHooks = hooks::kOnCollisionEnter;

// The contact messages a behaviour's class takes.
uint16_t ContactHooksOf(const MonoBehaviour* mb) {
    return mb->DefinedHooks(kContactTriggerHooks | kContactCollisionHooks);
}

uint64_t ContactPairKey(uint32_t a, uint32_t b) {
    return (static_cast<uint64_t>(a) << 32) | b;
}

// A box grown past any rounding of the shapes inside it and of the ray tests against it, so a
// test against it never misses what the exact shape test would hit.
float RaySlackOf(float centre, float extent) {
    return 1e-3f + 1e-4f * (extent + std::fabs(centre));
}

// Whether the ray can meet the (grown) box between 0 and maxDistance; the cheap test before the
// exact one.
bool RayMayMeetBox(const Ray& ray, const Bounds& box, float maxDistance) {
    float t0 = 0, t1 = maxDistance;
    for (int a = 0; a < 3; ++a) {
        const float c = box.center[a], e = box.extents[a] + RaySlackOf(box.center[a], box.extents[a]);
        const float o = ray.origin[a], d = ray.direction[a];
        if (std::fabs(d) < 1e-12f) {
            if (o < c - e || o > c + e) return false;
            continue;
        }
        float u = (c - e - o) / d, v = (c + e - o) / d;
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1) return false;
    }
    return true;
}

// static_cast<int>(std::floor(v)) without the library call: the same value wherever v is a number
// in int's range, and the same INT_MIN the conversion gives elsewhere.
int FloorToInt(float v) {
    int i = static_cast<int>(v);
    if (v < static_cast<float>(i) && i != std::numeric_limits<int>::min()) --i;
    return i;
}

constexpr size_t kSyncAhead = 4;  // colliders a sync asks the memory for ahead of the one it reads

}  // namespace

void PhysicsScene::PrefetchCollider(const Collider* c) {
    if (!c) return;
    // Its flags and links, and its kept shape: the whole of it, a few lines.
    const char* at = reinterpret_cast<const char*>(c);
    for (size_t line = 0; line < sizeof(Collider); line += 64) __builtin_prefetch(at + line);
}

void PhysicsScene::PrefetchPlacement(const Collider* c) {
    if (!c || !c->live_) return;
    // A transform's change count and local placement lie past its first line: all of its lines.
    // Its object and body are read only when it moved or they changed.
    const char* t = reinterpret_cast<const char*>(c->transform());
    for (size_t line = 0; line < sizeof(Transform); line += 64) __builtin_prefetch(t + line);
}

bool PhysicsScene::SeeksContacts(const Entry& e) {
    return e.trigger || (e.hooks & kContactCollisionHooks);
}

PhysicsScene& PhysicsScene::Get() {
    return Runtime::Current().Module<PhysicsScene>();
}

PhysicsScene* PhysicsScene::Find() {
    return Runtime::Current().FindModule<PhysicsScene>();
}

PhysicsScene::PhysicsScene() {
    hook_ = Runtime::Current().AddFixedUpdateHook([this] { Step(); });
}

PhysicsScene::~PhysicsScene() {
    for (Collider* c : colliders_)
        if (c) c->registered_ = false;
    if (Runtime::HasCurrent()) Runtime::Current().RemoveHook(hook_);
}

// ---------------------------------------------------------------- colliders

void PhysicsScene::Enable(Collider* c) {
    if (!c->registered_) {
        c->registered_ = true;
        c->uid_ = nextUid_++;
        c->index_ = colliders_.size();
        colliders_.push_back(c);
    }
    ++c->activation_;
    c->live_ = true;
    c->layer_ = c->gameObject()->layer();
    c->shapeKept_ = false;
    dirty_ = true;
}

void PhysicsScene::Disable(Collider* c) {
    // A later enabling begins new contacts: the old ones no longer match its activation.
    ++c->activation_;
    c->live_ = false;
    dirty_ = true;
}

void PhysicsScene::Remove(Collider* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    c->live_ = false;
    if (c->index_ < colliders_.size() && colliders_[c->index_] == c) {
        colliders_[c->index_] = nullptr;
        ++holes_;
    }
    for (Contact& k : contacts_)
        if (!k.dead && (k.a == c || k.b == c)) {
            k.dead = true;
            ++deadContacts_;
        }
    std::erase_if(entries_, [c](const Entry& e) { return e.collider == c; });
    dirty_ = true;
}

bool PhysicsScene::Live(const Collider* c, uint32_t activation) const {
    return c->registered_ && c->activation_ == activation && !c->IsDestroyed() && c->enabled() &&
           c->gameObject()->activeInHierarchy();
}

std::vector<Collider*> PhysicsScene::ActiveColliders() const {
    std::vector<Collider*> out;
    for (Collider* c : colliders_)
        if (c && !c->IsDestroyed() && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

// ---------------------------------------------------------------- shapes and the grid

void PhysicsScene::EnsureSynced() {
    if (dirty_ || syncedFrame_ != Time::frameCount() || syncedFixedTime_ != Time::fixedTime()) Sync();
}

void PhysicsScene::SyncTransforms() {
    Sync();
}

void PhysicsScene::Sync() {
    if (holes_ > 0 && holes_ * 4 > colliders_.size()) {
        std::erase(colliders_, nullptr);
        for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->index_ = i;
        holes_ = 0;
    }
    // The grid is made again only when the list of colliders or one of their boxes changed.
    bool regrid = false;
    size_t n = 0;
    seekers_.clear();
    // Room for every registered collider at once, not one more each time the active peak grows.
    if (entries_.capacity() < colliders_.size()) {
        entries_.reserve(colliders_.capacity());
        seekers_.reserve(colliders_.capacity());
    }
    World& world = World::Current();
    const uint64_t structure = world.structureVersion(), components = world.componentChanges();
    // A layer or a body's kind changed somewhere: every collider reads its own again.
    const uint64_t layers = GameObject::layerChanges(), bodies = Rigidbody::changes();
    const bool reread = layers != layersSeen_ || bodies != bodiesSeen_;
    layersSeen_ = layers;
    bodiesSeen_ = bodies;
    const size_t count = colliders_.size();
    for (size_t i = 0; i < count; ++i) {
        // The colliders and transforms lie all over the heap: each is asked for a few colliders
        // ahead, so the loop does not wait on every one in turn.
        if (i + kSyncAhead * 2 < count) PrefetchCollider(colliders_[i + kSyncAhead * 2]);
        if (i + kSyncAhead < count) PrefetchPlacement(colliders_[i + kSyncAhead]);
        Collider* c = colliders_[i];
        if (!c || !c->live_) continue;
        bool remade;
        const ColliderShape& shape = KeptShape(c, remade);
        // Its body and listeners hang on its objects' components and its parents; a new parent
        // moves it (its placement changes), so only a moved collider or a component change
        // anywhere has them looked at again.
        const bool refresh =
            (remade || c->componentsSeen_ != components) && c->receiversVersion_ != structure;
        if (refresh) {
            c->componentsSeen_ = components;
            Refresh(c, structure);
        }
        if (refresh || reread) {
            c->layer_ = c->gameObject()->layer();
            c->dynamic_ = c->body_ && !c->body_->isKinematic();
        }
        if (n == entries_.size()) {
            entries_.emplace_back();
            regrid = true;
        }
        Entry& e = entries_[n++];
        // The entry points at the kept shape; its box and corners hold unless the shape was made again.
        if (e.collider == c && !remade) {
            e.body = c->body_;
            e.trigger = c->isTrigger();
            e.dynamic = c->dynamic_;
            e.layer = c->layer_;
            e.hooks = c->receiverHooks_;
        } else {
            if (e.collider != c || std::memcmp(&e.box, &shape.bounds, sizeof shape.bounds) != 0)
                regrid = true;
            e = {c,        &shape,         shape.bounds, shape.bounds.min(), shape.bounds.max(),
                 c->body_, c->isTrigger(), c->dynamic_,  c->layer_,          c->receiverHooks_};
        }
        if (SeeksContacts(e)) seekers_.push_back(static_cast<uint32_t>(n - 1));
    }
    if (n != entries_.size()) {
        entries_.resize(n);
        regrid = true;
    }
    if (regrid) BuildGrid();
    syncedFrame_ = Time::frameCount();
    syncedFixedTime_ = Time::fixedTime();
    dirty_ = false;
}

const ColliderShape& PhysicsScene::KeptShape(Collider* c, bool& remade) {
    const Transform* t = c->transform();
    remade = !c->shapeKept_ || t->placementChanges() != c->shapeChanges_;
    if (remade) {
        c->shape_ = c->Shape();
        c->shapeChanges_ = t->WatchPlacement();
        c->shapeKept_ = true;
    }
    return c->shape_;
}

void PhysicsScene::BuildGrid() {
    large_.clear();
    stamp_.assign(entries_.size(), 0);
    stampValue_ = 0;
    // Each entry's number of squares at the last grid's cell size; the new size is picked from
    // the entries that fit at the old one.
    // Cell sizes are powers of two: a product with the inverse has the quotient's bits, without
    // a division for every entry.
    auto cellsOf = [](const Entry& e, float perCell) {
        Vector3 s = e.box.size();
        return static_cast<size_t>(s.x * perCell + 2) * static_cast<size_t>(s.z * perCell + 2);
    };
    std::vector<char>& isLarge = largeScratch_;
    isLarge.resize(entries_.size());
    const float oldCell = cell_, perOldCell = 1 / oldCell;
    float x0 = 1e30f, z0 = 1e30f, x1 = -1e30f, z1 = -1e30f;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        isLarge[i] = cellsOf(e, perOldCell) > kGridMaxCellsPerEntry;
        if (isLarge[i]) continue;
        x0 = std::min(x0, e.lo.x), z0 = std::min(z0, e.lo.z), x1 = std::max(x1, e.hi.x),
        z1 = std::max(z1, e.hi.z);
    }
    if (x0 > x1) x0 = x1 = z0 = z1 = 0;
    float cell = 2.0f;
    while ((x1 - x0) / cell > kGridMaxCellsPerAxis || (z1 - z0) / cell > kGridMaxCellsPerAxis) cell *= 2;
    cell_ = cell;
    gridX_ = x0;
    gridZ_ = z0;
    nx_ = static_cast<int>((x1 - x0) / cell) + 1;
    nz_ = static_cast<int>((z1 - z0) / cell) + 1;
    const float perCell = 1 / cell;
    if (cell != oldCell)
        for (size_t i = 0; i < entries_.size(); ++i)
            isLarge[i] = cellsOf(entries_[i], perCell) > kGridMaxCellsPerEntry;
    cellStart_.assign(static_cast<size_t>(nx_) * nz_ + 1, 0);
    std::vector<std::array<int, 4>>& squares = squaresScratch_;  // each entry's x0, z0, x1, z1
    squares.resize(entries_.size());
    // Locals: the counts written below could otherwise be the fields read.
    const int nx = nx_, nz = nz_;
    uint32_t* const count = cellStart_.data() + 1;
    float y0 = 1e30f, y1 = -1e30f;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (isLarge[i]) {
            large_.push_back(static_cast<uint32_t>(i));
            continue;
        }
        const Entry& e = entries_[i];
        y0 = std::min(y0, e.lo.y), y1 = std::max(y1, e.hi.y);
        auto& [ix0, iz0, ix1, iz1] = squares[i];
        ix0 = std::clamp(FloorToInt((e.lo.x - x0) * perCell), 0, nx - 1);
        iz0 = std::clamp(FloorToInt((e.lo.z - z0) * perCell), 0, nz - 1);
        ix1 = std::clamp(FloorToInt((e.hi.x - x0) * perCell), 0, nx - 1);
        iz1 = std::clamp(FloorToInt((e.hi.z - z0) * perCell), 0, nz - 1);
        for (int z = iz0; z <= iz1; ++z) {
            uint32_t* row = count + static_cast<size_t>(z) * nx;
            for (int x = ix0; x <= ix1; ++x) ++row[x];
        }
    }
    gridY0_ = y0;
    gridY1_ = y1;
    for (size_t k = 1; k < cellStart_.size(); ++k) cellStart_[k] += cellStart_[k - 1];
    cellItems_.resize(cellStart_.back());
    std::vector<uint32_t>& fill = fillScratch_;
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    uint32_t* const next = fill.data();
    uint32_t* const items = cellItems_.data();
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (isLarge[i]) continue;
        const auto [ix0, iz0, ix1, iz1] = squares[i];
        for (int z = iz0; z <= iz1; ++z) {
            uint32_t* row = next + static_cast<size_t>(z) * nx;
            for (int x = ix0; x <= ix1; ++x) items[row[x]++] = static_cast<uint32_t>(i);
        }
    }
}

template <class F>
void PhysicsScene::ForEachNear(Vector3 lo, Vector3 hi, F&& f) {
    // Each entry whose box meets lo-hi once per query, in the
    // order the cells list them. f leaves the grid alone.
    if (++stampValue_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        stampValue_ = 1;
    }
    uint32_t* const stamp = stamp_.data();
    const uint32_t mark = stampValue_;
    const Entry* const entries = entries_.data();
    auto meets = [&](uint32_t j) { return Bounds::Meet(lo, hi, entries[j].lo, entries[j].hi); };
    for (uint32_t j : large_)
        if (stamp[j] != mark) {
            stamp[j] = mark;
            if (meets(j)) f(j);
        }
    const int ix0 = std::max(FloorToInt((lo.x - gridX_) / cell_), 0),
              ix1 = std::min(FloorToInt((hi.x - gridX_) / cell_), nx_ - 1);
    const int iz0 = std::max(FloorToInt((lo.z - gridZ_) / cell_), 0),
              iz1 = std::min(FloorToInt((hi.z - gridZ_) / cell_), nz_ - 1);
    const size_t nx = static_cast<size_t>(nx_);
    const uint32_t* const start = cellStart_.data();
    const uint32_t* const items = cellItems_.data();
    for (int z = iz0; z <= iz1; ++z)
        for (int x = ix0; x <= ix1; ++x) {
            const size_t c = static_cast<size_t>(z) * nx + x;
            for (uint32_t k = start[c], end = start[c + 1]; k < end; ++k) {
                const uint32_t j = items[k];
                if (stamp[j] == mark) continue;
                stamp[j] = mark;
                if (meets(j)) f(j);
            }
        }
}

template <class F>
void PhysicsScene::ForEachOnRay(const Ray& ray, float maxDistance, F&& f) {
    // f(entry, distance at which the ray leaves the current cell) answers false to stop once the
    // cell's other entries are seen too: one of them may lie nearer.
    if (++stampValue_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        stampValue_ = 1;
    }
    bool goOn = true;
    for (uint32_t j : large_) {
        stamp_[j] = stampValue_;
        goOn = f(j, 0.0f) && goOn;
    }
    if (!goOn) return;
    // The part of the ray over the grid, in the x-z plane, and within the heights its colliders
    // span: a ray from high above walks only the squares near where it comes down.
    float t0 = 0, t1 = maxDistance;
    if (gridY0_ > gridY1_) return;
    {
        const float mid = (gridY0_ + gridY1_) / 2, half = (gridY1_ - gridY0_) / 2;
        const float e = half + RaySlackOf(mid, half);
        const float oy = ray.origin.y, dy = ray.direction.y;
        if (std::fabs(dy) < 1e-9f) {
            if (oy < mid - e || oy > mid + e) return;
        } else {
            float u = (mid - e - oy) / dy, v = (mid + e - oy) / dy;
            if (u > v) std::swap(u, v);
            t0 = std::max(t0, u);
            t1 = std::min(t1, v);
            if (t0 > t1) return;
        }
    }
    const float o[2] = {ray.origin.x - gridX_, ray.origin.z - gridZ_};
    const float d[2] = {ray.direction.x, ray.direction.z};
    const float ext[2] = {nx_ * cell_, nz_ * cell_};
    for (int a = 0; a < 2; ++a) {
        if (std::fabs(d[a]) < 1e-9f) {
            if (o[a] < 0 || o[a] > ext[a]) return;
            continue;
        }
        float u = (0 - o[a]) / d[a], v = (ext[a] - o[a]) / d[a];
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1) return;
    }
    // Walked as the segment between the ends of that part; a ray straight up or down is one cell.
    const bool upright = std::fabs(d[0]) < 1e-9f && std::fabs(d[1]) < 1e-9f;
    float ax = o[0] + d[0] * t0, az = o[1] + d[1] * t0;
    float bx = upright ? ax : o[0] + d[0] * t1, bz = upright ? az : o[1] + d[1] * t1;
    WalkGridSquares(ax, az, bx, bz, cell_, nx_, nz_, [&](int x, int z, float, float s1) {
        float tExit = upright ? t1 : t0 + s1 * (t1 - t0);
        size_t c = static_cast<size_t>(z) * nx_ + x;
        bool goOnAfter = true;
        for (uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
            uint32_t j = cellItems_[k];
            if (stamp_[j] == stampValue_) continue;
            stamp_[j] = stampValue_;
            goOnAfter = f(j, tExit) && goOnAfter;
        }
        return goOnAfter;
    });
}

// ---------------------------------------------------------------- rays

std::optional<RaycastHit> PhysicsScene::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    EnsureSynced();
    std::optional<RaycastHit> best;
    size_t bestIndex = 0;
    ForEachOnRay(ray, maxDistance, [&](uint32_t j, float tExit) {
        const Entry& e = entries_[j];
        float t;
        Vector3 n;
        const float reach = best ? best->distance : maxDistance;
        if (((static_cast<unsigned>(layerMask) >> e.layer) & 1u) && RayMayMeetBox(ray, e.box, reach) &&
            e.shape->Raycast(ray, reach, t, n)) {
            if (!best || t < best->distance || (t == best->distance && j < bestIndex)) {
                best = RaycastHit{e.collider, ray.GetPoint(t), n, t};
                bestIndex = j;
            }
        }
        // A hit before the ray leaves this cell can't be beaten by a later cell.
        return !(best && best->distance <= tExit);
    });
    return best;
}

void PhysicsScene::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                              std::vector<RaycastHit>& out) {
    EnsureSynced();
    std::vector<std::pair<uint32_t, RaycastHit>>& hits = rayHitsScratch_;
    hits.clear();
    ForEachOnRay(ray, maxDistance, [&](uint32_t j, float) {
        const Entry& e = entries_[j];
        float t;
        Vector3 n;
        if (((static_cast<unsigned>(layerMask) >> e.layer) & 1u) && RayMayMeetBox(ray, e.box, maxDistance) &&
            e.shape->Raycast(ray, maxDistance, t, n))
            hits.push_back({j, RaycastHit{e.collider, ray.GetPoint(t), n, t}});
        return true;
    });
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance
                                                      : a.first < b.first;
    });
    out.clear();
    for (auto& h : hits) out.push_back(h.second);
}

// ---------------------------------------------------------------- contacts

void PhysicsScene::Refresh(Collider* c, uint64_t structure) {
    // What the body and the listeners depend on: the objects from the collider up to the root
    // and their components. Only when that changed are they looked for again.
    if (c->receiversVersion_ == structure) return;
    c->receiversVersion_ = structure;
    uint64_t key = 1469598103934665603ull;
    auto mix = [&](uint64_t v) { key = (key ^ v) * 1099511628211ull; };
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        mix(reinterpret_cast<uintptr_t>(go));
        mix(go->componentsVersion());
    }
    if (key == c->receiversKey_) return;
    c->receiversKey_ = key;
    c->body_ = c->attachedRigidbody();
    c->receivers_.clear();
    c->receiverHooks_ = 0;
    GameObject* own = c->gameObject();
    GameObject* other = c->body_ && c->body_->gameObject() != own ? c->body_->gameObject() : nullptr;
    for (GameObject* go : {own, other}) {
        if (!go) continue;
        for (const auto& comp : go->components()) {
            auto* mb = dynamic_cast<MonoBehaviour*>(comp.get());
            if (!mb) continue;
            uint16_t hooks = ContactHooksOf(mb);
            if (!hooks) continue;
            c->receivers_.push_back(mb);
            c->receiverHooks_ |= hooks;
        }
    }
}

void PhysicsScene::FindPair(size_t i, size_t j) {
    // i before j in creation order.
    const Entry& a = entries_[i];
    const Entry& b = entries_[j];
    uint64_t key = ContactPairKey(a.collider->uid_, b.collider->uid_);
    if (const uint32_t* at = contactIndex_.Find(key)) {
        Contact& k = contacts_[*at];
        if (!k.dead && k.activationA == a.collider->activation_ && k.activationB == b.collider->activation_) {
            k.seen = step_;
            return;
        }
        if (!k.dead) {
            k.dead = true;  // one of them was switched off and on again: a new contact
            ++deadContacts_;
        }
    }
    contactIndex_.Set(key, static_cast<uint32_t>(contacts_.size()));
    contacts_.push_back({a.collider, b.collider, key, a.collider->activation_, b.collider->activation_, step_,
                         a.trigger || b.trigger, true, false});
}

void PhysicsScene::Step() {
    ++step_;
    Sync();
    std::vector<std::pair<uint32_t, uint32_t>>& touching = touchingScratch_;
    touching.clear();

    // Only triggers and colliders that take collision messages look around (the sync listed
    // them in entry order); pairs where neither side listens are not followed.
    for (const uint32_t i : seekers_) {
        const Entry& e = entries_[i];
        const bool seeksTriggers = e.trigger;
        ForEachNear(e.lo, e.hi, [&](uint32_t j) {
            if (j == i) return;
            const Entry& o = entries_[j];
            if (e.body && e.body == o.body) return;  // parts of one body never touch each other
            if (seeksTriggers) {
                // A trigger pair needs a body on one side; two triggers meet once.
                if ((o.trigger && j < i) || (!e.body && !o.body)) return;
                if (!((e.hooks | o.hooks) & kContactTriggerHooks)) return;
            } else {
                if (o.trigger || (!e.dynamic && !o.dynamic)) return;
                if ((o.hooks & kContactCollisionHooks) && j < i) return;  // found from j already
            }
            if (!ColliderShape::Overlap(*e.shape, *o.shape)) return;
            touching.push_back({std::min<uint32_t>(static_cast<uint32_t>(i), j),
                                std::max<uint32_t>(static_cast<uint32_t>(i), j)});
        });
    }
    // Contacts that begin in one step begin in the colliders' creation order, whatever the grid.
    std::sort(touching.begin(), touching.end());
    for (auto [i, j] : touching) FindPair(i, j);

    // Gathered: enter for new contacts, stay for trigger contacts that go on, exit for those that
    // ended while both colliders live; dispatched in the order the contacts began.
    size_t count = contacts_.size();
    for (size_t n = 0; n < count; ++n) {
        Contact& k = contacts_[n];
        if (k.dead) continue;
        if (k.seen == step_) {
            if (k.fresh) {
                k.fresh = false;
                Dispatch(k, kContactEnter);
            } else if (k.trigger) {
                Dispatch(k, kContactStay);
            }
            continue;
        }
        bool ended = Live(k.a, k.activationA) && Live(k.b, k.activationB);
        k.dead = true;
        ++deadContacts_;
        if (ended && k.trigger) Dispatch(k, kContactExit);
    }
    if (deadContacts_ > 64 && deadContacts_ * 2 > contacts_.size()) {
        std::erase_if(contacts_, [](const Contact& k) { return k.dead; });
        deadContacts_ = 0;
        contactIndex_.Clear();
        for (size_t n = 0; n < contacts_.size(); ++n)
            contactIndex_.Set(contacts_[n].key, static_cast<uint32_t>(n));
    }
}

void PhysicsScene::Dispatch(Contact& k, int kind) {
    const uint16_t need = !k.trigger              ? hooks::kOnCollisionEnter
                          : kind == kContactEnter ? hooks::kOnTriggerEnter
                          : kind == kContactStay  ? hooks::kOnTriggerStay
                                                  : hooks::kOnTriggerExit;
    // Nobody on either side takes this message: what is left is ending a contact whose collider
    // was switched off.
    if (!((k.a->receiverHooks_ | k.b->receiverHooks_) & need)) {
        if (kind != kContactExit && !k.dead && (!Live(k.a, k.activationA) || !Live(k.b, k.activationB))) {
            k.dead = true;
            ++deadContacts_;
        }
        return;
    }
    World& world = World::Current();
    // Each side's receivers in turn, skipped once either collider was destroyed or switched off
    // by an earlier callback; then the contact is over without further messages.
    for (int side = 0; side < 2; ++side) {
        if (kind != kContactExit && (!Live(k.a, k.activationA) || !Live(k.b, k.activationB))) {
            if (!k.dead) {
                k.dead = true;
                ++deadContacts_;
            }
            return;
        }
        if (k.dead && kind != kContactExit) return;
        Collider* self = side == 0 ? k.a : k.b;
        Collider* other = side == 0 ? k.b : k.a;
        if (self->IsDestroyed() || other->IsDestroyed()) return;
        // By index: a callback that queries the scene may have the list made again.
        for (size_t n = 0; n < self->receivers_.size(); ++n) {
            MonoBehaviour* mb = self->receivers_[n];
            if (mb->IsDestroyed() || !(ContactHooksOf(mb) & need)) continue;
            if (!k.trigger) {
                Collision collision{other, other->body_};
                world.Invoke(mb, [&](MonoBehaviour* m) { m->OnCollisionEnter(collision); });
            } else if (kind == kContactEnter) {
                world.Invoke(mb, [&](MonoBehaviour* m) { m->OnTriggerEnter(other); });
            } else if (kind == kContactStay) {
                world.Invoke(mb, [&](MonoBehaviour* m) { m->OnTriggerStay(other); });
            } else {
                world.Invoke(mb, [&](MonoBehaviour* m) { m->OnTriggerExit(other); });
            }
        }
    }
}

}  // namespace engine
