// Drives the material of a tile picture that dissolves or fades away; the tile template's
// animation moves the floats, and each frame they reach the material.
#pragma once

#include <memory>

#include "engine/core/Material.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ShaderEffectShader.h"

class ShaderExtension : public engine::MonoBehaviour {
public:
    static constexpr const char* kFadeShader = engine::Shader::kFade;
    static constexpr const char* kDissolveShader = engine::Shader::kDissolve;

    std::shared_ptr<engine::Material> material;  ///< the picture's own material; none for Null
    float DissolveValue = 0;
    float leftX = 0, rightX = 0, topY = 0, bottomY = 0;  ///< fade widths from the edges, 0..0.5
    float alphaSmooth = 0;

    void Awake() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(ShaderExtension, engine::MonoBehaviour, DissolveValue, leftX, rightX, topY,
                            bottomY, alphaSmooth)

private:
    int kind = 0;  ///< the DisappearType of the tile above
};
