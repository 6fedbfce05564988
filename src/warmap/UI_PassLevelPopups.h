// The level-clear pop-up: confirming moves the campaign to the next level.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_PassLevelPopups : public UIBase {
public:
    engine::Ref<engine::Button> confirm_btn;

    void Awake() override;
    void OnEnable() override;
    void OnDisView() override;
    void OnConfirmButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_PassLevelPopups, UIBase, confirm_btn)
};
