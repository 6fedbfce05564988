// The ZizUzevur play screen: opening it starts a game; its back button returns to the levels.
#pragma once

#include "ui/UIBase.h"

class UI_ZizUzevur : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ZizUzevur";

    void Awake() override;
    void OnView() override;
    void OnBtnBackClick();

    ENGINE_COMPONENT_FIELDS(UI_ZizUzevur, UIBase)
};
