// On an object with a frame-animation player: in low quality the player is paused, its
// pictures released and it is switched off, and the render rectangle takes a fixed size.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

class LowQualityAdapt : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "LowQualityAdapt";

    // The game's low-quality flag. The game root decides it at start-up (the stored player
    // choice, else QualityConfig::isLowQuality) and writes it here.
    static inline bool LowQualityMark = false;

    engine::Ref<engine::RectTransform> render;
    engine::Vector2 size;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(LowQualityAdapt, engine::MonoBehaviour, render, size)
};
