// A noise-driven, masked full-screen distortion on a camera: while enabled, an image step of
// its camera.
#pragma once

#include <memory>

#include "engine/ui/Texture2D.h"
#include "ui/PostEffectBase.h"

class Distortion : public PostEffectBase {
public:
    static constexpr const char* kTypeName = "Distortion";
    std::shared_ptr<engine::Texture2D> NoiseTexture;
    std::shared_ptr<engine::Texture2D> MaskTexture;
    float DistortTimeFactor = 0.15f;
    float DistortVelocity = 0.5f;  ///< not passed to the image step
    float DistortStrength = 0.8f;
    float YDensity = 1;
    float XDensity = 1;

    // The camera's image step: the material to draw the frame through, with its properties
    // set; null means the frame is copied unchanged.
    std::shared_ptr<engine::Material> OnRenderImage();

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT_FIELDS(Distortion, PostEffectBase, DistortTimeFactor, DistortVelocity, DistortStrength,
                            YDensity, XDensity)

private:
    int imageStep_ = 0;  ///< the handle of its step on the camera; 0 when none
};
