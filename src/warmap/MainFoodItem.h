// The main screen's carrot-gift button, as far as the feed-launch outcomes press it so far: its
// cool-down and its click. The campaign map's issue completes it with the gift pop-up.
#pragma once

#include "engine/core/MonoBehaviour.h"

class MainFoodItem : public engine::MonoBehaviour {
public:
    bool isCooldown = false;  ///< the gift is cooling down

    // While cooling down a notice; otherwise the gift pop-up (with the campaign map's issue).
    void OnBtnFoodClick();

    ENGINE_COMPONENT_FIELDS(MainFoodItem, engine::MonoBehaviour, isCooldown)
};
