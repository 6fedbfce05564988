// A unit that walks the navigation surface to a destination. Each frame, after the routines and
// before LateUpdate, on the scaled delta: it starts from its transform's position (code that
// moves the transform wins), changes speed by at most `acceleration` per second and heading by
// at most `angularSpeed` degrees per second, keeps its height, keeps its radius from other
// agents, and stops within `stoppingDistance` of the destination. Paths are straight when clear,
// else found over the surface's cells around carved obstacles.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/nav/NavMeshScene.h"

namespace engine {

class NavMeshScene;

class NavMeshAgent : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.NavMeshAgent";
    ~NavMeshAgent() override;

    float speed() const { return speed_; }  ///< metres a second at full pace
    void speed(float s) { speed_ = s; }
    float angularSpeed() const { return angularSpeed_; }  ///< degrees a second
    void angularSpeed(float s) { angularSpeed_ = s; }
    float acceleration() const { return acceleration_; }  ///< metres a second, per second
    void acceleration(float a) { acceleration_ = a; }
    float stoppingDistance() const { return stoppingDistance_; }
    void stoppingDistance(float d) { stoppingDistance_ = d; }
    float radius() const { return radius_; }
    void radius(float r) { radius_ = r; }
    float height() const { return height_; }
    void height(float h) { height_ = h; }
    // A stopped agent keeps its path and slows down; cleared, it walks on.
    bool isStopped() const { return isStopped_; }
    void isStopped(bool s) { isStopped_ = s; }

    // Sets the destination (its height is not used); false, with an error, for an agent that is
    // disabled, inactive or off the surface. The way found is kept while the destination stays
    // in its cell: a new cell, closed cells across the way or straying from it look again.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    void ResetPath();
    bool hasPath() const { return !corners_.empty(); }
    bool pathPending() const { return pending_; }
    // Along the path from where it stands; infinity while the path is still being found, 0
    // without a path.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }
    bool isOnNavMesh() const;
    // Puts it at `position` at once, without a path and at rest; false off the surface.
    bool Warp(Vector3 position);
    // The corners still ahead, the destination last.
    const std::vector<Vector3>& corners() const { return corners_; }

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT_MEMBERS(NavMeshAgent, MonoBehaviour, speed, angularSpeed, acceleration, stoppingDistance,
                             radius, height, isStopped)

private:
    friend class NavMeshScene;
    float speed_ = 3.5f;
    float angularSpeed_ = 120;
    float acceleration_ = 8;
    float stoppingDistance_ = 0;
    float radius_ = 0.5f;
    float height_ = 2;
    bool isStopped_ = false;
    // Where it goes and how.
    Vector3 destination_;
    std::vector<Vector3> corners_;
    bool pending_ = false;
    uint32_t request_ = 0;      ///< bumped by each path request, so a late answer to an old one is dropped
    uint64_t pathVersion_ = 0;  ///< the surface's cells as the path knew them
    Vector3 asked_;             ///< the destination last asked for, before it was moved onto open cells
    int goalCell_ = -1;         ///< the cell the path (or the search under way) leads to
    bool partial_ = false;      ///< the path ends short of an unreachable goal
    double retryAt_ = 0;        ///< when a partial path may be looked for again
    double pace_ = 0;           ///< current speed
    Vector3 velocity_;
    bool registered_ = false;
    bool offMeshLogged_ = false;     ///< SetDestination's error was logged since it last stood on the mesh
    NavMeshScene* scene_ = nullptr;  ///< the navigation it is registered with
    bool queued_ = false;
    int searchCells_ = NavMeshScene::kSearchCells;  ///< the cells its next search may expand
};

}  // namespace engine
