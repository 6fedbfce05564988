// The shop's growth-fund page, as far as the fund's purchase asks it so far: its refresh, counted
// until the growth-fund work builds the page.
#pragma once

#include "ui/UIBase.h"

class UI_GrowthFund : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GrowthFund";

    void onRefreshPage() { ++refreshes; }

    int refreshes = 0;

    ENGINE_COMPONENT_FIELDS(UI_GrowthFund, UIBase)
};
