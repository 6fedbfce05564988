// A background sized to its text (40 wider, 20 taller) with an icon just after the text's end;
// laid out again only in frames where the text or its font size changed.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class DynamicTextLayout : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> icon;
    float spacing = 10;
    engine::Ref<engine::RectTransform> textRect, bgRect, iconRect;
    std::string lastText;
    int lastFontSize = -1;

    void Awake() override;
    void Update() override;
    int layouts() const { return layouts_; }  ///< how many times the layout was redone

    ENGINE_COMPONENT_FIELDS(DynamicTextLayout, engine::MonoBehaviour, text, background, icon, spacing)

private:
    int layouts_ = 0;
};
