// The shop's battle-pass page, as far as the shop screen asks it so far: the check for the
// previous pass period, counted until the battle-pass work builds the page.
#pragma once

#include "ui/UIBase.h"

class UI_Shopping_BattlePass : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Shopping_BattlePass";

    void InitForOldBP() { ++oldPassChecks; }

    int oldPassChecks = 0;

    ENGINE_COMPONENT_FIELDS(UI_Shopping_BattlePass, UIBase)
};
