// The wheel's rules pop-up.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

// Callers use ShowTip, which opens the screen and fills tipText once it exists; Awake makes okBtn
// and backBtn both close it.
class UI_TurntableTip : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_TurntableTip";

    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> backBtn;

    static void ShowTip(const std::string& text);
    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_TurntableTip, UIBase, tipText, okBtn, backBtn)
};
