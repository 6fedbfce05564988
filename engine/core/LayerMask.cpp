/*
 * Answers layer questions from the TagsAndLayers asset, which each lookup asks Resources for
 * again. The name lookups share LayerNames, and GetMask builds on NameToLayer; the collision mask
 * reads its own row of the asset.
 */
#include "engine/core/LayerMask.h"

#include <memory>
#include <vector>

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

struct TagsAndLayers {
    std::vector<std::string> tags;
    std::vector<std::string> layers;          ///< by layer number
    std::vector<int> layerCollisionMatrix2D;  ///< by layer number: the mask of layers it meets
    ENGINE_FIELDS(tags, layers, layerCollisionMatrix2D)
};

// Without the asset this gives an empty list, so no name is found and no layer has one.
const std::vector<std::string>& LayerNames() {
    static const std::vector<std::string> none;
    auto settings = Resources::Load<TagsAndLayers>("Settings/TagsAndLayers");
    return settings ? settings->layers : none;
}

}  // namespace
}  // namespace engine

ENGINE_REGISTER_ASSET(engine::TagsAndLayers);

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers are empty strings in the list, so an empty name would otherwise match the
    // first of them.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (size_t i = 0; i < names.size() && i < 32; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    const auto& names = LayerNames();
    if (layer < 0 || layer >= 32 || static_cast<size_t>(layer) >= names.size()) return {};
    return names[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

int LayerMask::LayerCollisionMask2D(int layer) {
    if (layer < 0 || layer >= 32) return 0;
    auto settings = Resources::Load<TagsAndLayers>("Settings/TagsAndLayers");
    // -1 has all 32 bits set, which means every layer.
    if (!settings || static_cast<size_t>(layer) >= settings->layerCollisionMatrix2D.size()) return -1;
    return settings->layerCollisionMatrix2D[static_cast<size_t>(layer)];
}

}  // namespace engine
