// The pop-up of every card effect now in force, for the giants or for the god cards.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_CardAddition : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_CardAddition";

    engine::Ref<engine::Text> tvDes;
    engine::Ref<engine::Button> close_btn;

    void Awake() override;
    void OnView() override;
    void Refresh(bool isSuperCard);

    ENGINE_COMPONENT_FIELDS(UI_CardAddition, UIBase, tvDes, close_btn)
};
