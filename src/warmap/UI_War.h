// The campaign-map screen, as far as the feed-launch outcomes reach it so far: the map's set-up
// callback and the farm with its food panel. The campaign map's issue completes it.
#pragma once

#include <functional>

#include "ui/UIBase.h"

class UI_War : public UIBase {
public:
    // Runs cb once the map has finished its set-up; without a map to build, at once.
    void onMapInitFinish(std::function<void()> cb);
    // Opens the map's farm with the food panel.
    void OnFarmButtonDownAutoOpenFood();

    ENGINE_COMPONENT(UI_War, UIBase)
};
