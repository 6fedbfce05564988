// The rules popup: a text and a close button. The events' work gives it their own rules.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_ActivityTips : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ActivityTips";

    engine::Ref<engine::Text> tvTips;
    engine::Ref<engine::Button> btnClose;

    // Opens the popup over the given text.
    static void Show(const std::string& text);
    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_ActivityTips, UIBase, tvTips, btnClose)
};
