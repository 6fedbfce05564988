// The HUD of a running battle, as far as the battle manager holds it so far: the screen itself.
// The battle HUD work builds its parts.
#pragma once

#include "ui/UIBase.h"

class UI_Battle : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Battle";

    ENGINE_COMPONENT(UI_Battle, UIBase)
};
