// The crossover's rules text.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_LinkageTips : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_LinkageTips";

    engine::Ref<engine::Button> confirm_btn;
    engine::Ref<engine::Text> contentText;

    void Awake() override;
    // Shows str exactly as passed, with no localization lookup here; another call replaces the
    // text, and an unset contentText makes it do nothing.
    void ShowContent(const std::string& str);

    ENGINE_COMPONENT_FIELDS(UI_LinkageTips, UIBase, confirm_btn, contentText)
};
