// A full-screen dimmer with a rectangular hole over a target: it draws its colour everywhere in
// its rectangle but over the target's (its bounding box in the mask's plane), and swallows presses
// outside the hole while those inside reach what lies beneath.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class HollowOutMask : public Graphic {
public:
    static constexpr const char* kTypeName = "engine.UI.HollowOutMask";

    RectTransform* target() const { return target_.get(); }
    // The rectangle to leave open; null dims everything.
    void target(RectTransform* t) {
        target_ = t;
        SetVerticesDirty();
    }

    // The hole in the mask's local space, clamped to its rectangle; empty without a target.
    Rect Hole() const;

    bool Raycast(Vector2 screenPoint, const Canvas* canvas) const override;
    // Follows a target that moves or resizes.
    void LateUpdate() override;

    ENGINE_UI_FIELDS(HollowOutMask, Graphic, target)

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<RectTransform> target_;
    Rect builtHole_;  ///< the hole the mesh was last built with
};

}  // namespace engine
