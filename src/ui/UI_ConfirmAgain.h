// The yes/no confirmation: callers open it and fill it with Set; either answer destroys it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_ConfirmAgain : public UIBase {
public:
    engine::Ref<engine::Button> confirm_btn;
    engine::Ref<engine::Button> cancle_btn;
    engine::Ref<engine::Text> tips_txt;
    std::function<void()> confirmAction;
    std::function<void()> cancleAction;

    void Set(const std::string& tip, std::function<void()> confirm, std::function<void()> cancle);
    void OnDestroy() override;

    ENGINE_COMPONENT_FIELDS(UI_ConfirmAgain, UIBase, confirm_btn, cancle_btn, tips_txt)
};
