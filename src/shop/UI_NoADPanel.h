// The ad-free card panel, as far as the card's purchase asks it so far: it is told the card was
// bought, counted until the ad-free work builds the panel.
#pragma once

#include "ui/UIBase.h"

class UI_NoADPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_NoADPanel";

    void OnBuyVerify() { ++buyVerified; }

    int buyVerified = 0;

    ENGINE_COMPONENT_FIELDS(UI_NoADPanel, UIBase)
};
