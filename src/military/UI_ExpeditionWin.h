// The expedition battle's win screen, as far as the battle's results reach it so far: its
// continue leaves the battle as won. The expedition result work adds the losses, rewards, points
// and the reward video.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_ExpeditionWin : public UIBase {
public:
    engine::Ref<engine::Button> continue_btn;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_ExpeditionWin, UIBase, continue_btn)
};
