// A noise-driven, masked full-screen distortion on a camera.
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

    ENGINE_COMPONENT_FIELDS(Distortion, engine::MonoBehaviour, DistortTimeFactor, DistortVelocity,
                            DistortStrength, YDensity, XDensity)
};
