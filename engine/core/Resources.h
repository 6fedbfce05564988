// Assets under the runtime's assets root, loaded by path without extension and shared: text
// and bytes (TextAsset), JSON design assets (any reflected struct), and kinds that other
// engine libraries register (RegisterKind). Paths match without regard to ASCII case, stay
// inside the root and never reach its "cdn/" folder (what the server hosts).
//
// A design asset's .cpp instantiates its reader, at global scope, after including
// engine/base/JsonReflect.h:
//   ENGINE_REGISTER_ASSET(MyConfig);
// Forgetting it is a link error naming engine::ParseJsonAsset<MyConfig>.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Reflect.h"
#include "engine/core/TextAsset.h"

#define ENGINE_REGISTER_ASSET(T) \
    template std::shared_ptr<T> engine::ParseJsonAsset<T>(std::string_view, std::string_view)

namespace engine {

// The answer to Resources::LoadAsync: done on a later frame, at the start of that frame.
template <class T>
class ResourceRequest {
public:
    using Handler = std::function<void(ResourceRequest&)>;

    float progress() const { return done_ ? 1.0f : 0.0f; }
    bool isDone() const { return done_; }
    // Null until done, and when the asset could not be loaded.
    const std::shared_ptr<T>& asset() const { return asset_; }
    // Runs when the load completes; at once when it already has.
    void onCompleted(Handler handler) {
        if (done_)
            handler(*this);
        else
            handlers_.push_back(std::move(handler));
    }

private:
    friend class Resources;
    void Complete(std::shared_ptr<T> asset) {
        asset_ = std::move(asset);
        done_ = true;
        auto handlers = std::move(handlers_);
        handlers_.clear();
        for (auto& h : handlers) h(*this);
    }

    bool done_ = false;
    std::shared_ptr<T> asset_;
    std::vector<Handler> handlers_;
};

class Resources {
public:
    // Reads a file's bytes into an asset; `file` is its path under the root, for messages.
    using Loader = std::function<std::shared_ptr<void>(std::string bytes, const std::string& file)>;

    // How one type reads from a file: its extensions (in order of preference), its reader, and
    // the location kinds of the bundle catalogue it serves ("text", "json", "template",
    // "image", "audio").
    struct Kind {
        std::vector<std::string> extensions;
        Loader load;
        std::vector<std::string> serves;
    };

    // The type a load asks for, for loaders that hold the bytes themselves (the bundle facility):
    // `kind` is null for types Resources cannot read.
    struct AssetType {
        const std::type_info* info;
        const Kind* kind;
        std::type_index id() const { return std::type_index(*info); }
        std::string Name() const;
        bool Serves(std::string_view locationKind) const;
        // The asset read from a file's bytes; null (logged by the reader) when they are malformed
        // or the type has no reader.
        std::shared_ptr<void> Decode(std::string bytes, const std::string& file) const;
    };
    template <class T>
    static AssetType TypeOf() {
        return {&typeid(T), KindOf<T>()};
    }
    // The erased form of Load.
    static std::shared_ptr<void> Load(std::string_view path, const AssetType& type);
    // The type a location of `locationKind` reads as when any asset will do: the first type
    // registered to serve that kind, else TextAsset for "text" and "json"; none otherwise.
    static std::optional<AssetType> NaturalTypeOf(std::string_view locationKind);

    // The asset at `path` (no extension), shared with every other load of the same path and
    // type; null with a warning when there is none, null with an error when it is malformed.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(path, typeid(T), KindOf<T>()));
    }

    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        NextFrame([request, p = std::string(path)] { request->Complete(Load<T>(p)); });
        return request;
    }

    // Drops the cached assets that nobody else holds.
    static void UnloadUnusedAssets();
    // Drops every cached asset and directory listing.
    static void ClearCache();

    // Makes T loadable: the files `extensions` (".png", in order of preference) hold it, and in
    // bundles the locations of the kinds `serves`. For types without a field list; a reflected
    // struct always loads as a JSON design asset.
    template <class T>
    static void RegisterKind(
        std::vector<std::string> extensions,
        std::function<std::shared_ptr<T>(std::string bytes, const std::string& file)> load,
        std::vector<std::string> serves = {}) {
        RegisterErased(typeid(T), {std::move(extensions),
                                   [load = std::move(load)](std::string b, const std::string& f) {
                                       return std::shared_ptr<void>(load(std::move(b), f));
                                   },
                                   std::move(serves)});
    }

private:
    template <class T>
    static const Kind* KindOf() {
        if constexpr (std::is_same_v<T, TextAsset>) {
            return &TextKind();
        } else if constexpr (Reflected<T>) {
            static const Kind json{{".json"},
                                   [](std::string bytes, const std::string& file) {
                                       return std::shared_ptr<void>(ParseJsonAsset<T>(bytes, file));
                                   },
                                   {"json"}};
            return &json;
        } else {
            return FindKind(typeid(T));
        }
    }

    static std::shared_ptr<void> LoadErased(std::string_view path, const std::type_info& type,
                                            const Kind* kind);
    static const Kind& TextKind();
    static std::unordered_map<std::type_index, Kind>& Kinds();
    static std::vector<std::pair<std::string, const std::type_info*>>& Naturals();
    static const Kind* FindKind(const std::type_info& type);
    static void RegisterErased(const std::type_info& type, Kind kind);
    static void NextFrame(std::function<void()> fn);
};

}  // namespace engine
