#include "engine/core/Transform.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/DrawMarks.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform::~Transform() = default;

namespace {

std::uint64_t drawnMoves = 0;

// No turn and no scale, to the bit: most parents in a scene (groups, roots).
bool PlainLocal(const Quaternion& r, const Vector3& s) {
    static constexpr Quaternion kNoTurn{};
    static constexpr Vector3 kNoScale{1, 1, 1};
    return std::memcmp(&r, &kNoTurn, sizeof r) == 0 && std::memcmp(&s, &kNoScale, sizeof s) == 0;
}

// A point that a plain transform's turn and scale give back to the bit: the rotation's sums add
// signed zeros, which change only a -0 (to +0) and turn an infinity into NaN.
bool KeptByPlainTurn(Vector3 v) {
    for (float c : {v.x, v.y, v.z}) {
        std::uint32_t bits;
        std::memcpy(&bits, &c, sizeof bits);
        if ((bits & 0x7f800000u) == 0x7f800000u || bits == 0x80000000u) return false;
    }
    return true;
}

// The objects switched since the draw list last looked, each with its first state.
struct Switches {
    static constexpr size_t kMost = 256;  // past it, as if one was not undone
    std::vector<std::pair<GameObject*, bool>> list;
    bool overflow = false;
};
Switches& SwitchList() {
    static Switches* const s = new Switches;  // never destroyed: objects switch while statics go
    return *s;
}

}  // namespace

std::uint64_t DrawnMoves() {
    return drawnMoves;
}

void NoteSwitch(GameObject* go, bool before) {
    Switches& s = SwitchList();
    if (s.overflow) return;
    for (const auto& [g, was] : s.list)
        if (g == go) return;
    if (s.list.size() >= Switches::kMost) {
        s.overflow = true;
        return;
    }
    s.list.emplace_back(go, before);
}

bool TakeSwitchesUndone() {
    Switches& s = SwitchList();
    bool undone = !s.overflow;
    for (const auto& [go, before] : s.list)
        if (undone && go->activeSelf() != before) undone = false;
    s.list.clear();
    s.overflow = false;
    return undone;
}

void ForgetSwitches() {
    SwitchList().list.clear();
    SwitchList().overflow = false;
}

void Transform::ForgetWorld() {
    if (worldKept_ & kWorldDrawn) ++drawnMoves;
    worldKept_ = 0;
    ++placementChanges_;
    for (Transform* k : children_) k->MarkWorldStale();
}

void Transform::KeepWorld(std::uint8_t what) const {
    worldKept_ |= what;
    for (const Transform* t = this; t && !(t->worldKept_ & kWorldKeptBelow); t = t->parent_)
        t->worldKept_ |= kWorldKeptBelow;
}

Vector3 Transform::WorkOutPosition() const {
    worldPosition_ = parent_->TransformPoint(localPosition_);
    KeepWorld(kWorldPosition);
    return worldPosition_;
}

void Transform::position(Vector3 p) {
    localPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::WorkOutRotation() const {
    worldRotation_ = parent_->rotation() * localRotation_;
    KeepWorld(kWorldRotation);
    return worldRotation_;
}

void Transform::rotation(Quaternion q) {
    localRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    if (!(worldKept_ & kWorldScale)) {
        worldScale_ = Vector3::Scale(parent_->lossyScale(), localScale_);
        KeepWorld(kWorldScale);
    }
    return worldScale_;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // The same bits as the full sums, without them where the transform is plain.
    Vector3 local = PlainLocal(localRotation_, localScale_) && KeptByPlainTurn(p)
                        ? p + localPosition_
                        : localRotation_ * Vector3::Scale(p, localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    const Vector3 moved = inParent - localPosition_;
    if (PlainLocal(localRotation_, localScale_) && KeptByPlainTurn(moved)) return moved;
    Vector3 v = localRotation_.Inverse() * moved;
    return {localScale_.x != 0 ? v.x / localScale_.x : 0, localScale_.y != 0 ? v.y / localScale_.y : 0,
            localScale_.z != 0 ? v.z / localScale_.z : 0};
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    World::Current().SetParent(this, p, worldPositionStays);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // From the back: the child moved is most often the one just added.
    const auto at = std::find(sib.rbegin(), sib.rend(), this).base() - 1;
    const int was = static_cast<int>(at - sib.begin());
    sib.erase(at);
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    if (index != was) ++drawChanges_;  // drawing order; a screen brought to the front again keeps it
    parent_->OnTransformChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    auto kids = children_;
    for (Transform* k : kids) k->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
    // A child is listed once. From the back, since a map or list that was built by adding each
    // item in front is destroyed in building order.
    auto it = std::find(children_.rbegin(), children_.rend(), child);
    if (it != children_.rend()) children_.erase(it.base() - 1);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* k : cur->children_)
            if (!k->IsDestroyed() && k->gameObject()->name() == part) {
                next = k;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

void Transform::CopyFieldsFrom(const Component& src, CloneMap& map) {
    detail::CopyFields(*this, static_cast<const Transform&>(src), map);
}

}  // namespace engine
