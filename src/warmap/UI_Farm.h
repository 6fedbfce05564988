// The carrot farm, as far as the map screen opens it so far: the map type, where it was opened
// from and the request to open the first ripe carrot. The farm work completes it.
#pragma once

#include "ui/UIBase.h"

class UI_Farm : public UIBase {
public:
    int mapType = 0;
    bool enterFromMain = false;
    int growupFoodOpens = 0;  ///< OpenGrowupFood calls, until the farm's carrots answer them

    // Opens the pop-up of the first ripe coin carrot of the farm.
    void OpenGrowupFood() { ++growupFoodOpens; }

    ENGINE_COMPONENT_FIELDS(UI_Farm, UIBase, mapType, enterFromMain)
};
