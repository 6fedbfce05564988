// Refreshes the shaders of what a bundle brings (its materials and the renderers of its
// templates) through ShaderManager. Nothing calls it on this build.
#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"

namespace engine {
class AssetBundle;
class GameObject;
class Renderer;
}  // namespace engine

namespace Fennick {

class ABEditorTest : public Fennick::Singleton<ABEditorTest> {
public:
    std::vector<engine::Renderer*> results;  ///< reused between passes

    void OnLoadBundleOver(const std::shared_ptr<engine::AssetBundle>& assetBundle);
    // Bundles hold no material assets here: nothing to refresh.
    void LoadShaderMaterials(const std::shared_ptr<engine::AssetBundle>& bundle) { (void)bundle; }
    // Every renderer's materials, inactive objects included. UI images carry no material here.
    void ResetAllMaterials(engine::GameObject* go);
    void resetEditorShader(engine::GameObject* go);
    void CheckAudioClip(engine::GameObject*) {}
};

}  // namespace Fennick
