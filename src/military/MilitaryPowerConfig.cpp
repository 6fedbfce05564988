/*
 * Compounds per-level growth rates across level segments into one power factor, and looks up
 * weights that read as 0 outside their list.
 */
#include "military/MilitaryPowerConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(MilitaryPowerConfig);

namespace {

float MilitaryPowerWeight(const std::vector<float>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0.0f;
}

}  // namespace

double MilitaryPowerConfig::GetLevelPower(int level) const {
    double result = 1;
    int previous = 0;
    // Lists of unequal length are cut to the shorter, so neither index overruns.
    const size_t segments = std::min(epochMaxLevel.size(), epochList.size());
    for (size_t i = 0; i < segments; ++i) {
        const int end = epochMaxLevel[i];
        const double rate = epochList[i];
        // With ends 10, 20 and rates 2, 3, level 12 gives 2^10 × 3^2 = 9216.
        if (end >= level) return result * std::pow(rate, level - previous);
        result *= std::pow(rate, end - previous);
        previous = end;
    }
    return result;
}

float MilitaryPowerConfig::GetMultList4(int index) const {
    return MilitaryPowerWeight(multList4, index);
}

float MilitaryPowerConfig::GetMultList2(int index) const {
    return MilitaryPowerWeight(multList2, index);
}
