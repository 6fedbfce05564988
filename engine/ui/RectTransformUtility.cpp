/*
 * Carries points between the screen and a rectangle's plane. Hit tests project the four world
 * corners to the screen and test the point against that quadrilateral. Drags go the other way: a
 * ray through the screen point is cut with the plane, and the hit is taken into local space if
 * asked for. The plane has no borders, so points outside the rectangle convert too.
 */
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
    if (!cam) return {world.x, world.y};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void RectTransformUtility::ScreenCorners(const RectTransform* rect, const Camera* cam, Vector2 (&out)[4]) {
    auto world = rect->GetWorldCorners();
    for (int i = 0; i < 4; ++i) out[i] = WorldToScreenPoint(cam, world[static_cast<size_t>(i)]);
}

bool RectTransformUtility::QuadContains(const Vector2 (&q)[4], Vector2 p) {
    // Same side of every edge (either winding); degenerate quads contain nothing.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // The point is on this edge's line, or the edge has no length: it has no say, so points on
        // the border count as inside.
        if (cross == 0) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return sign != 0;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 sp,
                                                        const Camera* cam) {
    if (!rect) return false;
    Vector2 q[4];
    ScreenCorners(rect, cam, q);
    return QuadContains(q, sp);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 sp,
                                                              const Camera* cam, Vector3& world) {
    if (!rect) return false;
    Vector3 planePoint = rect->position();
    Vector3 normal = rect->rotation() * Vector3{0, 0, -1};
    Vector3 origin, dir;
    if (!cam) {
        // For an unrotated rectangle t below comes out as 1000, which lands exactly on its plane.
        origin = {sp.x, sp.y, planePoint.z - 1000};
        dir = {0, 0, 1};
    } else if (cam->orthographic()) {
        origin = cam->ScreenToWorldPoint({sp.x, sp.y, 0});
        dir = cam->transform()->forward();
    } else {
        origin = cam->transform()->position();
        // In perspective the rays fan out from the camera's position, so the direction differs for
        // each screen point.
        dir = (cam->ScreenToWorldPoint({sp.x, sp.y, 1}) - origin).normalized();
    }
    float denom = Vector3::Dot(dir, normal);
    // The ray runs along the plane and has no single hit; `world` stays untouched.
    if (std::fabs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(planePoint - origin, normal) / denom;
    world = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 sp,
                                                              const Camera* cam, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, sp, cam, world)) return false;
    Vector3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

}  // namespace engine
