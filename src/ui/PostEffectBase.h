// A camera's full-screen image step through a material made on demand from `shader`. It needs a
// camera on its object and adds one when there is none.
#pragma once

#include <memory>

#include "engine/core/Material.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ShaderEffectShader.h"
#include "engine/ui/Texture2D.h"

class PostEffectBase : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PostEffectBase";
    std::shared_ptr<engine::Shader> shader;
    std::shared_ptr<engine::Material> _material;

    // Null when the shader is missing or not supported.
    std::shared_ptr<engine::Material> material();
    static std::shared_ptr<engine::Material> GenerateMaterial(const std::shared_ptr<engine::Shader>& shader);

    void Awake() override;
    engine::Camera* camera() const { return camera_.get(); }

private:
    engine::Ref<engine::Camera> camera_;
};
