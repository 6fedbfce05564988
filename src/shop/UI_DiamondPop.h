// The diamond shortage pop-up: a message that the diamonds fall short and a close button. The
// shop work adds its way to the store.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_DiamondPop : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_DiamondPop";

    engine::Ref<engine::Button> close_btn;

    void Awake() override {
        if (!close_btn) return;
        engine::Ref<UI_DiamondPop> self(this);
        close_btn->onClick().RemoveAllListeners();
        close_btn->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
    }

    ENGINE_COMPONENT_FIELDS(UI_DiamondPop, UIBase, close_btn)
};
