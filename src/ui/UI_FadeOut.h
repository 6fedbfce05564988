// A fading image: each time it is enabled its image goes from opaque to clear over `duration`
// (scaled time), back and forth forever with `isLoop`.
#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class UI_FadeOut : public engine::MonoBehaviour {
public:
    bool isLoop = false;
    float duration = 1;  ///< seconds
    engine::Ref<engine::Image> img;
    std::shared_ptr<engine::Tween> fadeout_tween;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT_FIELDS(UI_FadeOut, engine::MonoBehaviour, isLoop, duration)
};
