// Switches the camera's distortion on, makes it tremble, and off again.
#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "ui/Distortion.h"

class CameraEffect : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "CameraEffect";
    // Set in Awake, so the latest instance to wake replaces an earlier one.
    static inline engine::Ref<CameraEffect> Ins;
    engine::Ref<Distortion> distortion;
    // The endless swing, kept so CloseDistortionEffect can kill it; empty before the first opening
    // and after a close.
    std::shared_ptr<engine::Tween> distortion_tween;

    void OpenDistortion();
    void OpenDistortionEffect();
    void CloseDistortionEffect();

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(CameraEffect, engine::MonoBehaviour, distortion)
};
