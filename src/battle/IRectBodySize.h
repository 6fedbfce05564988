// A rectangular body centred on the unit: WH_Size.x wide along its right axis, WH_Size.y deep
// along its forward axis.
#pragma once

#include "battle/ISoldierBodySize.h"
#include "engine/core/MonoBehaviour.h"

class IRectBodySize : public engine::MonoBehaviour, public ISoldierBodySize {
public:
    engine::Vector2 WH_Size;

    // Where the horizontal ray from the centre toward refPosition leaves the rectangle: through
    // the front or back edge while its angle to forward is within the corner angle, else through
    // a side. At the unit's own position the angle is 0, so the half-depth.
    float GetBodyDistance(engine::Vector3 refPosition) const override;
    // The half diagonal.
    float MaxBodyDistance() const override;

    ENGINE_COMPONENT_FIELDS(IRectBodySize, engine::MonoBehaviour, WH_Size)
};
