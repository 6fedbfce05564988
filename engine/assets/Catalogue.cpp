/*
 * Converts a catalogue to and from JSON through its reflected fields, and derives a file's kind
 * and keys from its relative path. The path rules work on the text alone, with '/' as separator,
 * and hold no state.
 */
#include "engine/assets/Catalogue.h"

#include "engine/base/AssetPath.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"

namespace engine {
std::optional<Catalogue> Catalogue::Parse(std::string_view text, std::string_view source) {
    Catalogue catalogue;
    // A failed read may leave the local partly filled, so it is dropped whole and the caller gets
    // nullopt.
    if (JsonResult r = FromJson(text, catalogue, source); !r) {
        Debug::LogError("Bundles: " + std::string(source) + " is not a catalogue: " + r.error);
        return std::nullopt;
    }
    return catalogue;
}

std::string Catalogue::ToText() const {
    return ToJson(*this);
}

std::string_view LocationKind::OfFile(std::string_view relativePath) {
    size_t slash = relativePath.rfind('/');
    size_t dot = relativePath.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/readme" has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return kOther;
    std::string ext = AssetPath::Lower(relativePath.substr(dot));
    if (ext == ".json") {
        // Only the top folder counts: "Prefabs/Ui/Menu.json" is a template,
        // "Data/Prefabs/Menu.json" plain JSON.
        std::string top = AssetPath::Lower(relativePath.substr(0, relativePath.find('/')));
        // The mini-games keep their templates under "newPrefabs/", the battle its effects under
        // "Effect/".
        const bool templates = top == "prefabs" || top == "newprefabs" || top == "effect";
        return templates && relativePath.find('/') != std::string_view::npos ? kTemplate : kJson;
    }
    if (ext == ".txt" || ext == ".csv" || ext == ".bytes" || ext == ".conf") return kText;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".svg") return kImage;
    if (ext == ".ogg" || ext == ".wav" || ext == ".mp3") return kAudio;
    return kOther;
}

std::vector<std::string> LocationKind::KeysOfFile(std::string_view relativePath) {
    size_t slash = relativePath.rfind('/');
    size_t dot = relativePath.rfind('.');
    std::string_view stem = relativePath;
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
        stem = relativePath.substr(0, dot);
    // The lower-cased key comes first, as the first is the primary key. "Ui/A.png" and "Ui/A.json"
    // share it; only the second key tells them apart.
    return {std::string(Catalogue::kRootLow) + AssetPath::Lower(stem),
            std::string(Catalogue::kRoot) + std::string(relativePath)};
}

// Expects the bare folder name: "cdn/" with its slash would not match.
bool LocationKind::IsExcludedFolder(std::string_view topFolder) {
    std::string top = AssetPath::Lower(topFolder);
    return top == "cdn" || top == "settings";
}

}  // namespace engine
