/*
 * Hit tests for masks: an active mask passes a hit only inside its rectangle, seen through the
 * canvas's event camera, or a null camera without a canvas.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 sp, const Canvas* canvas) const {
    // Disabled or without a graphic, the mask filters nothing.
    if (!MaskEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp,
                                                              canvas ? canvas->eventCamera() : nullptr);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 sp, const Canvas* canvas) const {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp,
                                                              canvas ? canvas->eventCamera() : nullptr);
}

}  // namespace engine
