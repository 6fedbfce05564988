/*
 * Requests only raise a flag on a lazily created helper, whose LateUpdate does the costly unload.
 */
#include "ui/GIFResHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

CM_GIF::GifConfigData GIFResHelper::LoadGifConfig(const engine::TextAsset& asset) {
    return CM_GIF::GifConfigData::Parse(asset.text());
}

void GIFResHelper::UnloadAsset() {
    if (!_ins) {
        auto* go = engine::GameObject::Create("GIFResHelper");
        engine::Object::DontDestroyOnLoad(go);
        _ins.reset(go->AddComponent<GIFResHelper>());
    }
    _ins->unloadDirty = true;
}

void GIFResHelper::LateUpdate() {
    if (!unloadDirty) return;
    // Cleared first, so a request made during the unload survives until the next LateUpdate.
    unloadDirty = false;
    engine::Resources::UnloadUnusedAssets();
}
