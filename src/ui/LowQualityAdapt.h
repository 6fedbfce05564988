// On an object with a frame-animation player: in low quality (the game root's mark) the player
// is paused, its pictures released and it is switched off, and the render rectangle takes a
// fixed size.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

class LowQualityAdapt : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "LowQualityAdapt";

    engine::Ref<engine::RectTransform> render;
    engine::Vector2 size;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(LowQualityAdapt, engine::MonoBehaviour, render, size)
};
