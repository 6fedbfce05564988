// The rule popup that many screens open from their "?" buttons: one localized text and a
// confirm button. It is created once; confirm hides it, so the next Show reuses it.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_ActivityTips : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ActivityTips";

    engine::Ref<engine::Text> tvContent;
    engine::Ref<engine::Button> btnConfirm;

    // Opens the popup and, once it is there, shows the text (already localized by the caller).
    static void Show(const std::string& text);
    // Sets the text of the open popup.
    void showWithContent(const std::string& text);
    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_ActivityTips, UIBase, tvContent, btnConfirm)
};
