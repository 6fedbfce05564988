// The screen that reports the surplus super cards paid in giant points and chips. Its template and
// rows come with the super card screens; until then opening it logs the missing template.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "ui/UIBase.h"

class UI_SuperCardConvertSuccess : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_SuperCardConvertSuccess";

    // The giant points paid and the chips by god-card id.
    void ShowConvertResult(int giantPoint, const engine::OrderedMap<std::string, int>& chips) {
        shownGiantPoint = giantPoint;
        shownChips = chips;
    }

    int shownGiantPoint = 0;
    engine::OrderedMap<std::string, int> shownChips;
};
