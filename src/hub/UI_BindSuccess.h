// The pop-up after a successful account binding. So far it only shows and closes; the info
// screen's work adds its one-time diamond reward.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_BindSuccess : public UIBase {
public:
    engine::Ref<engine::Button> btnClose;

    // Binds the close button.
    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_BindSuccess, UIBase, btnClose)
};
