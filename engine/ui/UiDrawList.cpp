/*
 * Turns the active canvases into batches of draw items, giving each graphic its alpha, clip,
 * facing and its origin and axes on the screen. WalkAll starts a batch for each enabled root
 * canvas, and Walker goes down the transforms depth first, passing WalkState by value so that a
 * change touches only the subtree. The batches are sorted once the walk is over. UiDrawList::Build
 * returns just those batches, while KeptDrawList::Build also keeps the visited nodes, so that
 * Refresh can redo the moved ones alone. When Refresh returns false, the kept list no longer holds
 * and Build has to run again.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/CachedCast.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// World to screen for one canvas: through its camera, or the identity for overlays. Computed
// once per canvas rather than per point.
struct Projector {
    bool camera = false, ortho = true;
    Vector3 camPos;
    Quaternion invRot;
    float ppu = 1, halfW = 0, halfH = 0, focal = 1;

    explicit Projector(const Camera* cam) {
        if (!cam) return;
        camera = true;
        ortho = cam->orthographic();
        camPos = cam->transform()->position();
        invRot = cam->transform()->rotation().Inverse();
        float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        halfW = w / 2;
        halfH = h / 2;
        // Pixels per world unit: a screen height of 1080 and an orthographic size of 5 give 1080 /
        // 10 = 108, so a point 2 units right of the camera lands 216 pixels right of the centre. A
        // size of 0 avoids the division and puts the points at the centre.
        ppu = cam->orthographicSize() != 0 ? h / (2 * cam->orthographicSize()) : 0;
        float t = std::tan(cam->fieldOfView() * kDeg2Rad / 2);
        // The distance, in pixels, at which half the screen's height spans half the field of view:
        // 540 / tan(30 degrees) is about 935, so a point 1 unit up at depth 10 lands about 93.5
        // pixels from the centre.
        focal = t > 1e-6f ? halfH / t : 0;
    }
    Vector2 operator()(Vector3 world) const {
        if (!camera) return {world.x, world.y};
        Vector3 l = invRot * (world - camPos);
        // For a perspective camera, a point level with it or behind it gets the factor 0 and falls
        // on the screen's centre, as dividing by such a depth would blow up or mirror it.
        float k = ortho ? ppu : (l.z > 1e-6f ? focal / l.z : 0);
        return {l.x * k + halfW, l.y * k + halfH};
    }
};

// A node's placement in world space: origin and the images of its local axes.
struct Affine {
    Vector3 o, ex{1, 0, 0}, ey{0, 1, 0}, ez{0, 0, 1};
    // Kept apart from the axes, which carry scale as well; FacesAway needs the turn alone.
    Quaternion rotation;

    Affine Child(const Transform* t) const {
        Vector3 p = t->localPosition(), s = t->localScale();
        Quaternion q = t->localRotation();
        Vector3 lx{s.x, 0, 0}, ly{0, s.y, 0}, lz{0, 0, s.z};
        if (!(q == Quaternion::identity())) {
            lx = q * lx;
            ly = q * ly;
            lz = q * lz;
        }
        // Local vectors go through the parent's axes, so scale and skew from above carry on: with
        // o.x = 100 and ex.x = 2, an unrotated child at x = 10 with scale 0.5 gets o.x = 120 and
        // ex.x = 1.
        auto map = [&](Vector3 v) { return ex * v.x + ey * v.y + ez * v.z; };
        Affine a;
        a.o = o + map(p);
        a.ex = map(lx);
        a.ey = map(ly);
        a.ez = map(lz);
        a.rotation = rotation * q;
        return a;
    }
};

struct WalkState {
    Canvas* canvas;
    float alpha;
    bool clipped;
    Rect clip;
    Affine world;
};

// A node the walk drew from, in walk order (parents first), for working out moved placements
// again without a walk.
struct Node {
    Transform* transform;
    std::uint32_t placement;  ///< the transform's placementChanges() when worked out
    int parent;               ///< the node of its parent; -1 for a root canvas
    size_t slot;              ///< its batch, in walk order
    size_t firstItem, items;  ///< its graphics in the batch
    RectTransform* clipRect;  ///< the rectangle it clips its children to; null when it doesn't
    Affine world;
    bool clipped;  ///< the clip it hands its children
    Rect clip;
};

struct Sorted {
    size_t walkSlot = 0;
    UiCanvasBatch batch;
    Projector projector{nullptr};
    Vector3 viewForward{0, 0, 1};
    bool overlay;
    float cameraDepth;
    int sortingOrder;
};

// Rectangles that don't meet give a width or height of 0 rather than a negative one: x from 0 to
// 10 against x from 20 to 25 gives x = 20 and width 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The screen image of a node's origin and axes.
struct Placed {
    Vector2 so, sx, sy;
};
// Projects the origin and the tips of the two axes and takes the differences, so a local point (x,
// y) maps to so + sx * x + sy * y. This is exact for overlays and orthographic cameras, whose
// projection is linear.
Placed Place(const Projector& P, const Affine& world) {
    Placed p;
    p.so = P(world.o);
    p.sx = P(world.o + world.ex) - p.so;
    p.sy = P(world.o + world.ey) - p.so;
    return p;
}

// The clip a clipping node hands down: its rectangle's screen box within the clip above.
void ClipTo(const RectTransform* rt, const Placed& at, bool& clipped, Rect& clip) {
    const Vector2 so = at.so, sx = at.sx, sy = at.sy;
    Rect lr = rt->rect();
    Vector2 c[4] = {so + sx * lr.x + sy * lr.y, so + sx * lr.x + sy * (lr.y + lr.height),
                    so + sx * (lr.x + lr.width) + sy * (lr.y + lr.height),
                    so + sx * (lr.x + lr.width) + sy * lr.y};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // The clip is an upright box around the four corners, so a rotated rectangle clips wider than
    // its shape: a 100 by 100 square turned 45 degrees gives a box about 141 wide.
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Rect box{x0, y0, x1 - x0, y1 - y0};
    // With no clip above, the value in clip has no meaning yet, so the box stands alone.
    clip = clipped ? Intersect(clip, box) : box;
    clipped = true;
}

bool FacesAway(const Affine& world, Vector3 viewForward) {
    return Vector3::Dot(world.rotation * Vector3::forward(), viewForward) <= 0;
}

class Walker {
public:
    std::vector<Sorted> out;
    std::vector<Node> nodes;

    // The node's own transform must already be in state.world, because Visit doesn't apply it; for
    // children, Walk does. A nested canvas passes on the alpha and clip it inherited.
    void StartBatch(Canvas* canvas, Transform* node, WalkState state, int parent = -1) {
        Sorted s;
        s.walkSlot = out.size();
        s.batch.canvas = canvas;
        s.batch.camera = canvas->eventCamera();
        if (s.batch.camera) s.batch.camera->transform()->KeepDrawn();
        s.projector = Projector(s.batch.camera);
        if (s.batch.camera) s.viewForward = s.batch.camera->transform()->forward();
        s.overlay = s.batch.camera == nullptr;
        s.cameraDepth = s.batch.camera ? s.batch.camera->depth() : 0;
        s.sortingOrder = canvas->sortingOrder();
        size_t slot = out.size();
        out.push_back(std::move(s));
        state.canvas = canvas;
        Visit(node, state, slot, true, parent);
    }

    void Walk(Transform* t, WalkState state, size_t slot, int parent) {
        state.world = state.world.Child(t);
        Visit(t, state, slot, false, parent);
    }

private:
    void Visit(Transform* t, WalkState state, size_t slot, bool batchRoot, int parent) {
        GameObject* go = t->gameObject();
        if (!go->activeSelf() || go->IsDestroyed()) return;
        t->KeepDrawn();
        const auto& comps = go->components();
        // Roles of the node's UI components, looked up once.
        UIBehaviour* ui[16];
        size_t n = 0;
        unsigned roles = 0;
        // Takes at most 16 components with a role, the size of ui; later ones play no part in the
        // walk.
        for (size_t i = 1; i < comps.size() && n < 16; ++i) {
            auto* b = CachedCast<UIBehaviour>(comps[i].get());
            if (!b || b->IsDestroyed() || !b->enabled()) continue;
            unsigned r = b->uiRoles();
            if (!r) continue;
            ui[n++] = b;
            roles |= r;
        }
        if ((roles & UIBehaviour::kCanvas) && !batchRoot) {
            for (size_t i = 0; i < n; ++i) {
                if (!(ui[i]->uiRoles() & UIBehaviour::kCanvas)) continue;
                auto* cv = static_cast<Canvas*>(ui[i]);
                if (cv->overrideSorting()) {
                    StartBatch(cv, t, state, parent);
                    return;
                }
                // Without its own sorting a nested canvas stays in the present batch; the items
                // below just name it as their canvas.
                state.canvas = cv;
            }
        }
        bool hideOwnGraphic = false;
        if (roles & (UIBehaviour::kCanvasGroup | UIBehaviour::kMask)) {
            for (size_t i = 0; i < n; ++i) {
                unsigned r = ui[i]->uiRoles();
                if (r & UIBehaviour::kCanvasGroup) {
                    auto* g = static_cast<CanvasGroup*>(ui[i]);
                    // Nested groups multiply, 0.5 under 0.5 giving 0.25; one that ignores its
                    // parents starts over at its own alpha.
                    state.alpha = g->ignoreParentGroups() ? g->alpha() : state.alpha * g->alpha();
                }
                if ((r & UIBehaviour::kMask) && !static_cast<Mask*>(ui[i])->showMaskGraphic())
                    hideOwnGraphic = true;
            }
        }
        // This reference must not be used once the children are walked: a nested StartBatch
        // appends to out, which may move its elements. For the same reason slots and node numbers
        // are handed down instead of references.
        Sorted& batch = out[slot];
        const Placed at = Place(batch.projector, state.world);
        const int self = static_cast<int>(nodes.size());
        nodes.push_back({t,
                         t->WatchPlacement(),
                         parent,
                         slot,
                         batch.batch.items.size(),
                         0,
                         nullptr,
                         state.world,
                         false,
                         {}});
        if (roles & UIBehaviour::kGraphic) {
            bool away = FacesAway(state.world, batch.viewForward);
            for (size_t i = 0; i < n; ++i) {
                if (!(ui[i]->uiRoles() & UIBehaviour::kGraphic)) continue;
                UiDrawItem item;
                item.graphic = static_cast<Graphic*>(ui[i]);
                item.canvas = state.canvas;
                item.alpha = state.alpha;
                // The clip from above, taken before ClipTo runs further down, so a mask doesn't
                // cut its own graphic.
                item.clipped = state.clipped;
                item.clip = state.clip;
                item.visible = !hideOwnGraphic;
                item.facesAway = away;
                item.origin = at.so;
                item.axisX = at.sx;
                item.axisY = at.sy;
                batch.batch.items.push_back(item);
                ++nodes[static_cast<size_t>(self)].items;
            }
        }
        auto* rt = CachedCast<RectTransform>(t);
        if (rt && (roles & (UIBehaviour::kMask | UIBehaviour::kRectMask))) {
            bool clips = false;
            for (size_t i = 0; i < n; ++i) {
                unsigned r = ui[i]->uiRoles();
                if ((r & UIBehaviour::kRectMask) ||
                    ((r & UIBehaviour::kMask) && static_cast<Mask*>(ui[i])->graphic()))
                    clips = true;
            }
            if (clips) {
                ClipTo(rt, at, state.clipped, state.clip);
                nodes[static_cast<size_t>(self)].clipRect = rt;
            }
        }
        nodes[static_cast<size_t>(self)].clipped = state.clipped;
        nodes[static_cast<size_t>(self)].clip = state.clip;
        for (Transform* child : t->children()) Walk(child, state, slot, self);
    }
};

}  // namespace

// Tests the graphic's rectangle as the four-cornered shape it has on the screen, with the corners
// in order round it. The item's clip, visible and facesAway aren't looked at here.
bool UiDrawItem::Contains(Vector2 p) const {
    const RectTransform* rt = graphic->rectTransform();
    if (!rt) return false;
    Rect r = rt->rect();
    Vector2 q[4] = {ToScreen({r.x, r.y}), ToScreen({r.x, r.y + r.height}),
                    ToScreen({r.x + r.width, r.y + r.height}), ToScreen({r.x + r.width, r.y})};
    return RectTransformUtility::QuadContains(q, p);
}

namespace {

// The whole walk over the enabled root canvases, batches sorted into drawing order.
void WalkAll(Walker& w, std::vector<const Transform*>& watched) {
    for (Canvas* c : UiSystem::Get().canvases()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // The root's own placement: its parents' transforms down to it.
        std::vector<const Transform*> chain;
        for (const Transform* t = c->transform(); t; t = t->parent()) {
            t->KeepDrawn();
            chain.push_back(t);
            watched.push_back(t);
        }
        Affine world;
        for (size_t i = chain.size(); i-- > 0;) world = world.Child(chain[i]);
        w.StartBatch(c, c->transform(), WalkState{c, 1, false, {}, world});
    }
    // Done after the walk, because nested canvases may have brought in cameras of their own.
    for (const Sorted& s : w.out)
        if (s.batch.camera) watched.push_back(s.batch.camera->transform());
    // Stable, so batches that tie keep walk order: a nested canvas with the same camera and
    // sorting order draws after the canvas around it.
    std::stable_sort(w.out.begin(), w.out.end(), [](const Sorted& a, const Sorted& b) {
        if (a.overlay != b.overlay) return !a.overlay;  // overlays draw over everything
        if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
        return a.sortingOrder < b.sortingOrder;
    });
}

}  // namespace

std::vector<UiCanvasBatch> UiDrawList::Build() {
    Walker w;
    std::vector<const Transform*> watched;
    WalkAll(w, watched);
    std::vector<UiCanvasBatch> batches;
    batches.reserve(w.out.size());
    for (Sorted& s : w.out) batches.push_back(std::move(s.batch));
    return batches;
}

struct KeptDrawList::State {
    std::vector<Node> nodes;
    std::vector<size_t> batchOfSlot;  ///< walk slot to drawing order
    std::vector<Projector> projectors;
    std::vector<Vector3> viewForward;
    std::vector<std::pair<const Transform*, std::uint32_t>> watched;  ///< root chains and cameras
    std::vector<char> moved;
};

KeptDrawList::KeptDrawList() : state_(std::make_unique<State>()) {}
KeptDrawList::~KeptDrawList() = default;

void KeptDrawList::Build() {
    Walker w;
    std::vector<const Transform*> watched;
    WalkAll(w, watched);
    State& st = *state_;
    st.nodes = std::move(w.nodes);
    st.watched.clear();
    for (const Transform* t : watched) st.watched.emplace_back(t, t->WatchPlacement());
    st.batchOfSlot.assign(w.out.size(), 0);
    st.projectors.clear();
    st.viewForward.clear();
    batches_.clear();
    batches_.reserve(w.out.size());
    for (size_t b = 0; b < w.out.size(); ++b) {
        Sorted& s = w.out[b];
        // Nodes go on naming their batch by walk order. If an overlay was walked first and a
        // camera canvas second, sorting swaps them and batchOfSlot becomes {1, 0}.
        st.batchOfSlot[s.walkSlot] = b;
        st.projectors.push_back(s.projector);
        st.viewForward.push_back(s.viewForward);
        batches_.push_back(std::move(s.batch));
    }
}

// Redoes only origins, axes, clips and facing. Alpha, visibility, sorting and the set of nodes
// stay as Build found them, and the projectors keep its screen size and camera settings, so a
// change in any of those needs a new Build.
bool KeptDrawList::Refresh() {
    State& st = *state_;
    // A root canvas, what stands above one, or a camera moved: every placement is new.
    for (const auto& [t, placement] : st.watched)
        if (t->placementChanges() != placement) return false;
    st.moved.assign(st.nodes.size(), 0);
    for (size_t i = 0; i < st.nodes.size(); ++i) {
        Node& node = st.nodes[i];
        // Parents stand before their children in nodes, so one forward pass is enough and the
        // parent's flag is already settled.
        const bool parentMoved = node.parent >= 0 && st.moved[static_cast<size_t>(node.parent)];
        if (!parentMoved && node.transform->placementChanges() == node.placement) continue;
        // A root has no parent node to work from, and the index below must not be -1.
        if (node.parent < 0) return false;
        // The walk's sums again, from the parent's placement and clip.
        const Node& above = st.nodes[static_cast<size_t>(node.parent)];
        node.world = above.world.Child(node.transform);
        node.placement = node.transform->WatchPlacement();
        node.transform->KeepDrawn();
        st.moved[i] = 1;
        const size_t b = st.batchOfSlot[node.slot];
        const Placed at = Place(st.projectors[b], node.world);
        const bool away = FacesAway(node.world, st.viewForward[b]);
        for (size_t k = node.firstItem; k < node.firstItem + node.items; ++k) {
            UiDrawItem& item = batches_[b].items[k];
            item.clipped = above.clipped;
            item.clip = above.clip;
            item.facesAway = away;
            item.origin = at.so;
            item.axisX = at.sx;
            item.axisY = at.sy;
        }
        // Starts again from the parent's clip; narrowing the node's old one would keep the limits
        // of its former position.
        node.clipped = above.clipped;
        node.clip = above.clip;
        if (node.clipRect) ClipTo(node.clipRect, at, node.clipped, node.clip);
    }
    return true;
}

}  // namespace engine
