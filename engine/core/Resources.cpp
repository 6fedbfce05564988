/*
 * Turns a path without extension and a type into a shared asset, trying the cheapest way first:
 * the exact spelling seen before, then the lower-cased path in the cache, then a walk of directory
 * listings and a file read. The cache and listings are a module of the current runtime, while the
 * table of loaders is static and shared by the process. The spelling table holds iterators into
 * the cache, so it is emptied before cache entries are erased. A type other than TextAsset or a
 * reflected struct must be registered before it is loaded.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "engine/base/AssetPath.h"
#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Entry {
    std::string name;
    bool isDir;
};

// One directory's entries by lower-cased name, in name order within a key.
using Listing = std::multimap<std::string, Entry>;

// Hashes a path given as text or as a view alike, so a lookup builds no string.
struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct ResourcesState {
    using Cache = std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>>;
    // Holds one reference to each asset, so a use count of 1 means that nobody else has it.
    Cache cache;
    // Cached assets by the path exactly as a caller spelled it, so a repeated load skips splitting,
    // checking and lower-casing the path. Emptied whenever the cache lets an entry go.
    std::unordered_map<std::type_index,
                       std::unordered_map<std::string, Cache::const_iterator, PathHash, std::equal_to<>>>
        spelled;
    /// by root and directory under it ("" for the root)
    std::map<std::pair<std::string, std::string>, Listing> listings;

    // Reads a directory once and keeps the result, empty when it cannot be opened, until
    // ClearCache; files added later stay unseen till then. Insertions into a map move no nodes, so
    // the returned reference and its entries last as long.
    const Listing& List(const std::string& root, const std::string& dir) {
        auto it = listings.find({root, dir});
        if (it != listings.end()) return it->second;
        std::vector<Entry> entries;
        std::error_code ec;
        fs::path path = fs::path(root) / dir;
        for (fs::directory_iterator i(path, ec), end; !ec && i != end; i.increment(ec)) {
            // A separate error code: an entry whose type cannot be read counts as a file and does
            // not end the loop.
            std::error_code typeEc;
            entries.push_back({i->path().filename().string(), i->is_directory(typeEc)});
        }
        // Directory order is unspecified. The multimap keeps equal keys in insertion order, so
        // sorting first fixes which of several names differing only in case is found.
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.name < b.name; });
        Listing listing;
        for (Entry& e : entries) listing.emplace(AssetPath::Lower(e.name), std::move(e));
        return listings.emplace(std::pair{root, dir}, std::move(listing)).first->second;
    }

    // The entry matching `name` without regard to case; an exact match wins over the others.
    const Entry* Find(const std::string& root, const std::string& dir, const std::string& name,
                      bool wantDir) {
        const Listing& listing = List(root, dir);
        const Entry* found = nullptr;
        auto [from, to] = listing.equal_range(AssetPath::Lower(name));
        for (auto it = from; it != to; ++it) {
            if (it->second.isDir != wantDir) continue;
            if (it->second.name == name) return &it->second;
            // With Icon.png and icon.png on disk, ICON.png matches neither exactly and gets
            // Icon.png, since capitals sort first.
            if (!found) found = &it->second;
        }
        return found;
    }
};

ResourcesState& CurrentResourcesState() {
    return Runtime::Current().Module<ResourcesState>();
}

std::string Join(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : sep) + p;
    return out;
}

// Leaves `out` alone on failure. An empty file is a success with no bytes: the state checked is
// that of `in`, not the failure `buf` records when nothing is copied.
bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(buf).str();
    return true;
}

}  // namespace

std::shared_ptr<void> Resources::LoadErased(std::string_view path, const std::type_info& type,
                                            const Kind* kind) {
    if (!kind) {
        Debug::LogError("Resources: no loader for " + TypeNameOf(type) + " (loading \"" + std::string(path) +
                        "\")");
        return nullptr;
    }
    ResourcesState& state = CurrentResourcesState();
    auto& spelled = state.spelled[std::type_index(type)];
    auto missing = [&] {
        Debug::LogWarning("Resources: no " + TypeNameOf(type) + " at \"" + std::string(path) + "\"");
        return nullptr;
    };
    // The cache's end marks a path known to be missing: the listings it was looked up in are kept.
    if (auto it = spelled.find(path); it != spelled.end())
        return it->second == state.cache.end() ? missing() : it->second->second;
    // Only paths that pass the checks below enter the spelling table, so a hit above needs no
    // check of its own.
    auto segments = AssetPath::Segments(path);
    if (!segments) return nullptr;
    if (AssetPath::Lower(segments->front()) == "cdn") {
        Debug::LogError("Resources: refused \"" + std::string(path) +
                        "\": cdn/ is served to the game, not loaded");
        return nullptr;
    }

    // The type is part of the key because the value is type-erased: one path loaded as two types
    // gives two entries, each fitting the header's cast back to T.
    std::pair<std::string, std::type_index> key{AssetPath::Lower(Join(*segments, "/")),
                                                std::type_index(type)};
    if (auto it = state.cache.find(key); it != state.cache.end()) {
        spelled.emplace(std::string(path), it);
        return it->second;
    }

    auto missingHere = [&] {
        spelled.emplace(std::string(path), state.cache.end());
        return missing();
    };
    // The assets root first, then the pictures the build generates.
    const Runtime& runtime = Runtime::Current();
    std::string root;
    std::string dir;
    std::vector<std::string> files;
    for (const std::string* r : {&runtime.AssetsRoot(), &runtime.GeneratedRoot()}) {
        if (r->empty()) continue;
        root = *r;
        dir.clear();
        bool found = true;
        // Walks the segments before the last, which names the file. `dir` collects the spelling on
        // disk: "config/levels" may give "Config".
        for (size_t i = 0; found && i + 1 < segments->size(); ++i) {
            const Entry* e = state.Find(root, dir, (*segments)[i], true);
            if (e)
                dir += (dir.empty() ? "" : "/") + e->name;
            else
                found = false;
        }
        if (!found) continue;
        for (const std::string& ext : kind->extensions)
            if (const Entry* e = state.Find(root, dir, segments->back() + ext, false))
                files.push_back(e->name);
        // The second root is searched only when the first has no match, so `files` never mixes the
        // two.
        if (!files.empty()) break;
    }
    if (files.empty()) return missingHere();
    if (files.size() > 1) {
        Debug::LogError("Resources: \"" + std::string(path) + "\" matches " + Join(files, " and ") +
                        " in \"" + dir + "\"; loading " + files.front());
    }

    std::string file = dir.empty() ? files.front() : dir + "/" + files.front();
    std::string bytes;
    // A failed read, like a null asset from the loader, is not remembered: the next load tries
    // again.
    if (!ReadFile(fs::path(root) / file, bytes)) {
        Debug::LogError("Resources: cannot read \"" + file + "\"");
        return nullptr;
    }
    std::shared_ptr<void> asset = kind->load(std::move(bytes), file);
    // The loader may have loaded others (or let the cache go), so the spellings are found again.
    if (asset)
        state.spelled[std::type_index(type)].emplace(std::string(path),
                                                     state.cache.emplace(std::move(key), asset).first);
    return asset;
}

// The marks of missing paths go too, but the listings stay, so such a path is looked up again in
// the same listings.
void Resources::UnloadUnusedAssets() {
    ResourcesState& state = CurrentResourcesState();
    state.spelled.clear();
    std::erase_if(state.cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::ClearCache() {
    ResourcesState& state = CurrentResourcesState();
    state.spelled.clear();
    state.cache.clear();
    state.listings.clear();
}

const Resources::Kind& Resources::TextKind() {
    // With notes.json and notes.txt side by side, the JSON file loads and the clash is logged.
    static const Kind kind{{".json", ".txt", ".csv", ".bytes"},
                           [](std::string bytes, const std::string& file) {
                               return std::shared_ptr<void>(std::make_shared<TextAsset>(
                                   fs::path(file).stem().string(), std::move(bytes)));
                           },
                           {"text", "json", "template"}};
    return kind;
}

std::string Resources::AssetType::Name() const {
    return TypeNameOf(*info);
}

bool Resources::AssetType::Serves(std::string_view locationKind) const {
    if (!kind) return false;
    return std::find(kind->serves.begin(), kind->serves.end(), locationKind) != kind->serves.end();
}

// Nothing is cached here: each call runs the loader on the bytes given.
std::shared_ptr<void> Resources::AssetType::Decode(std::string bytes, const std::string& file) const {
    if (!kind) {
        Debug::LogError("Resources: no loader for " + Name() + " (reading \"" + file + "\")");
        return nullptr;
    }
    return kind->load(std::move(bytes), file);
}

std::shared_ptr<void> Resources::Load(std::string_view path, const AssetType& type) {
    return LoadErased(path, *type.info, type.kind);
}

// Built on the first call, so registrations made during static initialization find it whatever
// their order.
std::unordered_map<std::type_index, Resources::Kind>& Resources::Kinds() {
    static std::unordered_map<std::type_index, Kind> kinds;
    return kinds;
}

// The pointer stays valid when other types are registered, as an unordered_map never moves its
// elements; registering the same type again changes the Kind it points to.
const Resources::Kind* Resources::FindKind(const std::type_info& type) {
    auto it = Kinds().find(type);
    return it == Kinds().end() ? nullptr : &it->second;
}

std::vector<std::pair<std::string, const std::type_info*>>& Resources::Naturals() {
    static std::vector<std::pair<std::string, const std::type_info*>> naturals;
    return naturals;
}

std::optional<Resources::AssetType> Resources::NaturalTypeOf(std::string_view locationKind) {
    for (const auto& [kind, info] : Naturals())
        if (kind == locationKind) return AssetType{info, FindKind(*info)};
    if (locationKind == "text" || locationKind == "json") return AssetType{&typeid(TextAsset), &TextKind()};
    return std::nullopt;
}

// The first type to serve a location kind stays its natural type, while a type's loader is
// replaced by its latest registration. The loop reads `kind.serves`, so it must run before `kind`
// is moved from.
void Resources::RegisterErased(const std::type_info& type, Kind kind) {
    for (const std::string& served : kind.serves) {
        auto& naturals = Naturals();
        bool known =
            std::any_of(naturals.begin(), naturals.end(), [&](const auto& n) { return n.first == served; });
        if (!known) naturals.emplace_back(served, &type);
    }
    Kinds()[type] = std::move(kind);
}

// Keeps Runtime out of the header, whose LoadAsync template needs only this call.
void Resources::NextFrame(std::function<void()> fn) {
    Runtime::Current().Post(std::move(fn));
}

}  // namespace engine
