// Conversions between screen pixels and rectangles, as hit tests and drags need them. A null
// camera means an overlay canvas (world units are screen pixels).
#pragma once

#include <optional>

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectTransformUtility {
public:
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* cam = nullptr);
    // The point in the rectangle's local space under the screen point; false when none.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
    // The four screen corners of a rectangle (lower-left, upper-left, upper-right, lower-right).
    static void ScreenCorners(const RectTransform* rect, const Camera* cam, Vector2 (&out)[4]);
    // Whether a point lies in a convex quadrilateral given in order.
    static bool QuadContains(const Vector2 (&quad)[4], Vector2 p);
};

}  // namespace engine
