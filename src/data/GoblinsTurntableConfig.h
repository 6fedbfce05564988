// The Goblins wheel's slots; read by walking the rows.
// Asset "REFU/GoblinsTurntableConfig".
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

// Stores the wheel by column without a key or getters; callers index the vectors directly with one
// row number.
class GoblinsTurntableConfig {
public:
    static constexpr const char* AssetPath = "REFU/GoblinsTurntableConfig";

    std::vector<int> id;
    std::vector<std::string> rewardType;
    std::vector<int> rewardCount;
    std::vector<int> angle;
    std::vector<int> weight;
    std::vector<int> showEffect;

    // Counts ids only, so the other columns must be as long as id for a walk up to this count.
    int RowCount() const { return static_cast<int>(id.size()); }

    ENGINE_FIELDS(id, rewardType, rewardCount, angle, weight, showEffect)
};
