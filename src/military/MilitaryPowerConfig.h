// The military power table: the growth rate per level in ascending level segments, and the weights
// of the soldier types' values sorted from weakest to strongest.
#pragma once

#include <vector>

#include "engine/base/Reflect.h"

struct MilitaryPowerConfig {
    static constexpr const char* AssetPath = "Config/MilitaryPowerConfig";

    std::vector<int> epochMaxLevel;  ///< segment ends, ascending; the first segment starts above 0
    std::vector<float> epochList;    ///< growth rate per level inside each segment
    std::vector<float> multList4;    ///< weights when four types count
    std::vector<float> multList2;    ///< weights when two types count

    // The product of each segment's rate to the levels of that segment up to `level`; levels past
    // the last segment add nothing.
    double GetLevelPower(int level) const;
    // The weight at that position; 0 past the end.
    float GetMultList4(int index) const;
    float GetMultList2(int index) const;

    ENGINE_FIELDS(epochMaxLevel, epochList, multList4, multList2)
};
