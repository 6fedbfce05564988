// Moves its object by `offset` from where it stands, again and again, on real time. With
// `yoyo` (UI_Punch) each loop runs back to the start instead of jumping.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"

class UI_Movement : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Movement";
    engine::Vector2 offset{0, 0};
    float duration = 0.5f;
    std::shared_ptr<engine::Tween> tween;

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT_FIELDS(UI_Movement, engine::MonoBehaviour, offset, duration)

protected:
    virtual bool yoyo() const { return false; }
};
