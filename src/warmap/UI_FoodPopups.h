// The harvest pop-up of a ripe carrot, as far as the map opens it so far: what it is filled
// with. The carrot work completes it with the harvest.
#pragma once

#include <string>

#include "ui/UIBase.h"

class UI_FoodPopups : public UIBase {
public:
    int curIndex = 0;
    int mapType = 0;
    std::string itemKey;  ///< the carrot's tile key
    bool inFarm = false;
    int ranIndex = -1;

    void Refresh(int foodIndex, int type, const std::string& key, bool fromFarm, int randomIndex) {
        curIndex = foodIndex, mapType = type, itemKey = key, inFarm = fromFarm, ranIndex = randomIndex;
    }

    ENGINE_COMPONENT_FIELDS(UI_FoodPopups, UIBase)
};
