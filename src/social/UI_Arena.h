// The arena's main screen, as far as the world page and the arena battle's exit reach it so far:
// its back button. The arena work adds the login, the ranking rows, the challenge, shop and rules.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_Arena : public UIBase {
public:
    engine::Ref<engine::Button> quit_btn;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_Arena, UIBase, quit_btn)
};
