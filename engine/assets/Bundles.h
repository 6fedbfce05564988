// The bundle facility: assets by address, from bundles of a remote catalogue.
//
// Until Initialize, the facility runs in asset-tree mode: every file of the assets root (but
// "cdn/" and "Settings/") is a location, loads read the file through Resources on the next
// frame, and bundle loads complete at once with nothing to hold. Initialize(remoteBase,
// cacheDir) switches to packed mode: the catalogue ("catalog_main.json" beside its hash
// "catalog_main.hash") is read from the cache and updated from the base (a folder or an
// http:// address), bundles are zip archives fetched from the base into cacheDir/bundles/,
// checked against the catalogue's length and MD5, kept and reused across runs. Scenes are the
// engine's registered builders, found by name without regard to case, in either mode.
//
// Keys, internal ids and bundle files come from the server: each is resolved only inside its
// root; a location or bundle holding one that is not is dropped with a log line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/ResourceLocation.h"
#include "engine/core/Resources.h"

namespace engine {

class AsyncOperation;
class AssetBundle;

// A loaded scene waiting for its activation (scene loads with activateOnLoad false).
struct SceneInstance {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    // Lets the scene activate; the operation is done once its builder ran.
    std::shared_ptr<AsyncOperation> ActivateAsync() const;
};

class Bundles {
public:
    using AssetType = Resources::AssetType;

    static bool IsPacked();
    // Result: nothing (Succeeded once the cached catalogue, if any, is read).
    static AsyncOperationHandle Initialize(std::string remoteBase, std::string cacheDir);
    // Result std::vector<std::string>: the ids of catalogues with a newer version; failed when
    // the base cannot be asked. Asset-tree mode has nothing to update.
    static AsyncOperationHandle CheckForCatalogUpdates();
    // Result std::vector<std::string>: the ids updated.
    static AsyncOperationHandle UpdateCatalogs(std::vector<std::string> ids);

    // True when a main catalogue answers lookups (the asset tree, or a packed catalogue read).
    static bool HasMainLocator();
    // The locations of `key` whose kind `type` serves.
    static LocationList Locate(std::string_view key, const AssetType& type);
    template <class T>
    static LocationList Locate(std::string_view key) {
        return Locate(key, TypeOfAsset<T>());
    }
    // Every location `type` serves, in catalogue order (bundles first).
    static LocationList LocateAll(const AssetType& type);
    // The main catalogue's keys, in catalogue order.
    static std::vector<std::string> Keys();

    // A load by address: the first location `type` serves. Result: the asset as that type.
    static AsyncOperationHandle LoadAssetAsync(std::string_view key, const AssetType& type);
    static AsyncOperationHandle LoadAssetAsync(std::shared_ptr<const ResourceLocation> location,
                                               const AssetType& type);
    // A batch: `each` gets every asset (null for a failed one) as it arrives. Result
    // std::vector<std::shared_ptr<void>> in list order; failed when any item failed.
    static AsyncOperationHandle LoadAssetsAsync(LocationList locations, const AssetType& type,
                                                std::function<void(std::shared_ptr<void>)> each);
    // Result SceneInstance. The key is a registered scene's name in any case.
    static AsyncOperationHandle LoadSceneAsync(std::string_view key, bool single, bool activateOnLoad,
                                               int priority = 100);

    // Asset-tree mode: the asset of the one location of `key` read at once; null with a log line
    // when there is none. Packed mode never reads synchronously here.
    static std::shared_ptr<void> LoadNow(std::string_view key, const AssetType& type);

    // The type of T as the facility speaks it (AssetBundle included).
    template <class T>
    static AssetType TypeOfAsset() {
        return Resources::TypeOf<T>();
    }
    static bool Serves(const AssetType& type, std::string_view kind);

    // Bundle files fetched from the base during this runtime.
    static int DownloadCount();
    // Forgets the bundles held by the facility (they are read again from the cache).
    static void UnloadBundles();
    // Advances reads from a folder base and completions due, polls the HTTP client, and waits at
    // most `maxWaitSeconds` of wall time for network activity. Runs each frame by itself.
    static void Pump(double maxWaitSeconds = 0);
};

}  // namespace engine
