// The walkable plane agents move on: a rectangle `size` wide (x) and deep (z) around `center` on
// its object's plane (at its height; turning the object does not turn the plane), cut into cells
// of 0.25 m. Carving obstacles close cells out to `agentRadius` beyond their shape. The first
// enabled surface is the one agents use.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/nav/NavGrid.h"

namespace engine {

class NavMeshSurface : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.NavMeshSurface";
    ~NavMeshSurface() override;

    Vector3 center() const { return center_; }
    void center(Vector3 c) { center_ = c; }
    Vector3 size() const { return size_; }
    void size(Vector3 s) { size_ = s; }
    float agentRadius() const { return agentRadius_; }
    void agentRadius(float r) { agentRadius_ = r; }

    // Grids the plane again as it stands now; obstacles carve it again at the next update.
    void BuildNavMesh();
    const NavGrid& grid() const { return grid_; }
    NavGrid& grid() { return grid_; }

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT_MEMBERS(NavMeshSurface, MonoBehaviour, center, size, agentRadius)

private:
    Vector3 center_;
    Vector3 size_{100, 0, 60};
    float agentRadius_ = 0.5f;
    NavGrid grid_;
};

}  // namespace engine
