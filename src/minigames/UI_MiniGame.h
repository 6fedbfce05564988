// The mini-game menu, as far as the main screen's row opens it so far: a screen with its close
// button. The mini-game hub fills it with its games.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_MiniGame : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_MiniGame";

    engine::Ref<engine::Button> close_btn;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_MiniGame, UIBase, close_btn)
};
