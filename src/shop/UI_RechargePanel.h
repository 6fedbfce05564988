// The shop's accumulated top-up page, as far as the shop screen asks it so far: its reload,
// counted until the top-up work builds the page.
#pragma once

#include "ui/UIBase.h"

class UI_RechargePanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_RechargePanel";

    void GetInfo() { ++reloads; }

    int reloads = 0;

    ENGINE_COMPONENT_FIELDS(UI_RechargePanel, UIBase)
};
