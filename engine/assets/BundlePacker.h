// Packs named folders of an asset tree into bundles and writes their catalogue: the one packer
// (the devserver, the tests and any tool call it). Output is deterministic: entries sorted by
// path, fixed times and attributes, so the same tree gives byte-identical files.
//
//   outDir/bundles/<name>_<hash>.bundle   one zip per bundle
//   outDir/catalog_main.json              the catalogue (bundle file = "bundles/" + key)
//   outDir/catalog_main.hash              the MD5 of the catalogue text
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class BundlePacker {
public:
    struct Bundle {
        std::string name;                  ///< the bundle name, before "_" + hash
        std::vector<std::string> folders;  ///< folders of the tree, relative to its root
    };
    struct Packed {
        std::string name;
        std::string key;   ///< name + "_" + content hash + ".bundle"
        std::string file;  ///< "bundles/" + key, below outDir
        std::int64_t length = 0;
        std::string md5;
        size_t assets = 0;
    };
    struct Result {
        std::string error;  ///< empty on success
        std::vector<Packed> bundles;
        std::string catalogueHash;
        bool ok() const { return error.empty(); }
    };

    static constexpr const char* kBundleFolder = "bundles";

    // Folders missing from the tree are skipped. Refused (nothing written): a folder outside the
    // tree, the tree's root, "cdn/" or "Settings/" (or a folder inside them), a bundle name that
    // is empty or holds a "/", and a name given twice. Stale bundle files in outDir/bundles go.
    // A folder's files in `generatedRoot` (the build's generated pictures, mirroring the tree)
    // are packed with it; a file of the tree at the same path wins.
    static Result Pack(const std::filesystem::path& assetsRoot, const std::vector<Bundle>& bundles,
                       const std::filesystem::path& outDir, const std::filesystem::path& generatedRoot = {});
};

}  // namespace engine
