// A bar whose filled width follows `value` (0..1), from the left, or from the right with `revert`.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

class UI_Midbar : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Midbar";

    engine::Ref<engine::RectTransform> bg;
    engine::Ref<engine::RectTransform> slider;
    float value = 0;
    bool revert = false;

    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_Midbar, engine::MonoBehaviour, bg, slider, value, revert)
};
