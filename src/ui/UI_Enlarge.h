// Pulses its scale to targetScale and back for ever, on real time.
#pragma once

#include "engine/core/MonoBehaviour.h"

class UI_Enlarge : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Enlarge";
    float targetScale = 1.2f;
    float duration = 0.5f;

    void Start() override;

    ENGINE_COMPONENT_FIELDS(UI_Enlarge, engine::MonoBehaviour, targetScale, duration)
};
