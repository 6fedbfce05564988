// Drives the material of a tile picture that dissolves or fades away; the tile template's
// animation moves the floats, and each frame they reach the material.
#pragma once

#include <memory>

#include "engine/core/Material.h"
#include "engine/core/MonoBehaviour.h"

class ShaderExtension : public engine::MonoBehaviour {
public:
    static constexpr const char* kFadeShader = "UIEffect/Fade";
    static constexpr const char* kDissolveShader = "UIEffect/Dissolve";

    std::shared_ptr<engine::Material> material;  ///< the picture's own material; none for Null
    float DissolveValue = 0;
    float leftX = 0, rightX = 0, topY = 0, bottomY = 0;  ///< fade widths from the edges, 0..0.5
    float alphaSmooth = 0;

    // Makes the two shaders findable; the screen manager calls it with its registrations.
    static void RegisterShaders();

    void Awake() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(ShaderExtension, engine::MonoBehaviour, DissolveValue, leftX, rightX, topY,
                            bottomY, alphaSmooth)

private:
    int kind = 0;  ///< the DisappearType of the tile above
};
