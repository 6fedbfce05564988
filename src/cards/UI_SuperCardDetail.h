// The held god card's detail screen (template "Prefabs/UI/UI_SuperCardDetail"). Its least form:
// the card items open it by type; the screen itself comes with the super card screens.
#pragma once

#include "cards/SCard_New.h"
#include "ui/UIBase.h"

class UI_SuperCardDetail : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_SuperCardDetail";

    SCard_New card;

    void Refresh(const SCard_New& held) { card = held; }

    ENGINE_COMPONENT_FIELDS(UI_SuperCardDetail, UIBase)
};
