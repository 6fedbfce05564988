// Position, rotation and scale of a GameObject, and its place in the object tree.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    static constexpr const char* kTypeName = "engine.Transform";
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 p) {
        if (!SameBits(localPosition_, p)) {
            localPosition_ = p;
            MarkWorldStale();
        }
        OnTransformChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion q) {
        if (!SameBits(localRotation_, q)) {
            localRotation_ = q;
            MarkWorldStale();
        }
        OnTransformChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 s) {
        if (!SameBits(localScale_, s)) {
            localScale_ = s;
            MarkWorldStale();
        }
        OnTransformChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(Vector3 e) { localRotation(Quaternion::Euler(e)); }

    Vector3 position() const {
        if (!parent_) return localPosition_;
        return worldKept_ & kWorldPosition ? worldPosition_ : WorkOutPosition();
    }
    void position(Vector3 p);
    Quaternion rotation() const {
        if (!parent_) return localRotation_;
        return worldKept_ & kWorldRotation ? worldRotation_ : WorkOutRotation();
    }
    void rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 e) { rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    void Translate(Vector3 delta) { localPosition(localPosition_ + delta); }
    void Rotate(Vector3 euler) { localRotation(localRotation_ * Quaternion::Euler(euler)); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Transform* parent() const { return parent_; }
    void parent(Transform* p) { SetParent(p, true); }
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();
    // Finds a descendant by "a/b/c" (inactive children included); null when absent.
    Transform* Find(std::string_view path) const;

    // A count that grows when this transform's world placement may have changed since the last
    // call (its own or a parent's local placement, its parent): something worked out from the
    // placement and kept beside the count it was made at holds while the count holds.
    std::uint32_t WatchPlacement() const {
        KeepWorld(kWorldWatched);
        return placementChanges_;
    }
    std::uint32_t placementChanges() const { return placementChanges_; }

    // Marks this transform as drawn (the UI draw list read its placement): a change to it or a
    // parent grows DrawnMoves (DrawMarks.h). drawChanges counts the other changes a drawn picture
    // depends on (NoteDrawChange: parents, components, enabling, destroys, sibling order).
    void KeepDrawn() const { KeepWorld(kWorldDrawn); }
    static std::uint64_t drawChanges() { return drawChanges_; }
    static void NoteDrawChange() { ++drawChanges_; }

    template <class V>
    void VisitFields(V&& v) {
        MarkWorldStale();  // the visitor may write the fields
        v("localPosition", localPosition_);
        v("localRotation", localRotation_);
        v("localScale", localScale_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        v("localPosition", localPosition_);
        v("localRotation", localRotation_);
        v("localScale", localScale_);
    }
    std::unique_ptr<Component> NewSameType() const override { return std::make_unique<Transform>(); }
    void CopyFieldsFrom(const Component& src, CloneMap& map) override;

protected:
    // Forgets the world placement kept for this transform and everything below it; whatever
    // writes the local fields or the parent directly calls it.
    void MarkWorldStale() {
        if (worldKept_ & kWorldKeptBelow) ForgetWorld();
    }
    // Called when the local placement changes (a RectTransform recomputes its layout).
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}
    // Writes the local position without calling OnTransformChanged (a layout placing itself).
    void PlaceLocally(Vector3 p) {
        if (SameBits(localPosition_, p)) return;
        localPosition_ = p;
        MarkWorldStale();
    }

private:
    // The same value to the bit: writing it again changes no placement (-0 and 0 differ).
    template <class V>
    static bool SameBits(const V& a, const V& b) {
        return std::memcmp(&a, &b, sizeof(V)) == 0;
    }
    friend class GameObject;
    friend class World;
    void RemoveChild(Transform* child);
    void ForgetWorld();
    void KeepWorld(std::uint8_t what) const;
    // The world placement from the parent's, kept until the next change.
    Vector3 WorkOutPosition() const;
    Quaternion WorkOutRotation() const;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The world placement, worked out from the parents on the first read after a change (the
    // same sums as without it, so readers see the same bits). kWorldKeptBelow: this transform
    // or one below it keeps something, so a change must walk down to forget it. kWorldWatched:
    // a change must reach this transform to grow placementChanges_. kWorldDrawn: a change must
    // reach it to grow DrawnMoves.
    static constexpr std::uint8_t kWorldPosition = 1, kWorldRotation = 2, kWorldScale = 4,
                                  kWorldKeptBelow = 8, kWorldWatched = 16, kWorldDrawn = 32;
    static inline std::uint64_t drawChanges_ = 0;
    mutable std::uint8_t worldKept_ = 0;
    std::uint32_t placementChanges_ = 0;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_;
};

}  // namespace engine
