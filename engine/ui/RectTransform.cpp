/*
 * Keeps a rectangle's size and local position in step with its parent's rectangle. Setters store
 * an input (anchors, pivot, size delta, anchored position) and run Resolve, which derives both
 * results and hands a size change down through ResolveChildren. The other direction, a local
 * position written directly or a new parent, comes in through OnTransformChanged and
 * OnParentChanged, which work the anchored position back out. syncedLocal_ tells the two
 * directions apart.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
bool SameXY(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

void RectTransform::anchorMin(Vector2 v) {
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    Resolve();
}

void RectTransform::anchorMax(Vector2 v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    Resolve();
}

void RectTransform::anchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Resolve(false);
}

void RectTransform::anchoredPosition3D(Vector3 v) {
    anchoredPosition_ = {v.x, v.y};
    const Vector3 local = localPosition();
    // z has to be placed before resolving: SetLocalXY, reached through Resolve, keeps whatever z
    // the transform has.
    PlaceLocally({local.x, local.y, v.z});
    Resolve(false);
}

void RectTransform::sizeDelta(Vector2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    Resolve();
}

void RectTransform::pivot(Vector2 v) {
    if (pivot_ == v) return;
    pivot_ = v;
    Resolve(false);
    // The rectangle moved relative to the pivot: children anchored to it move too.
    Resized();
    // Resolve reaches the children only when the size differs, which a new pivot doesn't cause, so
    // they are resolved here explicitly.
    ResolveChildren();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Mul(sizeDelta_, pivot_);
}

// Moves the lower-left corner and leaves the upper-right one. With sizeDelta 100, pivot 0.5 and
// position 0 the offsets are -50 and 50; setting -30 gives sizeDelta 80 and position 10, so the
// offsets become -30 and 50.
void RectTransform::offsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Mul(offset, Vector2{1, 1} - pivot_);
    Resolve();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Mul(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::offsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Mul(offset, pivot_);
    Resolve();
}

Rect RectTransform::rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0}, Vector3{r.x + r.width, r.y + r.height, 0},
            Vector3{r.x + r.width, r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    for (Vector3& p : c) p = TransformPoint(p);
    return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect p = ParentRect();
    float parentSize = i == 0 ? p.width : p.height;
    float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    // Solves Resolve's size formula for sizeDelta: in a parent 400 wide with anchors 0.25 and
    // 0.75, a size of 300 needs 300 - 200 = 100.
    Vector2 sd = sizeDelta_;
    (i == 0 ? sd.x : sd.y) = size - parentSize * span;
    sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    auto at = [axis](Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
    // Both anchors land on the edge, so the span between them is 0 and sizeDelta is the size
    // itself. The fields are written directly to resolve once, at the end.
    at(anchorMin_) = anchor;
    at(anchorMax_) = anchor;
    at(sizeDelta_) = size;
    float p = at(pivot_);
    // Size 100, inset 10 and pivot 0.5 give 60 from the left or bottom edge and -60 from the right
    // or top.
    at(anchoredPosition_) = end ? -inset - size * (1 - p) : inset + size * p;
    Resolve();
}

void RectTransform::ForceUpdateRectTransforms() {
    Resolve();
}

Rect RectTransform::ParentRect() const {
    if (auto* p = CachedCast<const RectTransform>(parent())) return p->rect();
    return {};
}

void RectTransform::SetLocalXY(Vector2 p) {
    const Vector3 local{p.x, p.y, localPosition().z};
    // Recorded before the move, so that OnTransformChanged finds the same x and y and leaves the
    // anchored position alone.
    syncedLocal_ = local;
    PlaceLocally(local);
}

void RectTransform::Resolve(bool propagate) {
    Rect p = ParentRect();
    Vector2 pmin{p.x, p.y};
    Vector2 psize{p.width, p.height};
    Vector2 aMin = pmin + Mul(anchorMin_, psize);
    Vector2 aMax = pmin + Mul(anchorMax_, psize);
    Vector2 size = (aMax - aMin) + sizeDelta_;
    // For a parent spanning -200 to 200, anchors 0 and 1, sizeDelta -20, pivot 0.5 and anchored
    // position 5, x is -200 + 200 + 5 = 5 and the width 380.
    SetLocalXY(aMin + Mul(aMax - aMin, pivot_) + anchoredPosition_);
    if (size != size_) {
        // Stored before the children resolve, because they read it through rect().
        size_ = size;
        Resized();
        if (propagate) ResolveChildren();
    }
}

void RectTransform::ResolveChildren() {
    for (Transform* t : children())
        if (auto* rt = CachedCast<RectTransform>(t)) rt->Resolve();
}

void RectTransform::OnTransformChanged() {
    const Vector3 local = localPosition();
    if (SameXY(local, syncedLocal_)) {
        syncedLocal_.z = local.z;
        return;
    }
    // The local position was set directly: the anchored position follows it.
    Rect p = ParentRect();
    Vector2 pmin{p.x, p.y};
    Vector2 psize{p.width, p.height};
    Vector2 aMin = pmin + Mul(anchorMin_, psize);
    Vector2 aMax = pmin + Mul(anchorMax_, psize);
    // The position formula of Resolve, solved for the anchored position.
    anchoredPosition_ = Vector2{local.x, local.y} - (aMin + Mul(aMax - aMin, pivot_));
    syncedLocal_ = local;
}

void RectTransform::OnParentChanged() {
    if (!SameXY(localPosition(), syncedLocal_)) {
        // Re-parented keeping the world position: derive the anchored position in the new parent.
        OnTransformChanged();
        Rect p = ParentRect();
        Vector2 size =
            Vector2{(anchorMax_.x - anchorMin_.x) * p.width, (anchorMax_.y - anchorMin_.y) * p.height} +
            sizeDelta_;
        // OnTransformChanged leaves the size alone, so the new parent's effect on it is applied
        // here.
        if (size != size_) {
            size_ = size;
            Resized();
            ResolveChildren();
        }
        return;
    }
    // The local x and y are still the derived ones: keep the anchored position and place the
    // rectangle afresh in the new parent.
    Resolve();
}

void RectTransform::CopyFieldsFrom(const Component& src, CloneMap& map) {
    detail::CopyFields(*this, static_cast<const RectTransform&>(src), map);
    const auto& o = static_cast<const RectTransform&>(src);
    // size_ is derived and not in the header's field list, so it is carried over by hand.
    size_ = o.size_;
    syncedLocal_ = localPosition();
    Resized();
}

}  // namespace engine
