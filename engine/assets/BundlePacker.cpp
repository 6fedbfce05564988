/*
 * Turns folders of an asset tree into zip bundles named by their content, and writes the catalogue
 * that lists them. For each bundle, Pack gathers the files into a sorted map, PackerZip makes the
 * archive in memory, and its MD5 gives the file name. The bundle is written and its locations are
 * added to the catalogue in the same turn. After the last bundle, stale bundle files are removed,
 * then the catalogue and its hash are written.
 */
#include "engine/assets/BundlePacker.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/assets/Catalogue.h"
#include "engine/base/AssetPath.h"
#include "engine/base/Debug.h"
#include "engine/net/Crypto.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr time_t kPackerFileTime = 315532800 + 86400;  ///< 1980-01-02 UTC: the zip format's earliest days
// The length is given because the literal holds zero bytes; without it the view would end at the
// first one, after 4 bytes.
constexpr std::string_view kEmptyZip{"PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

bool PackerReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buf;
    buf << in.rdbuf();
    out = std::move(buf).str();
    return !in.bad();
}

bool PackerWriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".part";
    {
        // The inner block closes the stream before the rename, since Windows does not rename a
        // file that is open for writing.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(tmp, path, ec);
    return !ec;
}

// The zip of `entries` (path -> bytes, sorted), in memory.
std::optional<std::string> PackerZip(const std::map<std::string, std::string>& entries, std::string& error) {
    // libzip writes no archive when there are no entries, so an empty bundle gets fixed bytes
    // instead.
    if (entries.empty()) return std::string(kEmptyZip);
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    zip_t* archive = out ? zip_open_from_source(out, ZIP_TRUNCATE, &zerr) : nullptr;
    if (!archive) {
        error = std::string("cannot create a zip: ") + zip_error_strerror(&zerr);
        if (out) zip_source_free(out);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    // zip_close gives up the archive's hold on this source. The extra reference keeps the buffer
    // alive, so that the finished zip can be read back from it below.
    zip_source_keep(out);
    for (const auto& [name, bytes] : entries) {
        // The source only points at the map's bytes, and libzip reads them in zip_close, so
        // entries must stay unchanged until then.
        zip_source_t* src = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_int64_t index = src ? zip_file_add(archive, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source that was not added still belongs to this function; once added, it belongs
            // to the archive.
            if (src) zip_source_free(src);
            error = "cannot add " + name + ": " + zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(out);
            return std::nullopt;
        }
        auto i = static_cast<zip_uint64_t>(index);
        // Level, time and attributes are all set by hand: a value taken from the clock or the file
        // system would change the bytes, and with them the MD5 and the bundle's name.
        zip_set_file_compression(archive, i, ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(archive, i, kPackerFileTime, 0);
        zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16);
    }
    if (zip_close(archive) != 0) {
        error = std::string("cannot write the zip: ") + zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(out);
        return std::nullopt;
    }
    std::string bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(out, &st) == 0 && zip_source_open(out) == 0) {
        bytes.resize(static_cast<size_t>(st.size));
        zip_int64_t got = bytes.empty() ? 0 : zip_source_read(out, bytes.data(), bytes.size());
        zip_source_close(out);
        if (got != static_cast<zip_int64_t>(bytes.size())) bytes.clear();
    }
    zip_source_free(out);
    if (bytes.empty()) error = "cannot read the zip back";
    zip_error_fini(&zerr);
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

}  // namespace

BundlePacker::Result BundlePacker::Pack(const fs::path& assetsRoot, const std::vector<Bundle>& bundles,
                                        const fs::path& outDir, const fs::path& generatedRoot) {
    Result result;
    // Every refusal goes through here, so a failed Result carries an error and no bundles.
    auto refuse = [&](std::string why) {
        result.error = why;
        result.bundles.clear();
        Debug::LogError("BundlePacker: " + why);
        return result;
    };
    std::set<std::string> names;
    Catalogue catalogue;
    catalogue.id = std::string(Catalogue::kMainId);
    for (const Bundle& b : bundles) {
        if (b.name.empty() || b.name.find('/') != std::string::npos || b.name.find('\\') != std::string::npos)
            return refuse("the bundle name \"" + b.name + "\" is not a plain name");
        if (!names.insert(b.name).second) return refuse("the bundle \"" + b.name + "\" is named twice");

        std::map<std::string, std::string> entries;
        for (const std::string& folder : b.folders) {
            auto segments = AssetPath::Segments(folder);
            if (!segments) return refuse("the folder \"" + folder + "\" of " + b.name + " leaves the tree");
            if (LocationKind::IsExcludedFolder(segments->front()))
                return refuse("the folder \"" + folder + "\" of " + b.name + " is never packed");
            // The assets root comes first, so that the test on entries below can let its files win
            // over generated ones at the same path.
            for (const fs::path* root : {&assetsRoot, &generatedRoot}) {
                if (root->empty()) continue;
                fs::path dir = *root;
                for (const std::string& s : *segments) dir /= s;
                std::error_code ec;
                if (!fs::is_directory(dir, ec)) continue;
                for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
                    std::error_code typeEc;
                    if (!it->is_regular_file(typeEc)) continue;
                    // Relative to the root, not to the folder, so ui/a.png keeps its full path
                    // when the folder is ui. Naming both ui and ui/icons stores a file they share
                    // once.
                    std::string rel = it->path().lexically_relative(*root).generic_string();
                    if (root == &generatedRoot && (entries.contains(rel) || rel.ends_with(".stamp")))
                        continue;
                    std::string bytes;
                    if (!PackerReadFile(it->path(), bytes)) return refuse("cannot read " + rel);
                    entries[rel] = std::move(bytes);
                }
            }
        }
        std::string error;
        auto zip = PackerZip(entries, error);
        if (!zip) return refuse(b.name + ": " + error);

        Packed packed;
        packed.name = b.name;
        packed.md5 = Crypto::Md5Hex(*zip);
        // An MD5 is 32 hex digits and the first 16 go into the key. Changed content therefore
        // gives a new file name, and a bundle kept under the old name is not mistaken for it.
        packed.key = b.name + "_" + packed.md5.substr(0, 16) + ".bundle";
        packed.file = std::string(kBundleFolder) + "/" + packed.key;
        packed.length = static_cast<std::int64_t>(zip->size());
        packed.assets = entries.size();
        if (!PackerWriteFile(outDir / kBundleFolder / packed.key, *zip))
            return refuse("cannot write " + packed.file);
        catalogue.bundles.push_back({packed.key, packed.file, packed.length, packed.md5});
        for (const auto& entry : entries) {
            CatalogueLocation loc;
            loc.keys = LocationKind::KeysOfFile(entry.first);
            loc.internalId = entry.first;
            loc.kind = std::string(LocationKind::OfFile(entry.first));
            // The location depends on the bundle that holds it; Bundles loads that bundle first,
            // then looks internalId up inside it.
            loc.dependencies = {packed.key};
            catalogue.locations.push_back(std::move(loc));
        }
        result.bundles.push_back(std::move(packed));
    }

    std::set<std::string> keep;
    for (const Packed& p : result.bundles) keep.insert(p.key);
    std::error_code ec;
    for (fs::directory_iterator it(outDir / kBundleFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // When a bundle's content changes, its key does too, so the file under the former key is
        // no longer in keep and is deleted. Files with another ending are left alone.
        if (name.ends_with(".bundle") && !keep.count(name)) fs::remove(it->path(), ec);
    }

    std::string text = catalogue.ToText();
    // Taken over the exact text written below, because a client compares this hash with the MD5 of
    // the catalogue text it holds.
    result.catalogueHash = Crypto::Md5Hex(text);
    // The hash file comes last, and only if the catalogue was written, so a new hash is not
    // announced before its catalogue is in place.
    if (!PackerWriteFile(outDir / Catalogue::kFile, text) ||
        !PackerWriteFile(outDir / Catalogue::kHashFile, result.catalogueHash))
        return refuse("cannot write the catalogue in " + outDir.string());
    return result;
}

}  // namespace engine
