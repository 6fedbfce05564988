// The IM card draw's pool "Config/IMTindelPool".
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct IMTindelPoolItem {
    std::string tindelId;
    int needItem = 0;  ///< unlocked items required
    int weight = 0;

    ENGINE_FIELDS(tindelId, needItem, weight)
};

class IMTindelPoolConfig {
public:
    static constexpr const char* AssetPath = "Config/IMTindelPool";

    std::vector<IMTindelPoolItem> itemList;

    ENGINE_FIELDS(itemList)
};
