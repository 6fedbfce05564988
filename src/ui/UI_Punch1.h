// From (0, 100, 0) to there + offset and back for ever, linear, on game time, tween id 1.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"

class UI_Punch1 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Punch1";
    engine::Vector2 offset{0, 0};
    float duration = 0.5f;
    std::shared_ptr<engine::Tween> tween;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_Punch1, engine::MonoBehaviour, offset, duration)
};
