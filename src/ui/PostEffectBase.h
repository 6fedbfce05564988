// A camera's full-screen image step through a material made on demand from `shader`.
#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ShaderEffectMaterial.h"

class PostEffectBase : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PostEffectBase";
    std::shared_ptr<engine::Shader> shader;
    std::shared_ptr<engine::Material> _material;

    // Null when the shader is missing or not supported.
    std::shared_ptr<engine::Material> material();
    static std::shared_ptr<engine::Material> GenerateMaterial(const std::shared_ptr<engine::Shader>& shader);
};
