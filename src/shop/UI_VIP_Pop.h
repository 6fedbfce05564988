// The in-battle offer of the small monthly card and the annual card, as far as the battle HUD
// opens it so far: the battle pauses while it shows and its close button hides it. The shop work
// adds the cards and their purchase.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_VIP_Pop : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_VIP_Pop";

    engine::Ref<engine::Button> close_btn;

    void Start() override;
    // Shown: the battle pauses. Hidden: it resumes.
    void OnView() override;
    void OnDisView() override;

    ENGINE_COMPONENT_FIELDS(UI_VIP_Pop, UIBase, close_btn)
};
