// The Goblins field's HUD, as far as the field camera asks it so far: the bottom bar it aligns
// rows to and the cover shown while the field is set up. The HUD's own work fills it in.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"

class UI_Goblins_Game : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_Game";

    engine::Ref<engine::GameObject> mask;            ///< covers the field while it is set up
    engine::Ref<engine::RectTransform> bottomPanel;  ///< the bottom bar

    void ShowMask(bool show) {
        if (mask) mask->SetActive(show);
    }

    ENGINE_COMPONENT_FIELDS(UI_Goblins_Game, UIBase, mask, bottomPanel)
};
