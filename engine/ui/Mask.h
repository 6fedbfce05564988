// Clips what its children draw to its rectangle, and lets hits through to them only inside it.
// Clipping is by the rectangle (on screen, its bounding box), not by the graphic's shape.
#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    static constexpr const char* kTypeName = "engine.UI.Mask";

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void showMaskGraphic(bool v) {
        if (showMaskGraphic_ == v) return;
        showMaskGraphic_ = v;
        Transform::NoteDrawChange();
    }
    Graphic* graphic() const { return GetComponent<Graphic>(); }
    bool MaskEnabled() const { return isActiveAndEnabled() && graphic(); }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Canvas* canvas) const override;

    unsigned uiRoles() const override { return kMask; }

    ENGINE_UI_FIELDS(Mask, UIBehaviour, showMaskGraphic)

private:
    bool showMaskGraphic_ = true;
};

// The same clipping without a graphic.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    static constexpr const char* kTypeName = "engine.UI.RectMask2D";
    bool IsRaycastLocationValid(Vector2 screenPoint, const Canvas* canvas) const override;
    unsigned uiRoles() const override { return kRectMask; }
    ENGINE_UI_FIELDS(RectMask2D, UIBehaviour)
};

}  // namespace engine
