// The giant detail screen (template "Prefabs/UI/UI_GiantDetail"). Its least form: the card items
// open it by type; the screen itself comes with the giant detail work.
#pragma once

#include <string>

#include "ui/UIBase.h"

class UI_GiantDetail : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GiantDetail";

    std::string curGiantId;

    void Refresh(const std::string& giantId) { curGiantId = giantId; }

    ENGINE_COMPONENT_FIELDS(UI_GiantDetail, UIBase)
};
