// Something agents must go around. While it is enabled with `carving` on, it closes the cells
// under its shape (and `agentRadius` of the surface beyond), from the next navigation update,
// and closes them again where it has moved; disabled, it opens them. Only its x-z footprint
// counts. Obstacles without carving do not change the agents' ways.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.NavMeshObstacle";
    ~NavMeshObstacle() override;

    NavMeshObstacleShape shape() const { return shape_; }
    void shape(NavMeshObstacleShape s) { shape_ = s; }
    Vector3 center() const { return center_; }
    void center(Vector3 c) { center_ = c; }
    Vector3 size() const { return size_; }  ///< box
    void size(Vector3 s) { size_ = s; }
    float radius() const { return radius_; }  ///< capsule
    void radius(float r) { radius_ = r; }
    float height() const { return height_; }  ///< capsule
    void height(float h) { height_ = h; }
    bool carving() const { return carving_; }
    void carving(bool c) { carving_ = c; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT_MEMBERS(NavMeshObstacle, MonoBehaviour, shape, center, size, radius, height, carving)

private:
    friend class NavMeshScene;
    NavMeshObstacleShape shape_ = NavMeshObstacleShape::Capsule;
    Vector3 center_;
    Vector3 size_ = Vector3::one();
    float radius_ = 0.5f;
    float height_ = 2;
    bool carving_ = false;
    // What it carved, and where it stood then.
    bool registered_ = false;
    bool carved_ = false;
    std::vector<int> cells_;
    Vector3 carvedAt_;
    Quaternion carvedRotation_;
    Vector3 carvedScale_;
    Vector3 carvedShape_;  ///< size, or radius and height, when it carved
};

}  // namespace engine
