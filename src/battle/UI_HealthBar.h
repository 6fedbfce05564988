// One floating health bar of the battle HUD: its object, its fill image, and whether it shows.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UI_HealthBar {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> fillImage;  ///< the template's first child
    bool show = true;                      ///< the player's choice to see health bars
    bool alwaysShow = false;               ///< the soldier's showHealthbar

    bool needShow() const { return alwaysShow || show; }
};
