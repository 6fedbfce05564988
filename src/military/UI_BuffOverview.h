// The expedition's buff overview: the kept buffs of the run, one line each.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_BuffOverview : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_BuffOverview";

    engine::Ref<engine::Button> mask_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Text> buffOverview_txt;

    void Awake() override;
    void Refresh();

    ENGINE_COMPONENT_FIELDS(UI_BuffOverview, UIBase, mask_btn, close_btn, buffOverview_txt)
};
