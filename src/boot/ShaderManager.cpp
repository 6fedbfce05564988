/*
 * Puts a shader looked up by name in place of the one a material or a shader reference holds. Both
 * overloads go through Find and leave their argument as it was when Find answers null.
 */
#include "boot/ShaderManager.h"

#include "engine/core/Material.h"
#include "engine/ui/ShaderEffectShader.h"
#include "platform/PlatformManager.h"

namespace Fennick {

std::shared_ptr<engine::Shader> ShaderManager::Find(const std::string& shaderName) const {
    if (PlatformManager::IsEditor()) {
        if (auto shader = engine::Shader::Find(shaderName)) return shader;
    }
    // The editor gets here too when the engine knows no such shader. The key is fixed, so the
    // asked name no longer matters.
    if (auto it = shaderDic.find("Standard"); it != shaderDic.end()) return it->second;
    return defaultShader;
}

void ShaderManager::UseEditorShader(engine::Material* material) const {
    if (!material || !material->shader()) return;
    if (auto found = Find(material->shader()->name())) material->shader(found);
}

void ShaderManager::UseEditorShader(std::shared_ptr<engine::Shader>& shader) const {
    if (!shader) return;
    if (auto found = Find(shader->name())) shader = found;
}

}  // namespace Fennick
