// The screen that announces the piggy bank: its go button flies the bank to the main screen's
// bank button and marks the feature announced; closing it leaves the announcement pending.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"

class UI_PiggyUnlockPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_PiggyUnlockPanel";
    static constexpr float kFlightScale = 1;
    static constexpr float kFlightRandomScale = 0.5f;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> goBtn;
    engine::Ref<engine::Image> piggyImg;

    void OnView() override;
    void OnGo();

    ENGINE_COMPONENT_FIELDS(UI_PiggyUnlockPanel, UIBase, closeBtn, goBtn, piggyImg)
};
