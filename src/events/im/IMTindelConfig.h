// The IM event's Tindel card kinds "Config/IMTindel", each on a giant card of the main game.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct IMTindelItem {
    std::string tindelId;   ///< a giant card id of the main game
    int rare = 0;           ///< frame index of the card screens
    std::string skillName;  ///< word key of the effect's name
    int addObj = 0;         ///< index of the item it boosts
    float addBottom = 0;
    std::vector<int>
        levelAdd;  ///< entry level − 1 is the exponent at that level; its length is the level cap

    ENGINE_FIELDS(tindelId, rare, skillName, addObj, addBottom, levelAdd)
};

class IMTindelConfig {
public:
    static constexpr const char* AssetPath = "Config/IMTindel";

    std::vector<IMTindelItem> itemList;

    ENGINE_FIELDS(itemList)
};
