/*
 * Turns the bundle manifests found under the served folder into packed folders and hooks each one
 * into the CDN host. PackAll takes the manifests one by one: without a cache, PackManifest writes
 * straight into the output folder; with one, PackCached fills a cache entry named by Fingerprint
 * and LinkTree lays that entry out. A failure travels back as false with its text in `error`, and
 * the first one ends the run, leaving the later manifests unpacked.
 */
#include "devserver/BundleHost.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <unistd.h>

#include "devserver/CdnHost.h"
#include "engine/assets/BundlePacker.h"
#include "engine/net/Crypto.h"

namespace devserver {
namespace fs = std::filesystem;

namespace {

// One manifest: its bundles packed into `out`, and the list beside them.
bool PackManifest(const fs::path& manifest, const fs::path& tree, const fs::path& generated,
                  const fs::path& out, std::string& error) {
    std::ifstream in(manifest, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Parsing runs without exceptions: a file that cannot be read gives an empty text, which is
    // discarded like broken JSON, so both end in the same error.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        error = manifest.string() + ": not a list of bundles";
        return false;
    }
    std::vector<engine::BundlePacker::Bundle> bundles;
    // Bundle carries just the name and folders, so the "first" flags are kept beside it, one per
    // bundle in manifest order.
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
    // The ordered type keeps the keys as written here; plain json would sort them by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Flags and results are matched by index, so this relies on Pack returning the bundles in the
    // order they were given.
    for (size_t i = 0; i < result.bundles.size(); ++i) {
        const auto& b = result.bundles[i];
        list.push_back(
            {{"Name", b.name}, {"Length", b.length}, {"MD5", b.md5}, {"First", static_cast<bool>(first[i])}});
    }
    std::ofstream(out / BundleHost::kList, std::ios::binary | std::ios::trunc) << list.dump(2);
    return true;
}

// The files of a folder, sorted, with their sizes and change times.
void ListFiles(const fs::path& root, std::string& out) {
    std::error_code ec;
    // An absent folder adds no lines, which lets the generated pictures be left out.
    if (root.empty() || !fs::is_directory(root, ec)) return;
    std::vector<std::string> lines;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        auto size = it->file_size(ec);
        auto time = it->last_write_time(ec).time_since_epoch().count();
        // For example, ui/a.png of 120 bytes becomes "ui/a.png", a tab, "120", a tab and the
        // change time in clock ticks. Contents are not read, so size and time stand in for them.
        lines.push_back(it->path().lexically_relative(root).generic_string() + "\t" + std::to_string(size) +
                        "\t" + std::to_string(time));
    }
    // Directory order is unspecified; without the sort the same tree could give another
    // fingerprint and be packed again.
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) out += line + "\n";
}

// What a pack depends on: the tree, the generated pictures, the manifest's place and the packer
// (this server's binary).
std::string Fingerprint(const fs::path& manifest, const fs::path& tree, const fs::path& generated) {
    // The manifest's relative place keeps several manifests of one tree in separate entries. Its
    // text needs no mention here, because the manifest lies inside the tree and is listed with the
    // other files.
    std::string text = manifest.lexically_relative(tree).generic_string() + "\n" + tree.string() + "\n";
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto size = fs::file_size(self, ec);
        text += self.string() + "\t" + std::to_string(ec ? 0 : size) + "\t" +
                std::to_string(fs::last_write_time(self, ec).time_since_epoch().count()) + "\n";
    }
    ListFiles(tree, text);
    // This line divides the two listings, so a file that moves from one folder to the other still
    // changes the text.
    text += "generated " + generated.string() + "\n";
    ListFiles(generated, text);
    return engine::Crypto::Md5Hex(text);
}

// Lays a packed folder into `out` by hard links, copying where a link cannot be made.
bool LinkTree(const fs::path& from, const fs::path& out, std::string& error) {
    std::error_code ec;
    // Emptied first, because files of an earlier pack would otherwise stay, and a hard link cannot
    // be made over an existing name.
    fs::remove_all(out, ec);
    fs::create_directories(out, ec);
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        fs::path to = out / it->path().lexically_relative(from);
        if (it->is_directory(ec)) {
            fs::create_directories(to, ec);
            continue;
        }
        // The marker belongs to the cache entry and is no part of the bundles.
        if (it->path().filename() == ".complete") continue;
        // A linked file is the same file as the one in the cache, so writing to it in place would
        // change the entry for every server sharing it.
        fs::create_hard_link(it->path(), to, ec);
        // A link fails across file systems, for instance; a copy that succeeds clears the link's
        // error, so the walk goes on.
        if (ec) fs::copy_file(it->path(), to, fs::copy_options::overwrite_existing, ec);
        if (ec) break;
    }
    if (ec) error = "cannot lay the packed bundles into " + out.string() + ": " + ec.message();
    return !ec;
}

// Packs a manifest through the cache: an entry is written under a temporary name and renamed
// whole, so a server never reads one that another is still writing.
bool PackCached(const fs::path& manifest, const fs::path& tree, const fs::path& generated,
                const fs::path& cache, const fs::path& out, std::string& error) {
    std::error_code ec;
    fs::path entry = cache / Fingerprint(manifest, tree, generated);
    if (!fs::exists(entry / ".complete", ec)) {
        fs::create_directories(cache, ec);
        // The staging folder lies beside the entry, which lets the rename work within one file
        // system, and the process id keeps servers that pack at the same time apart.
        fs::path staging = entry;
        staging += ".tmp-" + std::to_string(::getpid());
        fs::remove_all(staging, ec);
        if (!PackManifest(manifest, tree, generated, staging, error)) return false;
        // Written last, so an entry with the marker holds a whole pack.
        std::ofstream(staging / ".complete") << "packed\n";
        fs::rename(staging, entry, ec);
        if (ec) fs::remove_all(staging, ec);  // another server published the same entry first
        // The marker decides, not the rename's result: losing the race to another server still
        // leaves a usable entry.
        if (!fs::exists(entry / ".complete", ec)) {
            error = "cannot keep the packed bundles in " + cache.string();
            return false;
        }
    }
    return LinkTree(entry, out, error);
}

}  // namespace

bool BundleHost::PackAll(const fs::path& served, const fs::path& generated, const fs::path& dataDir,
                         CdnHost& cdn, std::string& error, const fs::path& cache) {
    std::error_code ec;
    fs::path root = fs::weakly_canonical(served, ec);
    // With no served folder there is nothing to pack, which counts as success.
    if (ec || !fs::is_directory(root, ec)) return true;
    fs::path tree = root.parent_path();
    std::vector<fs::path> manifests;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename() == kManifest && it->is_regular_file()) manifests.push_back(it->path());
    // Sorted so that packing and overlaying run in the same order at each start; CdnHost takes the
    // first layer that matches.
    std::sort(manifests.begin(), manifests.end());
    for (const fs::path& manifest : manifests) {
        std::string folder = manifest.parent_path().lexically_relative(root).generic_string();
        // A manifest directly in the served folder gives ".", which becomes the empty prefix and
        // the output folder "root". One in "web" gives the prefix "web/" and the output
        // "packed/web".
        if (folder == ".") folder.clear();
        fs::path out = dataDir / "packed" / (folder.empty() ? "root" : folder);
        if (!(cache.empty() ? PackManifest(manifest, tree, generated, out, error)
                            : PackCached(manifest, tree, generated, cache, out, error)))
            return false;
        // Comes after packing, since Overlay resolves the folder on disk and ignores one that does
        // not exist.
        cdn.Overlay(folder.empty() ? std::string() : folder + "/", out);
        std::fprintf(stderr, "tindels-devserver: bundles of %s packed into %s\n", manifest.string().c_str(),
                     out.string().c_str());
    }
    return true;
}

}  // namespace devserver
