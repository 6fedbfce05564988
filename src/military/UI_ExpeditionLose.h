// The expedition battle's lose screen, as far as the battle's results reach it so far: its quit
// leaves the battle as lost. The expedition result work adds the losses.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_ExpeditionLose : public UIBase {
public:
    engine::Ref<engine::Button> quit_btn;

    void Awake() override;
    void OnQuitButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_ExpeditionLose, UIBase, quit_btn)
};
