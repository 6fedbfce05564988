// The watering pop-up of an unripe carrot, as far as the map opens it so far: what it is
// filled with. The carrot work completes it with the watering.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "ui/UIBase.h"
#include "warmap/UI_Food.h"

class UI_FoodPourPopups : public UIBase {
public:
    bool growing = false;  ///< the carrot counts down
    engine::Ref<UI_Food> food;
    int mapType = 0;
    std::string itemKey;
    bool inFarm = false;

    void Refresh(bool beginCutdown, UI_Food* carrot, int type, const std::string& key, bool fromFarm) {
        growing = beginCutdown, food = carrot, mapType = type, itemKey = key, inFarm = fromFarm;
    }

    ENGINE_COMPONENT_FIELDS(UI_FoodPourPopups, UIBase)
};
