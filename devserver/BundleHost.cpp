#include "devserver/BundleHost.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "devserver/CdnHost.h"
#include "engine/assets/BundlePacker.h"

namespace devserver {
namespace fs = std::filesystem;

namespace {

// One manifest: its bundles packed into `out`, and the list beside them.
bool PackManifest(const fs::path& manifest, const fs::path& tree, const fs::path& generated,
                  const fs::path& out, std::string& error) {
    std::ifstream in(manifest, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        error = manifest.string() + ": not a list of bundles";
        return false;
    }
    std::vector<engine::BundlePacker::Bundle> bundles;
    std::vector<bool> first;
    for (const auto& row : json) {
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string() ||
            !row.value("folders", nlohmann::json::array()).is_array()) {
            error = manifest.string() + ": a row without a name or folders";
            return false;
        }
        engine::BundlePacker::Bundle bundle{row["name"].get<std::string>(), {}};
        for (const auto& folder : row["folders"]) {
            if (!folder.is_string()) {
                error = manifest.string() + ": a folder that is not a text";
                return false;
            }
            bundle.folders.push_back(folder.get<std::string>());
        }
        bundles.push_back(std::move(bundle));
        first.push_back(row.value("first", false));
    }
    engine::BundlePacker::Result result = engine::BundlePacker::Pack(tree, bundles, out, generated);
    if (!result.ok()) {
        error = manifest.string() + ": " + result.error;
        return false;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (size_t i = 0; i < result.bundles.size(); ++i) {
        const auto& b = result.bundles[i];
        list.push_back(
            {{"Name", b.name}, {"Length", b.length}, {"MD5", b.md5}, {"First", static_cast<bool>(first[i])}});
    }
    std::ofstream(out / BundleHost::kList, std::ios::binary | std::ios::trunc) << list.dump(2);
    return true;
}

}  // namespace

bool BundleHost::PackAll(const fs::path& served, const fs::path& generated, const fs::path& dataDir,
                         CdnHost& cdn, std::string& error) {
    std::error_code ec;
    fs::path root = fs::weakly_canonical(served, ec);
    if (ec || !fs::is_directory(root, ec)) return true;
    fs::path tree = root.parent_path();
    std::vector<fs::path> manifests;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename() == kManifest && it->is_regular_file()) manifests.push_back(it->path());
    std::sort(manifests.begin(), manifests.end());
    for (const fs::path& manifest : manifests) {
        std::string folder = manifest.parent_path().lexically_relative(root).generic_string();
        if (folder == ".") folder.clear();
        fs::path out = dataDir / "packed" / (folder.empty() ? "root" : folder);
        if (!PackManifest(manifest, tree, generated, out, error)) return false;
        cdn.Overlay(folder.empty() ? std::string() : folder + "/", out);
        std::fprintf(stderr, "tindels-devserver: bundles of %s packed into %s\n", manifest.string().c_str(),
                     out.string().c_str());
    }
    return true;
}

}  // namespace devserver
