// A bundle catalogue: the bundles a remote base holds and the assets inside them, as the packer
// writes it and the facility reads it ("catalog_main.json"), plus the rules that turn a file of
// an asset tree into a location (its keys and kind).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Reflect.h"

namespace engine {

struct CatalogueBundle {
    std::string key;   ///< name + "_" + content hash + ".bundle"
    std::string file;  ///< path below the remote base ("bundles/" + key)
    std::int64_t length = 0;
    std::string md5;  ///< lower-case hex digest of the file
    ENGINE_FIELDS(key, file, length, md5)
};

struct CatalogueLocation {
    std::vector<std::string> keys;          ///< the addresses it answers; the first is its primary key
    std::string internalId;                 ///< its path inside the bundle, with extension
    std::string kind;                       ///< LocationKind
    std::vector<std::string> dependencies;  ///< keys of the bundles that hold it
    ENGINE_FIELDS(keys, internalId, kind, dependencies)
};

struct Catalogue {
    std::string id;
    std::vector<CatalogueBundle> bundles;
    std::vector<CatalogueLocation> locations;
    ENGINE_FIELDS(id, bundles, locations)

    static constexpr std::string_view kMainId = "main";
    static constexpr std::string_view kFile = "catalog_main.json";
    static constexpr std::string_view kHashFile = "catalog_main.hash";
    // The folder of the asset tree the catalogue keys are rooted at, and its lower-cased form.
    static constexpr std::string_view kRoot = "Assets/Bundles/";
    static constexpr std::string_view kRootLow = "assets/bundles/";

    // Null with an error line when the text is not a catalogue.
    static std::optional<Catalogue> Parse(std::string_view text, std::string_view source);
    std::string ToText() const;
};

// What a location holds; a type serves the kinds its reader lists (Resources::Kind::serves).
struct LocationKind {
    static constexpr std::string_view kText = "text";
    static constexpr std::string_view kJson = "json";
    static constexpr std::string_view kTemplate = "template";
    static constexpr std::string_view kImage = "image";
    static constexpr std::string_view kAudio = "audio";
    static constexpr std::string_view kBundle = "bundle";
    static constexpr std::string_view kOther = "other";

    // The kind of a file by its path under the tree: JSON under "Prefabs/" is a template.
    static std::string_view OfFile(std::string_view relativePath);
    // The two addresses of the file `relativePath` (with extension): "assets/bundles/" + its
    // lower-cased path without extension, and "Assets/Bundles/" + the path as written.
    static std::vector<std::string> KeysOfFile(std::string_view relativePath);
    // True for the top folders never packed nor located: "cdn" (what the server hosts) and
    // "Settings" (secrets), in any case.
    static bool IsExcludedFolder(std::string_view topFolder);
};

}  // namespace engine
