// The base of the map's small pop-ups that close when their background (the first child) is
// tapped: deactivated, or with dispose closed through the screen manager without destroying.
#pragma once

#include "ui/UIBase.h"

class UI_Popups : public UIBase {
public:
    bool dispose = false;  ///< set in the template

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_Popups, UIBase, dispose)
};
