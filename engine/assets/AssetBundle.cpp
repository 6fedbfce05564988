/*
 * Opens a zip archive from memory and serves its entries as raw bytes or decoded assets. Open
 * builds a table from lower-cased entry name to zip index, and Contains and ReadBytes look entries
 * up there. LoadAsset sits on top of ReadBytes and passes the bytes to the asked type's Decode.
 * The archive reads straight from bytes_, which has to stay unchanged for as long as the archive
 * is open.
 */
#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include "engine/assets/AnyAsset.h"
#include "engine/assets/Catalogue.h"
#include "engine/base/AssetPath.h"
#include "engine/base/Debug.h"

namespace engine {

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::string bytes) {
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->name_ = std::move(name);
    bundle->bytes_ = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    // The last 0 leaves the buffer with bytes_: libzip neither copies nor frees it, so bytes_ is
    // filled before this call.
    zip_source_t* source = zip_source_buffer_create(bundle->bytes_.data(), bundle->bytes_.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        Debug::LogError("Bundles: " + bundle->name_ +
                        " is not a bundle archive: " + zip_error_strerror(&error));
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it.
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    bundle->archive_ = archive;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (!entry) continue;
        bundle->names_.emplace_back(entry);
        // emplace keeps the first of two names that differ only in case: with A.png at 0 and a.png
        // at 1, both look-ups give 0, while names_ lists both.
        bundle->index_.emplace(AssetPath::Lower(entry), i);
    }
    return bundle;
}

AssetBundle::~AssetBundle() {
    // The destructor body runs before the members are destroyed, so the archive closes while
    // bytes_ still exists.
    if (archive_) zip_discard(static_cast<zip_t*>(archive_));
}

bool AssetBundle::Contains(std::string_view entry) const {
    return index_.count(AssetPath::Lower(entry)) > 0;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return names_;
}

std::optional<std::string> AssetBundle::ReadBytes(std::string_view entry) const {
    auto it = index_.find(AssetPath::Lower(entry));
    if (it == index_.end()) return std::nullopt;
    auto* archive = static_cast<zip_t*>(archive_);
    zip_uint64_t index = static_cast<zip_uint64_t>(it->second);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) {
        Debug::LogError("Bundles: cannot open " + std::string(entry) + " in " + name_);
        return std::nullopt;
    }
    std::string out(static_cast<size_t>(st.size), '\0');
    // An empty entry skips the read and comes back as an empty string, distinct from the nullopt
    // of a missing one.
    zip_int64_t got = out.empty() ? 0 : zip_fread(file, out.data(), out.size());
    zip_fclose(file);
    if (got != static_cast<zip_int64_t>(out.size())) {
        Debug::LogError("Bundles: cannot read " + std::string(entry) + " in " + name_);
        return std::nullopt;
    }
    return out;
}

std::shared_ptr<void> AssetBundle::LoadAsset(std::string_view entry, const Resources::AssetType& type) const {
    if (*type.info == typeid(AnyAsset)) {
        auto natural = Resources::NaturalTypeOf(LocationKind::OfFile(entry));
        std::shared_ptr<void> asset = natural ? LoadAsset(entry, *natural) : nullptr;
        if (!asset) return nullptr;
        return std::make_shared<AnyAsset>(AnyAsset{std::move(asset), natural->info});
    }
    auto bytes = ReadBytes(entry);
    if (!bytes) return nullptr;
    return type.Decode(std::move(*bytes), std::string(entry));
}

}  // namespace engine
