// A timed tip telling how an item is obtained; it goes by itself after its real-time duration.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_GainWayTips : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GainWayTips";

    engine::Ref<engine::Text> tips_txt;
    int LineLimit = 6;
    int lineHeight = 60;

    void Set(const std::string& key, float seconds);

    ENGINE_COMPONENT_FIELDS(UI_GainWayTips, UIBase, tips_txt, LineLimit, lineHeight)
};
