// Gives materials loaded from bundles the shaders of the running build, found by name. Only the
// editor host asks the engine; elsewhere the table (which nothing fills) or the default (which
// nothing sets) answers, so on this build Find gives nothing.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace Fennick {

class ShaderManager : public Fennick::Singleton<ShaderManager> {
public:
    std::map<std::string, std::shared_ptr<engine::Shader>> shaderDic;
    std::shared_ptr<engine::Shader> defaultShader;

    std::shared_ptr<engine::Shader> Find(const std::string& shaderName) const;
    // The material takes the shader Find gives for its shader's name, when there is one.
    void UseEditorShader(engine::Material* material) const;
    void UseEditorShader(std::shared_ptr<engine::Shader>& shader) const;
};

}  // namespace Fennick
