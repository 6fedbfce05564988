// The feedback window: nothing is sent; its one action closes it.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_Feedback : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Feedback";

    engine::Ref<engine::Button> submit_btn;

    void Awake() override;
    // Closes the window without destroying it.
    void OnCommitButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_Feedback, UIBase, submit_btn)
};
