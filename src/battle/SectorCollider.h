// A cone-shaped detection volume for weapons: each fixed step it tests every active collider
// against a horizontal sector of `angle` degrees and `distance` around its forward direction,
// `height` tall around its own height, and reports colliders entering, staying and leaving.
// Meant for a handful at a time: every step looks at every collider.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Collider;
}

class SectorCollider : public engine::MonoBehaviour {
public:
    using TriggerCallback = std::function<void(engine::Collider*)>;

    static constexpr int angleDevide = 2;
    float angle = 30;    ///< degrees, centred on forward
    float distance = 1;  ///< straight-line reach, inclusive
    float height = 1;    ///< the band around the sector's own height
    // The colliders now inside, by instance id.
    std::map<int, engine::Ref<engine::Collider>> enterCollider;

    void AddTriggerEnter(TriggerCallback callback) { onEnter_.push_back(std::move(callback)); }
    void AddTriggerStay(TriggerCallback callback) { onStay_.push_back(std::move(callback)); }
    void AddTriggerExit(TriggerCallback callback) { onExit_.push_back(std::move(callback)); }

    float bottom() const;
    float top() const;
    // The signed angle from the direction to p toward forward (positive clockwise from above) in
    // [-angle/2, angle/2), p within `distance`, and its height within the band.
    bool InSector(engine::Vector3 p) const;
    // For box, capsule and sphere colliders: a corner of the world bounds, their centre or the
    // object's position in the sector; for other colliders the position alone.
    bool InSector(const engine::Collider& collider) const;

    // Enabling and disabling forget what was inside, without exit calls.
    void OnEnable() override { enterCollider.clear(); }
    void OnDisable() override { enterCollider.clear(); }
    void FixedUpdate() override;

    ENGINE_COMPONENT_FIELDS(SectorCollider, engine::MonoBehaviour, angle, distance, height)

private:
    static void Call(const std::vector<TriggerCallback>& chain, engine::Collider* collider);

    std::vector<TriggerCallback> onEnter_, onStay_, onExit_;
};
