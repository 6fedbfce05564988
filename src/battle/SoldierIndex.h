// A numbered tag on a soldier: the expedition numbers each enemy with its place in the enemy
// army's soldier list, to match survivors with its saved state of that army.
#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"

class SoldierIndex : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SoldierIndex";

    int32_t soldierIndex = -1;  ///< -1: not numbered

    void SetIndex(int32_t idx) { soldierIndex = idx; }

    ENGINE_COMPONENT_FIELDS(SoldierIndex, engine::MonoBehaviour, soldierIndex)
};
