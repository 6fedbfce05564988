/*
 * Takes each game-object template out of a loaded bundle and hands the materials of its renderers
 * to ShaderManager. Null bundles and objects, and assets that give no game object, are passed
 * over.
 */
#include "boot/ABEditorTest.h"

#include "boot/ShaderManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Renderer.h"

namespace Fennick {

void ABEditorTest::OnLoadBundleOver(const std::shared_ptr<engine::AssetBundle>& assetBundle) {
    if (!assetBundle) return;
    LoadShaderMaterials(assetBundle);
    for (const std::string& name : assetBundle->GetAllAssetNames()) {
        auto tpl = assetBundle->LoadAsset<engine::GameObject>(name);
        if (tpl) ResetAllMaterials(tpl.get());
    }
}

void ABEditorTest::ResetAllMaterials(engine::GameObject* go) {
    resetEditorShader(go);
}

void ABEditorTest::resetEditorShader(engine::GameObject* go) {
    if (!go) return;
    // Each pass replaces the list, whose raw pointers are good only while those renderers live.
    results = go->GetComponentsInChildren<engine::Renderer>(true);
    for (engine::Renderer* renderer : results)
        for (const auto& material : renderer->materials())
            ShaderManager::Instance()->UseEditorShader(material.get());
}

}  // namespace Fennick
