// A shader with its property values (floats, integers, textures), as code sets them each
// frame for a sprite, a camera's image step or a renderer. Copies are independent values.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Shader;     // engine/ui/ShaderEffectShader.h
class Texture2D;  // engine/ui/Texture2D.h

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void shader(std::shared_ptr<Shader> s) { shader_ = std::move(s); }
    std::string name;  ///< what code and logs call it; copies keep it
    // Neither saved with the scene nor dropped by an unload of unused assets.
    bool dontSaveAndUnload = false;

    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    void SetInt(const std::string& name, int v) { ints_[name] = v; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> t) { textures_[name] = std::move(t); }
    void SetColor(const std::string& name, Color c) { colors_[name] = c; }
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const;
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
    Color GetColor(const std::string& name) const;  ///< white when unset
    bool HasProperty(const std::string& name) const;

private:
    std::shared_ptr<Shader> shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::map<std::string, Color> colors_;
};

}  // namespace engine
