// A polygon of authored `points` moved by `offset`, in its object's space. Box2D takes convex
// pieces of at most 8 points: a concave polygon or a longer one is cut into triangles, and
// GetPath still answers the authored points.
#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    static constexpr const char* kTypeName = "engine.PolygonCollider2D";
    const std::vector<Vector2>& points() const { return points_; }
    void points(std::vector<Vector2> p);
    int pathCount() const { return 1; }
    // The authored points (offset not added); path 0 is the only one.
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> p);
    void LocalShape(Shape2D& out) const override;

    ENGINE_COMPONENT_MEMBERS(PolygonCollider2D, Collider2D, points)

    // The points cut into convex pieces of at most 8 points (triangles where it must be cut);
    // degenerate parts are left out.
    static std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& points);

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
