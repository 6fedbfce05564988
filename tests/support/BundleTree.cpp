/*
 * Writes a fixed asset tree into one temporary folder and packs it into "cdn" under a second one.
 * The constructor writes the files, Pack bundles them and keeps its result, and KeyOf searches
 * that result, so a key is found only after a Pack.
 */
#include "support/BundleTree.h"
#include "BuildPaths.h"

#include <fstream>
#include <random>
#include <sstream>

namespace testsupport {
namespace fs = std::filesystem;

std::string PngBytes() {
    std::ifstream in(std::string(TINDELS_SOURCE_ASSETS) + "/Sprites/Comics/Comic1/flag.png",
                     std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    return std::move(buf).str();
}

BundleTree::BundleTree(size_t largeBytes) : outDir_(outRoot_.path() / "cdn") {
    Write("Config/Table.json", R"({"hp": 7, "title": "packed"})");
    Write("Config/Notes.txt", "first line\nsecond line\n");
    Write("Prefabs/UI/UI_Probe.json", R"({"name": "UI_Probe", "children": [{"name": "Label"}]})");
    Write("Sprites/Icon.png", PngBytes());
    std::string blob(largeBytes, '\0');
    // The fixed seed gives the same blob on every run, so a failure repeats.
    std::mt19937 rng(7);
    for (char& c : blob) c = static_cast<char>(rng() & 0xff);
    Write("Big/Blob.bytes", blob);
    Write("Settings/AppSecrets.json", R"({"secret": "never packed"})");
    // This "cdn" lies inside the source tree, apart from the output folder of that name under
    // `outRoot_`.
    Write("cdn/hosted.json", R"({"hosted": true})");
}

// Creates missing parent folders and replaces an existing file, so a test can change an asset and
// pack again.
void BundleTree::Write(std::string_view relative, std::string_view bytes) const {
    fs::path path = tree_.path() / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<engine::BundlePacker::Bundle> BundleTree::DefaultBundles() {
    return {
        {"config", {"Config"}}, {"prefabs", {"Prefabs"}}, {"art", {"Sprites", "Sound"}}, {"big", {"Big"}}};
}

engine::BundlePacker::Result BundleTree::Pack(const std::vector<engine::BundlePacker::Bundle>& bundles) {
    last_ = engine::BundlePacker::Pack(root(), bundles, outDir_);
    return last_;
}

std::string BundleTree::KeyOf(std::string_view name) const {
    for (const auto& b : last_.bundles)
        if (b.name == name) return b.key;
    return {};
}

}  // namespace testsupport
