// Shows the announcement text of the remote publish configuration in a scroll view; the close
// and confirm buttons destroy the screen.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Announcement : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Announcement";

    engine::Ref<engine::Text> teContent;
    engine::Ref<engine::Image> imageQRCode;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::ScrollRect> sv;

    void Awake() override;
    void OnEnable() override;

    ENGINE_COMPONENT_FIELDS(UI_Announcement, UIBase, teContent, imageQRCode, close_btn, btnConfirm, sv)
};
