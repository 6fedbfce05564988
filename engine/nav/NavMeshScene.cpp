#include "engine/nav/NavMeshScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {
namespace {

constexpr float kNavBucket = 1.0f;        // metres of a neighbour bucket
constexpr float kNavDrift = 1.0f;         // a destination this close to the last one keeps the path's way
constexpr float kNavMend = 3.0f;          // a destination this close to the way's end mends the way
constexpr size_t kNavMendCorners = 8;     // ways of fewer corners than this are mended
constexpr size_t kNavKeptCorners = 32;    // an agent's room for corners, taken as it registers
constexpr float kNavArrived = 0.25f;      // this near the end of a partial path, the agent looks again
constexpr double kNavPartialRetry = 0.5;  // seconds before a partial path is looked for again
constexpr float kNavSteerDegrees = 60;    // the most an agent turns aside for one ahead
constexpr float kNavLookAhead = 12;       // metres of its way ahead that an agent checks when cells change
constexpr int kNavAimCells = 64;          // cells of the goal's pocket flooded before a search
constexpr size_t kNavShareWindow = 32;    // waiting agents looked over for one a found way serves
constexpr size_t kNavShareCells = 24;     // cells at a way's start that another may join it at
constexpr float kNavShareReach = 3.0f;    // metres another may stand from the cell it joins at
constexpr int kNavShareCost = 4;          // cells of the search budget a look at another takes

Vector3 NavFlat(Vector3 v) {
    return {v.x, 0, v.z};
}

float NavFlatDistance(Vector3 a, Vector3 b) {
    return NavFlat(b - a).magnitude();
}

// Whether an agent at `from` has way left past its stopping distance, and the pace it wants on
// it: its speed, or slower so as to stop in time. The way is summed only until it is long enough
// for full speed: each corner after that can only make it longer. Only the way's end can be no
// point (a destination of NaN), which makes the whole sum NaN and no way: such a way is summed
// to its end.
bool NavWayLeft(Vector3 from, const std::vector<Vector3>& corners, float stoppingDistance, float speed,
                float acceleration, double& pace) {
    const bool endsAtAPoint =
        !corners.empty() && !std::isnan(corners.back().x) && !std::isnan(corners.back().z);
    float len = 0;
    Vector3 at = from;
    for (const Vector3& c : corners) {
        len += NavFlatDistance(at, c);
        at = c;
        const float left = len - stoppingDistance;
        if (endsAtAPoint && left > 1e-4f &&
            std::sqrt(2.0 * static_cast<double>(acceleration) * left) >= speed) {
            pace = speed;
            return true;
        }
    }
    const float left = len - stoppingDistance;
    if (!(left > 1e-4f)) return false;
    // Brakes in time to stop where it should (at once with an endless acceleration).
    double brake = std::sqrt(2.0 * static_cast<double>(acceleration) * left);
    pace = std::min(static_cast<double>(speed), brake);
    return true;
}

Vector3 NavTurn(Vector3 dir, float degrees) {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    // Positive turns to the right seen from above (from +z toward +x).
    return {dir.x * c + dir.z * s, 0, -dir.x * s + dir.z * c};
}

float NavYawOf(Vector3 dir) {
    return std::atan2(dir.x, dir.z) * kRad2Deg;
}

constexpr size_t kNavAhead = 4;  // agents a move asks the memory for ahead of the one it reads

void NavPrefetchAgent(const NavMeshAgent* a) {
    if (!a) return;
    const char* at = reinterpret_cast<const char*>(a);
    for (size_t line = 0; line < sizeof(NavMeshAgent); line += 64) __builtin_prefetch(at + line);
}

// Once the agent's own fields are in: its object, its transform (whose placement lies past its
// first line) and its corners.
void NavPrefetchPlacement(const NavMeshAgent* a) {
    if (!a) return;
    __builtin_prefetch(a->gameObject());
    const char* t = reinterpret_cast<const char*>(a->transform());
    for (size_t line = 0; line < sizeof(Transform); line += 64) __builtin_prefetch(t + line);
    if (!a->corners().empty()) __builtin_prefetch(a->corners().data());
}

}  // namespace

NavMeshScene& NavMeshScene::Get() {
    return Runtime::Current().Module<NavMeshScene>();
}

NavMeshScene* NavMeshScene::Find() {
    return Runtime::Current().FindModule<NavMeshScene>();
}

NavMeshScene::NavMeshScene() {
    hook_ = Runtime::Current().AddLateUpdateHook([this] { Update(); });
}

NavMeshScene::~NavMeshScene() {
    for (NavMeshAgent* a : agents_)
        if (a) a->registered_ = false;
    for (NavMeshObstacle* o : obstacles_)
        if (o) o->registered_ = false;
    if (Runtime::HasCurrent()) Runtime::Current().RemoveHook(hook_);
}

// ---------------------------------------------------------------- members

void NavMeshScene::Add(NavMeshSurface* s) {
    if (std::find(surfaces_.begin(), surfaces_.end(), s) == surfaces_.end()) surfaces_.push_back(s);
    Regridded(s);
}

void NavMeshScene::Remove(NavMeshSurface* s) {
    bool wasUsed = !surfaces_.empty() && surfaces_.front() == s;
    std::erase(surfaces_, s);
    if (wasUsed && !surfaces_.empty()) Regridded(surfaces_.front());
}

void NavMeshScene::Regridded(NavMeshSurface* s) {
    if (surfaces_.empty() || surfaces_.front() != s) return;
    for (NavMeshObstacle* o : obstacles_)
        if (o) o->carved_ = false, o->cells_.clear();
    // A search over the old cells is begun again on the new ones.
    if (searching_) {
        if (queueHead_ > 0)
            queue_[--queueHead_] = {searching_, searchingRequest_};
        else
            queue_.insert(queue_.begin(), {searching_, searchingRequest_});
    }
    searching_ = nullptr;
    ++version_;
    // Cell numbers of the old grid mean nothing now.
    for (NavMeshAgent* a : agents_)
        if (a) a->goalCell_ = -1;
}

NavGrid* NavMeshScene::grid() {
    if (surfaces_.empty() || surfaces_.front()->grid().Empty()) return nullptr;
    return &surfaces_.front()->grid();
}

void NavMeshScene::Add(NavMeshAgent* a) {
    if (a->registered_) return;
    a->registered_ = true;
    a->scene_ = this;
    // Room for the corners of most ways up front, so later frames do not grow it.
    a->corners_.reserve(kNavKeptCorners);
    agents_.push_back(a);
}

void NavMeshScene::Remove(NavMeshAgent* a) {
    if (!a->registered_) return;
    a->registered_ = false;
    Forget(a);
    for (auto& slot : agents_)
        if (slot == a) slot = nullptr;
}

void NavMeshScene::Forget(NavMeshAgent* a) {
    for (size_t k = queueHead_; k < queue_.size(); ++k)
        if (queue_[k].first == a) queue_[k].first = nullptr;
    if (searching_ == a) searching_ = nullptr;
    a->queued_ = false;
}

void NavMeshScene::Prepare(NavMeshObstacle* o) {
    if (o->carved_ || !grid()) return;
    Footprint(o, o->cells_);
    o->cells_.clear();
}

void NavMeshScene::Add(NavMeshObstacle* o) {
    if (o->registered_) return;
    o->registered_ = true;
    obstacles_.push_back(o);
}

void NavMeshScene::Remove(NavMeshObstacle* o) {
    if (!o->registered_) return;
    o->registered_ = false;
    if (o->carved_) {
        if (NavGrid* g = grid()) g->Change(o->cells_, -1, ++version_);
        o->carved_ = false;
        o->cells_.clear();
    }
    std::erase(obstacles_, o);
}

// ---------------------------------------------------------------- paths

bool NavMeshScene::Request(NavMeshAgent* a, bool replan) {
    NavGrid* g = grid();
    if (!g) return false;
    Vector3 from = a->transform()->position();
    // The point asked for, or the open cell nearest to it now.
    Vector3 to = a->asked_;
    if (!g->Walkable(to)) {
        int cell = g->NearestOpen(to);
        if (cell < 0) return false;
        Vector3 c = g->CenterOf(cell);
        to = {c.x, to.y, c.z};
    }
    a->destination_ = to;
    const int goal = g->CellOf(to);
    if (g->LineClear(from, to)) {
        ++a->request_;
        a->corners_.assign(1, to);
        a->pending_ = false;
        a->pathVersion_ = version_;
        a->goalCell_ = goal;
        a->partial_ = false;
        return true;
    }
    // A waiting agent keeps its place: the search reads the destination when it begins.
    if (!replan && a->pending_) {
        return true;
    }
    // The same goal cell keeps the way while the agent can still see its next corner; at the
    // end of a partial way it looks again, at most once a retry time.
    if (!replan && goal == a->goalCell_) {
        const bool arrived = a->corners_.empty() || (a->corners_.size() == 1 &&
                                                     NavFlatDistance(from, a->corners_.back()) < kNavArrived);
        if (a->partial_ && arrived ? clock_ < a->retryAt_
                                   : !a->corners_.empty() && g->LineClear(from, a->corners_.front())) {
            if (!a->partial_ && !(a->corners_.back() == to)) {
                Vector3 before = a->corners_.size() > 1 ? a->corners_[a->corners_.size() - 2] : from;
                if (g->LineClear(before, to)) a->corners_.back() = to;
            }
            return true;
        }
    }
    ++a->request_;
    // Near the goal of the path it follows: only the end moves, when it can be seen from there
    // (a path found blocked looks again whatever its end).
    if (!replan && !a->corners_.empty() && !a->pending_ &&
        NavFlatDistance(a->corners_.back(), to) <= kNavDrift) {
        Vector3 before = a->corners_.size() > 1 ? a->corners_[a->corners_.size() - 2] : from;
        if (g->LineClear(before, to)) {
            a->corners_.back() = to;
            a->goalCell_ = goal;
            a->partial_ = false;
            return true;
        }
    }
    // A goal that moved a little from the end of a whole way it can still follow: the way is
    // mended with one more corner rather than looked for again.
    if (!replan && !a->pending_ && !a->partial_ && !a->corners_.empty() &&
        a->corners_.size() < kNavMendCorners && NavFlatDistance(a->corners_.back(), to) <= kNavMend &&
        g->LineClear(from, a->corners_.front()) && g->LineClear(a->corners_.back(), to)) {
        a->corners_.push_back(to);
        a->goalCell_ = goal;
        return true;
    }
    a->pending_ = true;
    a->goalCell_ = goal;
    queue_.push_back({a, a->request_});
    a->queued_ = true;
    return true;
}

bool NavMeshScene::AtPartialEnd(const NavMeshAgent* a, Vector3 at) const {
    // Pressed against what shuts its goal off: it waits for its retry time.
    return a->partial_ && clock_ < a->retryAt_ &&
           (a->corners_.empty() ||
            (a->corners_.size() == 1 && NavFlatDistance(at, a->corners_.back()) < kNavArrived));
}

bool NavMeshScene::Holds(const NavMeshAgent* a) {
    if (a->pending_) return true;
    if (a->partial_) return clock_ < a->retryAt_;
    NavGrid* g = grid();
    return g && !a->corners_.empty() && g->Open(a->goalCell_);
}

void NavMeshScene::Finish(NavMeshAgent* a, const NavGrid::Search& s, size_t first) {
    NavGrid* g = grid();
    a->pending_ = false;
    a->queued_ = false;
    a->pathVersion_ = version_;
    a->partial_ = !s.found || s.aimed;
    a->retryAt_ = clock_ + kNavPartialRetry;
    a->corners_.clear();
    if (!g || s.cells.size() <= first) return;
    // Pulled tight: from each corner, a far cell of the path still in sight, found by strides
    // that double and then halve (a few sight lines a corner, not one a cell).
    Vector3 from = a->transform()->position();
    Vector3 anchor = from;
    size_t i = first, n = s.cells.size();
    auto inSight = [&](size_t k) { return g->LineClear(anchor, g->CenterOf(s.cells[k])); };
    while (i + 1 < n) {
        size_t j = i + 1, stride = 1;
        while (j + stride < n && inSight(j + stride)) j += stride, stride *= 2;
        for (size_t out = std::min(j + stride, n); out - j > 1;) {
            const size_t mid = j + (out - j) / 2;
            (inSight(mid) ? j : out) = mid;
        }
        anchor = g->CenterOf(s.cells[j]);
        anchor.y = from.y;
        a->corners_.push_back(anchor);
        i = j;
    }
    Vector3 goal = a->destination_;
    bool reached = s.found && !s.aimed;
    if (reached && !a->corners_.empty()) {
        Vector3 before = a->corners_.size() > 1 ? a->corners_[a->corners_.size() - 2] : from;
        if (g->LineClear(before, goal))
            a->corners_.back() = goal;
        else
            a->corners_.push_back(goal);
    } else if (reached) {
        a->corners_.push_back(goal);
    }
}

void NavMeshScene::Search() {
    NavGrid* g = grid();
    if (!g) return;
    int budget = kSearchBudget;
    while (budget > 0) {
        if (!searching_) {
            while (queueHead_ < queue_.size() &&
                   (!queue_[queueHead_].first ||
                    queue_[queueHead_].first->request_ != queue_[queueHead_].second))
                ++queueHead_;
            if (queueHead_ == queue_.size()) {
                queue_.clear();
                queueHead_ = 0;
                return;
            }
            searching_ = queue_[queueHead_].first;
            searchingRequest_ = queue_[queueHead_].second;
            ++queueHead_;
            // The list keeps its room: the taken front is dropped once it is half of it.
            if (queueHead_ * 2 > queue_.size()) {
                queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(queueHead_));
                queueHead_ = 0;
            }
            Vector3 from = searching_->transform()->position();
            g->Begin(search_, g->NearestOpen(from), g->CellOf(searching_->destination_));
            searching_->goalCell_ = searchingGoal_ = search_.to;
            // A goal shut in (by soldiers standing round it, say) is not searched for in vain
            // until the share runs out: the search heads for the nearest cell it may reach.
            budget -= g->Aim(search_, kNavAimCells);
        }
        const int share = searching_->searchCells_;
        budget -= std::max(1, g->Run(search_, std::min(budget, share - search_.expanded)));
        // A search that has taken its share of cells ends as near as it came; the agent looks
        // again from there after its retry time, with twice the share, so a long way round is
        // still found while a crowd that shuts a goal off costs little.
        if (!search_.done && search_.expanded >= share) {
            g->EndShort(search_);
            searching_->searchCells_ = std::min(kSearchCellsMost, share * 2);
        } else if (search_.done && search_.found) {
            searching_->searchCells_ = kSearchCells;
        }
        if (!search_.done) return;  // goes on next frame
        NavMeshAgent* a = searching_;
        searching_ = nullptr;
        if (a && a->request_ == searchingRequest_) Finish(a, search_);
        budget -= Share(*g, search_);
    }
}

int NavMeshScene::Share(NavGrid& g, const NavGrid::Search& s) {
    // Soldiers of one troop mostly ask for the same goal side by side: one that can see a cell
    // near the start of the way just found takes the rest of it rather than searching again.
    if (s.cells.size() < 2) return 0;
    int used = 0;
    const size_t lookAt = std::min(s.cells.size(), kNavShareCells);
    const size_t end = std::min(queue_.size(), queueHead_ + kNavShareWindow);
    for (size_t k = queueHead_; k < end; ++k) {
        auto& [b, request] = queue_[k];
        if (!b || b->request_ != request) continue;
        used += kNavShareCost;
        if (g.CellOf(b->destination_) != searchingGoal_) continue;
        const Vector3 at = b->transform()->position();
        size_t nearest = 0;
        float nearestD = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < lookAt; ++i) {
            const float d = NavFlatDistance(at, g.CenterOf(s.cells[i]));
            if (d < nearestD) nearestD = d, nearest = i;
        }
        if (nearestD > kNavShareReach || !g.LineClear(at, g.CenterOf(s.cells[nearest]))) continue;
        b->goalCell_ = searchingGoal_;
        if (s.found) b->searchCells_ = kSearchCells;
        NavMeshAgent* taken = b;
        b = nullptr;
        Finish(taken, s, nearest);
    }
    return used;
}

void NavMeshScene::CheckPaths() {
    if (checked_ == version_) return;
    NavGrid* g = grid();
    if (!g) return;
    for (NavMeshAgent* a : agents_) {
        if (!a || a->corners_.empty() || a->pending_ || a->pathVersion_ == version_) continue;
        Vector3 at = a->transform()->position();
        uint64_t known = a->pathVersion_;
        a->pathVersion_ = version_;
        // Closed cells across the next metres of its way: find a new one. Farther changes are
        // met when it walks into them.
        Vector3 from = at;
        bool blocked = false;
        float ahead = kNavLookAhead;
        for (const Vector3& c : a->corners_) {
            float len = NavFlatDistance(from, c);
            Vector3 to = len > ahead ? from + NavFlat(c - from) * (ahead / len) : c;
            if (g->ChangedAlong(from, to, false) > known && !g->LineClear(from, to)) {
                blocked = true;
                break;
            }
            ahead -= len;
            if (ahead <= 0) break;
            from = c;
        }
        if (blocked && !AtPartialEnd(a, at)) {
            Request(a, true);
            continue;
        }
        // Opened cells on the straight line of a detour: straight again when it is clear now.
        if (a->corners_.size() > 1 && g->ChangedAlong(at, a->corners_.back(), true) > known &&
            g->LineClear(at, a->corners_.back()))
            a->corners_.erase(a->corners_.begin(), a->corners_.end() - 1);
    }
    checked_ = version_;
}

// ---------------------------------------------------------------- carving

void NavMeshScene::Footprint(const NavMeshObstacle* o, std::vector<int>& cells) const {
    const NavMeshSurface* surface = surfaces_.front();
    const NavGrid& g = surface->grid();
    const Transform* t = o->transform();
    Vector3 s = t->lossyScale();
    Vector3 c = t->TransformPoint(o->center_);
    float margin = surface->agentRadius();
    if (o->shape_ == NavMeshObstacleShape::Box) {
        Vector3 right = NavFlat(t->right()).normalized(), forward = NavFlat(t->forward()).normalized();
        if (right == Vector3::zero() || forward == Vector3::zero())
            right = Vector3::right(), forward = Vector3::forward();
        float hx = std::fabs(o->size_.x * s.x) * 0.5f + margin,
              hz = std::fabs(o->size_.z * s.z) * 0.5f + margin;
        float reach = std::sqrt(hx * hx + hz * hz);
        g.CellsIn(
            c - Vector3{reach, 0, reach}, c + Vector3{reach, 0, reach},
            [&](Vector3 p) {
                Vector3 d = NavFlat(p - c);
                return std::fabs(Vector3::Dot(d, right)) <= hx && std::fabs(Vector3::Dot(d, forward)) <= hz;
            },
            cells);
        return;
    }
    float r = std::fabs(o->radius_) * std::max(std::fabs(s.x), std::fabs(s.z)) + margin;
    g.CellsIn(
        c - Vector3{r, 0, r}, c + Vector3{r, 0, r},
        [&](Vector3 p) { return NavFlat(p - c).sqrMagnitude() <= r * r; }, cells);
}

void NavMeshScene::Carve() {
    NavGrid* g = grid();
    if (!g) return;
    bool changed = false;
    uint64_t next = version_ + 1;
    const size_t count = obstacles_.size();
    for (size_t i = 0; i < count; ++i) {
        // Most obstacles are switched off and skipped, but each is read: asked for ahead.
        if (i + kNavAhead * 2 < count) __builtin_prefetch(obstacles_[i + kNavAhead * 2]);
        if (i + kNavAhead < count) __builtin_prefetch(obstacles_[i + kNavAhead]->gameObject());
        NavMeshObstacle* o = obstacles_[i];
        bool want = o->carving_ && o->isActiveAndEnabled();
        const Transform* t = want ? o->transform() : nullptr;
        Vector3 shape =
            o->shape_ == NavMeshObstacleShape::Box ? o->size_ : Vector3{o->radius_, o->height_, 0};
        if (want && o->carved_) {
            // Carved again only once it moved, turned or changed shape.
            Vector3 at = t->position();
            if (NavFlatDistance(at, o->carvedAt_) < NavGrid::kCellSize * 0.5f &&
                t->rotation() == o->carvedRotation_ && t->lossyScale() == o->carvedScale_ &&
                shape == o->carvedShape_)
                continue;
        }
        if (o->carved_) {
            g->Change(o->cells_, -1, next);
            o->carved_ = false;
            o->cells_.clear();
            changed = true;
        }
        if (!want) continue;
        Footprint(o, o->cells_);
        g->Change(o->cells_, +1, next);
        o->carved_ = true;
        o->carvedAt_ = t->position();
        o->carvedRotation_ = t->rotation();
        o->carvedScale_ = t->lossyScale();
        o->carvedShape_ = shape;
        changed = true;
    }
    if (changed) version_ = next;
}

// ---------------------------------------------------------------- moving

void NavMeshScene::Update() {
    Carve();
    CheckPaths();
    Search();
    Move(Time::deltaTime());
    size_t gone = static_cast<size_t>(std::count(agents_.begin(), agents_.end(), nullptr));
    if (gone > 64 && gone * 2 > agents_.size()) std::erase(agents_, nullptr);
}

void NavMeshScene::Move(float dt) {
    NavGrid* g = grid();
    if (!g || dt <= 0) return;
    clock_ += dt;
    plans_.clear();
    const size_t count = agents_.size();
    for (size_t i = 0; i < count; ++i) {
        // The agents, their objects, transforms and corners lie all over the heap: each is asked
        // for a few agents ahead, so the loop does not wait on every one in turn.
        if (i + kNavAhead * 2 < count) NavPrefetchAgent(agents_[i + kNavAhead * 2]);
        if (i + kNavAhead < count) NavPrefetchPlacement(agents_[i + kNavAhead]);
        NavMeshAgent* a = agents_[i];
        if (!a || a->IsDestroyed() || !a->isActiveAndEnabled()) continue;
        Vector3 at = a->transform()->position();
        Plan p{a, at, at, {}, a->radius_, a->pace_, false};
        double target = 0;
        if (!a->isStopped_ && !a->corners_.empty()) {
            // A corner it stands at (or, turned aside, came close to) is done with.
            while (a->corners_.size() > 1 && NavFlatDistance(at, a->corners_.front()) < 0.1f)
                a->corners_.erase(a->corners_.begin());
            if (NavWayLeft(at, a->corners_, a->stoppingDistance_, a->speed_, a->acceleration_, target))
                p.dir = NavFlat(a->corners_.front() - at).normalized();
        }
        double change = static_cast<double>(a->acceleration_) * dt;
        p.pace = target > p.pace ? std::min(target, p.pace + change) : std::max(target, p.pace - change);
        if (target == 0 && p.pace > 0) p.dir = NavFlat(a->velocity_).normalized();  // slowing down as it went
        p.moving = p.pace > 0 && p.dir != Vector3::zero();
        if (!p.moving) p.pace = 0;
        plans_.push_back(p);
    }
    if (plans_.empty()) return;
    float widest = 0;
    for (const Plan& p : plans_) widest = std::max(widest, p.radius);

    // Neighbour buckets over where the agents stand; each bucket's agents are kept side by side
    // (position and radius), so a look around reads a few short runs of memory.
    float bx0 = 1e30f, bz0 = 1e30f, bx1 = -1e30f, bz1 = -1e30f;
    for (const Plan& p : plans_)
        bx0 = std::min(bx0, p.from.x), bz0 = std::min(bz0, p.from.z), bx1 = std::max(bx1, p.from.x),
        bz1 = std::max(bz1, p.from.z);
    int bnx = std::min(1024, static_cast<int>((bx1 - bx0) / kNavBucket) + 1);
    int bnz = std::min(1024, static_cast<int>((bz1 - bz0) / kNavBucket) + 1);
    auto bucketOf = [&](float qx, float qz, int& x, int& z) {
        x = std::clamp(static_cast<int>((qx - bx0) / kNavBucket), 0, bnx - 1);
        z = std::clamp(static_cast<int>((qz - bz0) / kNavBucket), 0, bnz - 1);
    };
    std::vector<Near>& nearby = near_;
    auto rebucket = [&](bool useTo) {
        bucketStart_.assign(static_cast<size_t>(bnx) * bnz + 1, 0);
        bucketOfPlan_.resize(plans_.size());
        for (size_t i = 0; i < plans_.size(); ++i) {
            const Vector3& q = useTo ? plans_[i].to : plans_[i].from;
            int x, z;
            bucketOf(q.x, q.z, x, z);
            bucketOfPlan_[i] = static_cast<uint32_t>(z) * bnx + x;
            ++bucketStart_[bucketOfPlan_[i] + 1];
        }
        for (size_t k = 1; k < bucketStart_.size(); ++k) bucketStart_[k] += bucketStart_[k - 1];
        nearby.resize(plans_.size());
        bucketFill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
        for (size_t i = 0; i < plans_.size(); ++i) {
            const uint32_t slot = bucketFill_[bucketOfPlan_[i]]++;
            const Vector3& q = useTo ? plans_[i].to : plans_[i].from;
            nearby[slot] = {q.x, q.z, plans_[i].radius, static_cast<uint32_t>(i)};
        }
    };
    // Every slot from `first` on in the buckets over the x-z box lo..hi, bucket by bucket (z, then
    // x) and in plan order within one.
    auto nearIn = [&](float lx, float lz, float hx, float hz, uint32_t first, auto&& f) {
        int x0, z0, x1, z1;
        bucketOf(lx, lz, x0, z0);
        bucketOf(hx, hz, x1, z1);
        for (int z = z0; z <= z1; ++z) {
            const size_t row = static_cast<size_t>(z) * bnx;
            // A row's buckets are one run of slots.
            for (uint32_t k = std::max(first, bucketStart_[row + x0]), end = bucketStart_[row + x1 + 1];
                 k < end; ++k)
                f(k);
        }
    };

    // Steering: an agent with another in its way ahead turns aside, away from the side the other
    // stands on (to the right when straight ahead), so two that meet pass each other.
    rebucket(false);
    std::vector<char>& steered = steered_;
    steered.assign(plans_.size(), 0);
    for (size_t i = 0; i < plans_.size(); ++i) {
        Plan& p = plans_[i];
        if (!p.moving) continue;
        float reach = p.radius + 0.5f + static_cast<float>(p.pace) * 0.5f;
        const float rx = p.dir.z, rz = -p.dir.x;  // its right
        float bestAhead = std::numeric_limits<float>::infinity(), bestSide = 0, bestRoom = 1;
        // Only the box around the strip ahead that another can stand in (it is at most
        // `widest` round), within the square the agent has always looked over.
        const float along = reach + widest, across = p.radius + widest, slack = 0.01f, around = reach + 1.0f;
        const float ax = along * p.dir.x, az = along * p.dir.z;
        const float wx = across * std::fabs(p.dir.z) + slack, wz = across * std::fabs(p.dir.x) + slack;
        const float lx = std::max(p.from.x - around, p.from.x + std::min(0.0f, ax) - wx);
        const float lz = std::max(p.from.z - around, p.from.z + std::min(0.0f, az) - wz);
        const float hx = std::min(p.from.x + around, p.from.x + std::max(0.0f, ax) + wx);
        const float hz = std::min(p.from.z + around, p.from.z + std::max(0.0f, az) + wz);
        const uint32_t self = static_cast<uint32_t>(i);
        nearIn(lx, lz, hx, hz, 0, [&](uint32_t k) {
            const Near& o = nearby[k];
            if (o.plan == self) return;
            const float relX = o.x - p.from.x, relZ = o.z - p.from.z;
            const float ahead = relX * p.dir.x + relZ * p.dir.z, side = relX * rx + relZ * rz;
            if (ahead <= 0 || ahead > reach + o.radius || std::fabs(side) >= p.radius + o.radius) return;
            if (ahead < bestAhead) bestAhead = ahead, bestSide = side, bestRoom = p.radius + o.radius + reach;
        });
        if (std::isinf(bestAhead)) continue;
        float strength = std::clamp(1 - bestAhead / bestRoom, 0.2f, 1.0f);
        p.dir = NavTurn(p.dir, (bestSide > 1e-4f ? -1.0f : 1.0f) * kNavSteerDegrees * strength).normalized();
        steered[i] = 1;
    }

    // Each takes its step: along its path's corners, or straight where it turned aside; never
    // into closed cells.
    for (size_t i = 0; i < plans_.size(); ++i) {
        Plan& p = plans_[i];
        if (!p.moving) continue;
        float step = static_cast<float>(p.pace * dt);
        Vector3 to = p.from;
        if (!steered[i]) {
            // Corners passed on the way are done with; the destination stays last.
            auto& corners = p.agent->corners_;
            size_t passed = 0;
            for (const Vector3& c : corners) {
                float d = NavFlatDistance(to, c);
                if (step >= d) {
                    to = {c.x, to.y, c.z};
                    step -= d;
                    ++passed;
                    continue;
                }
                to += NavFlat(c - to) * (step / d);
                break;
            }
            corners.erase(corners.begin(),
                          corners.begin() + static_cast<long>(std::min(passed, corners.size() - 1)));
        } else {
            to += p.dir * step;
        }
        to.y = p.from.y;
        if (!g->Walkable(to) && g->Walkable(p.from)) {
            // Walked into closed cells: slides along them and finds a way around.
            Vector3 alongX{to.x, to.y, p.from.z}, alongZ{p.from.x, to.y, to.z};
            to = g->Walkable(alongX) ? alongX : g->Walkable(alongZ) ? alongZ : p.from;
            if (!p.agent->pending_ && !p.agent->corners_.empty() && !AtPartialEnd(p.agent, p.from))
                Request(p.agent, true);
        }
        p.to = to;
    }

    // Agents keep their radius from each other: overlapping pairs are pushed apart, half each,
    // in the order of the buckets they stood in at the pass's start.
    for (int pass = 0; pass < 2; ++pass) {
        rebucket(true);
        for (uint32_t s = 0; s < nearby.size(); ++s) {
            Near& p = nearby[s];
            const float reach = p.radius + widest;
            // Each pair once, from its earlier slot: the slots before this one are left out.
            nearIn(p.x - reach, p.z - reach, p.x + reach, p.z + reach, s + 1, [&](uint32_t k) {
                Near& o = nearby[k];
                const float relX = o.x - p.x, relZ = o.z - p.z;
                float d2 = relX * relX + relZ * relZ, room = p.radius + o.radius;
                if (d2 > room * room * 1.001f) return;  // clearly apart, before the root
                float d = std::sqrt(d2);
                if (d >= room) return;
                float nx = 1, nz = 0;
                if (d > 1e-5f) nx = relX / d, nz = relZ / d;
                const float half = (room - d) * 0.5f, pushX = nx * half, pushZ = nz * half;
                const float y = g->height();
                const Vector3 pAt{p.x, y, p.z}, oAt{o.x, y, o.z};
                const Vector3 pi{p.x - pushX, y, p.z - pushZ}, pj{o.x + pushX, y, o.z + pushZ};
                bool okI = g->Walkable(pi) || !g->Walkable(pAt), okJ = g->Walkable(pj) || !g->Walkable(oAt);
                if (okI && okJ) {
                    p.x = pi.x, p.z = pi.z, o.x = pj.x, o.z = pj.z;
                } else if (okI) {
                    p.x -= pushX * 2.0f, p.z -= pushZ * 2.0f;
                } else if (okJ) {
                    o.x += pushX * 2.0f, o.z += pushZ * 2.0f;
                }
            });
        }
        for (const Near& n : nearby) plans_[n.plan].to.x = n.x, plans_[n.plan].to.z = n.z;
    }

    // Placed, turned toward where they go, and their velocity noted.
    for (size_t i = 0; i < plans_.size(); ++i) {
        if (i + kNavAhead * 2 < plans_.size()) NavPrefetchAgent(plans_[i + kNavAhead * 2].agent);
        if (i + kNavAhead < plans_.size()) NavPrefetchPlacement(plans_[i + kNavAhead].agent);
        Plan& p = plans_[i];
        NavMeshAgent* a = p.agent;
        Transform* t = a->transform();
        Vector3 moved = NavFlat(p.to - p.from);
        a->velocity_ = moved / dt;
        a->pace_ = p.moving ? p.pace : 0;
        Vector3 face = p.moving ? p.dir : Vector3::zero();
        // Its facing is read before it is placed: a move does not turn it, and a read after the
        // move would work its world rotation out again only for the turn to drop it once more.
        const bool turns = face != Vector3::zero();
        const float current = turns ? NavYawOf(NavFlat(t->forward())) : 0;
        if (moved != Vector3::zero()) t->position(p.to);
        if (!turns) continue;
        float wanted = NavYawOf(face);
        float delta = std::remainder(wanted - current, 360.0f);
        if (std::fabs(delta) < 1e-3f) continue;
        float most = a->angularSpeed_ * dt;
        delta = std::clamp(delta, -most, most);
        t->rotation(Quaternion::AngleAxis(current + delta, Vector3::up()));
    }
}

}  // namespace engine
