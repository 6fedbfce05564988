// One loadable thing of the bundle facility: an asset inside its bundles, or a bundle itself,
// found by any of its keys.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ResourceLocation {
    std::string primaryKey;         ///< the first of its keys
    std::vector<std::string> keys;  ///< every address it answers (compared without ASCII case)
    std::string internalId;  ///< an asset: its path in the tree or bundle; a bundle: its file below the base
    std::string kind;        ///< LocationKind
    std::vector<std::shared_ptr<const ResourceLocation>> dependencies;  ///< the bundles that hold an asset
    std::int64_t length = 0;                                            ///< a bundle's file size
    std::string md5;                                                    ///< a bundle's digest

    bool HasDependencies() const { return !dependencies.empty(); }
    bool IsBundle() const;
};

using LocationList = std::vector<std::shared_ptr<const ResourceLocation>>;

}  // namespace engine
