// The IM Tindel cards' level-up costs "Config/IMTindelLevelUp".
#pragma once

#include <vector>

#include "engine/base/Reflect.h"

struct IMTindelLevelUpItem {
    int level = 0;  ///< the level reached
    int cardCount = 0;
    int expCount = 0;

    ENGINE_FIELDS(level, cardCount, expCount)
};

class IMTindelLevelUpConfig {
public:
    static constexpr const char* AssetPath = "Config/IMTindelLevelUp";

    std::vector<IMTindelLevelUpItem> itemList;

    ENGINE_FIELDS(itemList)
};
