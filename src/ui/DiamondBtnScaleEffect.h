// The diamond button's pulse: while shown it bounces, waits `intervalTime` (scaled time) and
// bounces again. AnimType 0 is the shared squash bounce; 1 the same for a button drawn
// mirrored upside down (negative y scale); any other value only waits.
#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"

class DiamondBtnScaleEffect : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "DiamondBtnScaleEffect";

    int32_t AnimType = 0;
    float intervalTime = 2;

    void PlayAnim();

    void OnEnable() override;

    ENGINE_COMPONENT_FIELDS(DiamondBtnScaleEffect, engine::MonoBehaviour, AnimType, intervalTime)
};
