/*
 * Looks up shader properties by name in one map per value type, with a neutral default for a name
 * that is not set.
 */
#include "engine/core/Material.h"

namespace engine {

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

int Material::GetInt(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

Color Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::white() : it->second;
}

// Tells an unset property from one set to its default; a texture set to null still counts.
bool Material::HasProperty(const std::string& name) const {
    return floats_.count(name) || ints_.count(name) || textures_.count(name) || colors_.count(name);
}

}  // namespace engine
