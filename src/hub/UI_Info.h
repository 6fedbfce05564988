// The player info screen, as far as other screens call it so far: told of a successful account
// binding, and its portrait and avatar frame redrawn when the portrait picker changes them. The
// info screen's work completes it (its template, settings, account section and showcase).
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"

class UI_Info : public UIBase {
public:
    engine::Ref<engine::Button> portrait_btn;      ///< its image shows the portrait
    engine::Ref<engine::Image> portraitFrame_img;  ///< hidden without a frame

    void RefreshUI() override;
    // The record's portrait on the portrait button, with the player's epoch and no frame.
    void RefreshPortrait();
    // The record's current avatar frame; hidden when none is worn.
    void RefreshPortraitFrame();
    // Reruns the account refresh after a binding.
    void OnBindSuccess() { ++bindSuccessCount; }

    int bindSuccessCount = 0;  ///< bindings told (until the account section exists)

    ENGINE_COMPONENT_FIELDS(UI_Info, UIBase, portrait_btn, portraitFrame_img)
};
