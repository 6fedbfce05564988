// The miracle screen, as far as the archaeology model reaches it so far: its archaeology tab and
// the diamond and relic counters that claims fly to. The miracle screens' work completes it with
// the miracle list, the cards and the tabs.
#pragma once

#include "economy/UI_AlogyMission.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Miracle : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Miracle";

    engine::Ref<engine::Text> tvDiamond;
    engine::Ref<engine::Text> tvRelic;
    engine::Ref<UI_AlogyMission> ui_AlogyMission;

    // The open screen's archaeology tab; null when the screen is closed.
    static UI_AlogyMission* OpenAlogyView();
};
