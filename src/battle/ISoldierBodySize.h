// A unit's body shape for range checks: how far its body reaches toward a point.
#pragma once

#include "engine/core/Math.h"

class ISoldierBodySize {
public:
    virtual ~ISoldierBodySize() = default;
    virtual float GetBodyDistance(engine::Vector3 refPosition) const = 0;
    // The most GetBodyDistance answers toward any point: range scans skip far units with it.
    virtual float MaxBodyDistance() const = 0;
};
