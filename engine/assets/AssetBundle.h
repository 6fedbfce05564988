// A loaded bundle: a zip archive held in memory, read entry by entry. Reads are not cached:
// each LoadAsset decodes the entry again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

class AssetBundle {
public:
    static constexpr const char* kTypeName = "engine.AssetBundle";

    // Null with an error line when `bytes` is not a zip archive.
    static std::shared_ptr<AssetBundle> Open(std::string name, std::string bytes);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The bundle's key ("config_1a2b3c4d5e6f7a8b.bundle").
    const std::string& name() const { return name_; }
    // Entry names are paths with extension, matched without regard to ASCII case.
    bool Contains(std::string_view entry) const;
    std::vector<std::string> GetAllAssetNames() const;
    std::optional<std::string> ReadBytes(std::string_view entry) const;

    // The entry read as a T; null when it is missing or does not read as a T.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view entry) const {
        return std::static_pointer_cast<T>(LoadAsset(entry, Resources::TypeOf<T>()));
    }
    std::shared_ptr<void> LoadAsset(std::string_view entry, const Resources::AssetType& type) const;

private:
    AssetBundle() = default;

    std::string name_;
    std::string bytes_;
    void* archive_ = nullptr;                           ///< zip_t*, reading from bytes_
    std::unordered_map<std::string, long long> index_;  ///< lower-cased entry name -> zip index
    std::vector<std::string> names_;
};

}  // namespace engine
