// The wheel's leave confirmation; no path opens it.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

// Awake wires the buttons that are present: quitBtn also saves and closes the wheel, while
// continueBtn and backBg close just this screen.
class UI_TurntableBack : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_TurntableBack";

    engine::Ref<engine::Button> quitBtn;
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Button> backBg;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_TurntableBack, UIBase, quitBtn, continueBtn, backBg)
};
