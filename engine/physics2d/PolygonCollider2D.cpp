/*
 * Stores an authored outline and turns it into convex pieces for the physics scene. ConvexPieces
 * brings the points into counter-clockwise order, returns a small convex outline whole and clips
 * any other into triangles. LocalShape then moves the pieces by the offset, which leaves the
 * authored points as they were.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <box2d/b2_settings.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Positive when o, a, b turn left: (0, 0), (1, 0), (0, 1) gives 1. Points on one line give 0.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
    return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

double SignedArea(const std::vector<Vector2>& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        s += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return s / 2;
}

// A point in the middle of a straight edge gives 0 and counts as not convex, so such an outline is
// cut.
bool Convex(const std::vector<Vector2>& p) {
    // Counter-clockwise points: every turn to the left.
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
    return true;
}

// Points on the border count as inside, so an ear touching another corner is refused.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void PolygonCollider2D::points(std::vector<Vector2> p) {
    points_ = std::move(p);
    Changed();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    return index == 0 ? points_ : std::vector<Vector2>{};
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> p) {
    if (index == 0) points(std::move(p));
}

void PolygonCollider2D::LocalShape(Shape2D& out) const {
    out.circle = false;
    out.pieces = ConvexPieces(points_);
    const Vector2 o = offset();
    for (auto& piece : out.pieces)
        for (Vector2& p : piece) p = p + o;
}

std::vector<std::vector<Vector2>> PolygonCollider2D::ConvexPieces(const std::vector<Vector2>& points) {
    std::vector<Vector2> p = points;
    if (p.size() < 3) return {};
    const double area = SignedArea(p);
    if (std::fabs(area) < 1e-9) return {};
    if (area < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= b2_maxPolygonVertices && Convex(p)) return {p};
    // Ear clipping: each ear is a triangle with no other point inside.
    std::vector<std::vector<Vector2>> out;
    std::vector<Vector2> rest = p;
    // Bounds the tries, 89 for 9 points, so an outline in which no ear can be found, such as one
    // crossing itself, still ends the loop.
    size_t guard = rest.size() * rest.size() + 8;
    size_t i = 0;
    while (rest.size() > 3 && guard-- > 0) {
        const size_t n = rest.size();
        const Vector2 a = rest[(i + n - 1) % n], b = rest[i % n], c = rest[(i + 1) % n];
        bool ear = Cross(a, b, c) > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            const Vector2 q = rest[k];
            if (k == (i + n - 1) % n || k == i % n || k == (i + 1) % n) continue;
            if (InTriangle(q, a, b, c)) ear = false;
        }
        if (ear) {
            out.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<long>(i % n));
            // After the erase, i already stands at the point that followed the clipped one; the
            // modulo wraps it at the end.
            i = i % rest.size();
        } else {
            i = (i + 1) % n;
        }
    }
    if (rest.size() == 3 && Cross(rest[0], rest[1], rest[2]) > 0) out.push_back(rest);
    return out;
}

}  // namespace engine
