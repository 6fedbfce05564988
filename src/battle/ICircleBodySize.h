// A round body: the same reach in every direction.
#pragma once

#include "battle/ISoldierBodySize.h"
#include "engine/core/MonoBehaviour.h"

class ICircleBodySize : public engine::MonoBehaviour, public ISoldierBodySize {
public:
    float radius = 0;

    float GetBodyDistance(engine::Vector3 /*refPosition*/) const override { return radius; }
    float MaxBodyDistance() const override { return radius; }

    ENGINE_COMPONENT_FIELDS(ICircleBodySize, engine::MonoBehaviour, radius)
};
