/*
 * Keeps one shared Shader per name in a table that is filled with the built-in names on first use
 * and then serves Find and Register.
 */
#include "engine/ui/ShaderEffectShader.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Shader>>& Registry() {
    static std::map<std::string, std::shared_ptr<Shader>> shaders = [] {
        std::map<std::string, std::shared_ptr<Shader>> m;
        for (const char* n :
             {"Custom/Sprites-Filled", "Custom/Distortion", Shader::kTextOutline, Shader::kImageWithMask,
              Shader::kDissolve, Shader::kFade, Shader::kSuperCard, Shader::kTint})
            m[n] = std::make_shared<Shader>(n);
        return m;
    }();
    return shaders;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

// Replaces an existing entry instead of changing it, so holders of the former shader keep that
// object and its old support flag. A name registered as unsupported is still found; callers must
// ask isSupported().
void Shader::Register(const std::string& name, bool supported) {
    auto shader = std::make_shared<Shader>(name);
    shader->supported_ = supported;
    Registry()[name] = std::move(shader);
}

}  // namespace engine
