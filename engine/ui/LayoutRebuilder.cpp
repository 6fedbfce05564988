/*
 * Keeps a queue of layout roots and a list of watched signatures, both in a LayoutState held by
 * the current Runtime. MarkLayoutForRebuild fills the queue, and RebuildPending first checks the
 * signatures, then empties the queue through ForceRebuildLayoutImmediate. That runs Calculate and
 * Control for the horizontal axis and then for the vertical one, so heights can depend on widths
 * already set.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Watched {
    Ref<Component> owner;
    Ref<RectTransform> rect;
    std::function<size_t()> signature;
    size_t last;
};

struct LayoutState {
    std::vector<Ref<RectTransform>> pending;
    std::vector<Watched> watched;
    bool rebuilding = false;
};

LayoutState& CurrentLayoutState() {
    return Runtime::Current().Module<LayoutState>();
}

// Components that aren't behaviours have no enabled state and count unless destroyed.
bool Usable(const Component* c) {
    if (c->IsDestroyed()) return false;
    if (auto* b = CachedCast<const Behaviour>(c)) return b->isActiveAndEnabled();
    return true;
}

template <class I>
std::vector<I*> Enabled(const GameObject* go) {
    std::vector<I*> out;
    for (auto& c : go->components())
        if (auto* i = CachedCast<I>(c.get()); i && Usable(c.get())) out.push_back(i);
    return out;
}

// Whether Enabled<I> would find one, without building the list: every UI element asks on enable.
template <class I>
bool AnyEnabled(const GameObject* go) {
    for (auto& c : go->components())
        if (CachedCast<I>(c.get()) && Usable(c.get())) return true;
    return false;
}

bool ValidLayoutGroup(const RectTransform* rt) {
    return rt && AnyEnabled<ILayoutGroup>(rt->gameObject());
}

bool ValidController(const RectTransform* rt) {
    return rt && AnyEnabled<ILayoutController>(rt->gameObject());
}

RectTransform* AsRect(Transform* t) {
    return CachedCast<RectTransform>(t);
}

void Calculate(RectTransform* rt, bool horizontal) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return;
    auto elements = Enabled<ILayoutElement>(rt->gameObject());
    // A subtree without elements or groups has nothing to report; deeper controllers are roots.
    if (elements.empty() && Enabled<ILayoutGroup>(rt->gameObject()).empty()) return;
    // Children come first, so a group can add up sizes they have just calculated. The loop runs
    // over a copy because a callback may change the child list.
    for (Transform* child : std::vector<Transform*>(rt->children())) Calculate(AsRect(child), horizontal);
    for (ILayoutElement* e : elements) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform* rt, bool horizontal) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return;
    auto controllers = Enabled<ILayoutController>(rt->gameObject());
    // The descent stops at a rectangle without a controller; a controller further down is laid out
    // as a root of its own.
    if (controllers.empty()) return;
    auto apply = [horizontal](ILayoutController* c) {
        if (horizontal)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    // Controllers of their own rectangle first; groups then place children inside it.
    for (ILayoutController* c : controllers)
        if (CachedCast<ILayoutSelfController>(c)) apply(c);
    for (ILayoutController* c : controllers)
        if (!CachedCast<ILayoutSelfController>(c)) apply(c);
    for (Transform* child : std::vector<Transform*>(rt->children())) Control(AsRect(child), horizontal);
}

// Counts the transform itself: 1 for a top-level one, 0 for null.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || rect->IsDestroyed() || !rect->gameObject()->activeInHierarchy()) return;
    RectTransform* root = rect;
    // With groups on A and B in A > B > C, marking C queues A. Without the group on B the climb
    // ends at once, and C is queued only if it has a controller itself.
    while (true) {
        auto* parent = AsRect(root->parent());
        if (!ValidLayoutGroup(parent)) break;
        root = parent;
    }
    if (root == rect && !ValidController(root)) return;
    LayoutState& s = CurrentLayoutState();
    for (auto& r : s.pending)
        if (r.get() == root) return;
    s.pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || rect->IsDestroyed()) return;
    LayoutState& s = CurrentLayoutState();
    // Saved and put back rather than cleared, so a nested call doesn't end the outer rebuild's
    // flag early.
    bool was = s.rebuilding;
    s.rebuilding = true;
    Calculate(rect, true);
    Control(rect, true);
    Calculate(rect, false);
    Control(rect, false);
    s.rebuilding = was;
}

void LayoutRebuilder::RebuildPending() {
    LayoutState& s = CurrentLayoutState();
    if (s.rebuilding) return;
    for (Watched& w : s.watched) {
        // Must come before the signature call, since the callback may use its owner, as the one
        // from LayoutGroup does.
        if (!w.owner || !w.rect) continue;
        size_t sig = w.signature();
        if (sig != w.last) {
            w.last = sig;
            MarkLayoutForRebuild(w.rect.get());
        }
    }
    // Layout may mark more roots (a fitter resizing its parent's child): a few rounds settle it.
    for (int round = 0; round < 4 && !s.pending.empty(); ++round) {
        // Taking the queue out first lets rebuilds mark new roots without changing the vector
        // being walked. The clear is needed because a moved-from vector has no specified content.
        auto pending = std::move(s.pending);
        s.pending.clear();
        std::erase_if(pending, [](const Ref<RectTransform>& r) { return !r; });
        // Shallow roots go first, so an outer layout has set its sizes before a deeper root fills
        // its own rectangle.
        std::stable_sort(pending.begin(), pending.end(),
                         [](const auto& a, const auto& b) { return Depth(a.get()) < Depth(b.get()); });
        for (auto& r : pending)
            if (r) ForceRebuildLayoutImmediate(r.get());
        // What layout itself changed doesn't count as a new input.
        for (Watched& w : s.watched)
            if (w.owner && w.rect) w.last = w.signature();
    }
}

bool LayoutRebuilder::IsRebuilding() {
    return CurrentLayoutState().rebuilding;
}

void LayoutRebuilder::Watch(Component* owner, RectTransform* rect, std::function<size_t()> signature) {
    LayoutState& s = CurrentLayoutState();
    // A second call for the same owner keeps the first signature and rectangle; call Unwatch
    // before replacing them.
    for (Watched& w : s.watched)
        if (w.owner.get() == owner) return;
    // Taken at registration, so watching alone doesn't mark the rectangle. A caller that wants a
    // first layout must mark it, as LayoutGroup does on enable.
    size_t first = signature();
    s.watched.push_back({Ref<Component>(owner), Ref<RectTransform>(rect), std::move(signature), first});
}

void LayoutRebuilder::Unwatch(Component* owner) {
    // Also drops entries whose owner is already gone.
    std::erase_if(CurrentLayoutState().watched,
                  [owner](const Watched& w) { return !w.owner || w.owner.get() == owner; });
}

}  // namespace engine
