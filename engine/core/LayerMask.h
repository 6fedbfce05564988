// Layer names and masks. The 32 layers are named in the authored "Settings/TagsAndLayers"
// (assets/Settings/TagsAndLayers.json, index = layer number); a mask holds one bit per layer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;
    constexpr operator int() const { return value; }

    // The layer of that name; -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty when it has none or lies outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; names of no layer add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // The layers whose 2D colliders meet those on `layer` (row `layer` of the authored
    // "layerCollisionMatrix2D"); every layer when the row is missing.
    static int LayerCollisionMask2D(int layer);
};

}  // namespace engine
