// A small asset tree in a temporary folder and its packed bundles, for the bundle facility and
// the loaders above it: a JSON table, a text, a screen template, a picture, a large blob, and the
// two folders never packed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundlePacker.h"
#include "support/EngineFixture.h"

namespace testsupport {

class BundleTree {
public:
    // Writes the tree; `largeBytes` is the size of "Big/Blob.bytes" (incompressible).
    explicit BundleTree(size_t largeBytes = 64 * 1024);

    const std::filesystem::path& root() const { return tree_.path(); }
    // The packed output (the remote base of a folder-based run); "cdn/" inside a served folder.
    const std::filesystem::path& out() const { return outDir_; }
    void Write(std::string_view relative, std::string_view bytes) const;

    // config (Config), prefabs (Prefabs), art (Sprites, a missing folder), big (Big).
    static std::vector<engine::BundlePacker::Bundle> DefaultBundles();
    engine::BundlePacker::Result Pack(
        const std::vector<engine::BundlePacker::Bundle>& bundles = DefaultBundles());

    // The key of the packed bundle named `name` in the last Pack; empty when none.
    std::string KeyOf(std::string_view name) const;

private:
    TempDir tree_;
    TempDir outRoot_;
    std::filesystem::path outDir_;
    engine::BundlePacker::Result last_;
};

// Bytes of a real PNG picture from the source tree.
std::string PngBytes();

}  // namespace testsupport
