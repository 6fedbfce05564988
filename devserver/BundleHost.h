// Bundles packed at the server's start: every folder of the served tree that holds a
// "BundlePack.json" ([{"name", "first", "folders"}], folders of the asset tree that holds the
// served folder) gets its bundles packed (engine::BundlePacker) into the data folder, and the
// CDN serves, under that folder, the list "ABCompareInfo.conf" (Name, Length, MD5, First per
// bundle), "catalog_main.json", "catalog_main.hash" and "bundles/<key>". What the tree holds at
// the start is packed; a later asset needs a restart. With a pack cache, a tree already packed
// (same files, sizes and times, same server binary) is linked from the cache instead of packed
// again: every test starts its own server, and compressing the whole tree was most of its start.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace devserver {

class CdnHost;

class BundleHost {
public:
    static constexpr const char* kManifest = "BundlePack.json";
    static constexpr const char* kList = "ABCompareInfo.conf";

    // Packs every manifest below `served` (the tree is its parent) into dataDir, with the files of
    // the named folders in `generated` (the build's generated pictures; none when empty), and lays
    // the output over those folders of `cdn`. False with `error` for a manifest that does not
    // read, names "Settings" or "cdn", or fails to pack; the server does not start then. `cache`
    // (none when empty) keeps packed trees by fingerprint; servers may share it.
    static bool PackAll(const std::filesystem::path& served, const std::filesystem::path& generated,
                        const std::filesystem::path& dataDir, CdnHost& cdn, std::string& error,
                        const std::filesystem::path& cache = {});
};

}  // namespace devserver
