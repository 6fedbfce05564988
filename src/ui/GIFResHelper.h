// Parses sequence descriptions and batches the release of unused assets: any number of
// releases in one frame cost one unload, after that frame's updates.
#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TextAsset.h"
#include "ui/GifConfigData.h"

class GIFResHelper : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "CM_GIF.GIFResHelper";
    static inline engine::Ref<GIFResHelper> _ins;
    bool unloadDirty = false;

    // Throws std::runtime_error on a malformed text.
    static CM_GIF::GifConfigData LoadGifConfig(const engine::TextAsset& asset);
    // Asks for one unload at the end of this frame; creates the hidden helper on first use.
    static void UnloadAsset();
    static CM_GIF::AssetType CertainAssetType(const std::string& /*path*/) {
        return CM_GIF::AssetType::SingleSprite;
    }
    static void Init() {}

    void LateUpdate() override;

    ENGINE_COMPONENT_FIELDS(GIFResHelper, engine::MonoBehaviour, unloadDirty)
};
