// The asset loader: every asset the game needs (a screen template, a sprite, a table, a sound, a
// scene) by its relative path or its address, from the built-in resources or the bundles of the
// remote catalogue, synchronously or asynchronously, as the asset-load table says. Synchronous
// loads of bundle addresses never wait on the facility: they are answered from the preloaded
// cache (PreLoadAssetsMgr). Loads are typed; templates forward to erased forms.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boot/ABInfo.h"
#include "boot/AssetOperationHandle.h"
#include "core/Singleton.h"
#include "engine/assets/Bundles.h"
#include "engine/core/Routine.h"

namespace engine {
class AssetBundle;
class AudioClip;
class Sprite;
class Texture2D;
}  // namespace engine

// How UpdateBundle fetches; handed on, and no step depends on it.
enum class LoadingBundleMethod { Safe = 1, Fast = 2 };

class AssetsLoaderMgr : public Fennick::Singleton<AssetsLoaderMgr> {
public:
    static constexpr const char* kTypeName = "AssetsLoaderMgr";
    static constexpr std::string_view BundlePath = "Assets/Bundles/";
    static constexpr std::string_view BundlePathLow = "assets/bundles/";
    static constexpr float kClipWaitSeconds = 5;  ///< of game time, for clip data still loading

    using AssetType = engine::Resources::AssetType;
    using Erased = std::shared_ptr<void>;
    using ErasedCallback = std::function<void(Erased)>;
    using ListDone = std::function<void(const std::vector<std::string>& failed)>;
    using OnceDone = std::function<void(int, const std::string&)>;

    template <class T>
    static AssetType TypeOf() {
        return engine::Bundles::TypeOfAsset<T>();
    }

    // The path lower-cased; with a root wanted and not there already, "assets/bundles/" first.
    static std::string GetLoadPath(std::string_view path, bool isAddRoot = true);

    // ---- loads by relative path ("Prefabs/UI/UI_Main")

    // Built-in resources first where the table says so (every path before it is read), then the
    // preloaded cache. With isCheck, an address the catalogue does not hold warns and gives none.
    template <class T>
    std::shared_ptr<T> LoadAssetFromResources(std::string_view address, bool isCheck = false) {
        return std::static_pointer_cast<T>(LoadAssetFromResources(address, TypeOf<T>(), isCheck));
    }
    Erased LoadAssetFromResources(std::string_view address, const AssetType& type, bool isCheck);
    // A picture by relative path, or its labelled placeholder when the data holds none: the
    // catalogue is asked first, so a picture not drawn yet logs no load error.
    std::shared_ptr<engine::Sprite> LoadSpriteOrPlaceholder(std::string_view address);

    template <class T>
    void LoadAssetAsyncFromResources(std::string_view address,
                                     std::function<void(std::shared_ptr<T>)> onLoadDone,
                                     bool isCheck = false) {
        LoadAssetAsyncFromResources(address, TypeOf<T>(), Typed<T>(std::move(onLoadDone)), isCheck);
    }
    void LoadAssetAsyncFromResources(std::string_view address, const AssetType& type,
                                     ErasedCallback onLoadDone, bool isCheck);

    // No handle (an invalid one) with isCheck and an address the catalogue does not hold.
    template <class T>
    AssetOperationHandle GetAssetAsyncHandleFromResources(std::string_view address, bool isCheck = false) {
        return GetAssetAsyncHandleFromResources(address, TypeOf<T>(), isCheck);
    }
    AssetOperationHandle GetAssetAsyncHandleFromResources(std::string_view address, const AssetType& type,
                                                          bool isCheck);

    // ---- loads by address, passed to the facility as given

    // From the preloaded cache (or, in asset-tree mode, the file read at once); never waits.
    template <class T>
    std::shared_ptr<T> LoadAssetSync(std::string_view address) {
        return std::static_pointer_cast<T>(LoadAssetSync(address, TypeOf<T>()));
    }
    Erased LoadAssetSync(std::string_view address, const AssetType& type);

    // An empty address calls back at once with nothing.
    template <class T>
    void LoadAssetAsync(std::string_view address, std::function<void(std::shared_ptr<T>)> onLoadDone) {
        LoadAssetAsync(address, TypeOf<T>(), Typed<T>(std::move(onLoadDone)));
    }
    void LoadAssetAsync(std::string_view address, const AssetType& type, ErasedCallback onLoadDone);

    // Step-routine forms: start the load, resume once done, call back, end.
    template <class T>
    static engine::Routine GetAssetAsyncEnumerator(std::string address,
                                                   std::function<void(std::shared_ptr<T>)> onLoadDone) {
        AssetOperationHandle h = Instance()->GetAssetAsyncHandle<T>(address);
        co_yield h;
        if (onLoadDone) onLoadDone(h.GetAssetObject<T>());
    }
    // Every asset at the address (a label or a key with several locations).
    template <class T>
    static engine::Routine GetAssetArrAsyncEnumerator(
        std::string address, std::function<void(std::vector<std::shared_ptr<T>>)> onLoadDone) {
        AssetOperationHandle h = Instance()->GetAssetListOperationHandle<T>(address, nullptr);
        co_yield h;
        std::vector<std::shared_ptr<T>> list;
        if (auto all = h.handle.ResultAs<std::vector<Erased>>())
            for (const Erased& e : *all) list.push_back(std::static_pointer_cast<T>(e));
        if (onLoadDone) onLoadDone(std::move(list));
    }
    template <class T>
    static engine::Routine GetAssetAsyncHandleEnumerator(
        std::string address, std::function<void(AssetOperationHandle)> onLoadDone) {
        AssetOperationHandle h = Instance()->GetAssetAsyncHandle<T>(address);
        co_yield h;
        if (onLoadDone) onLoadDone(h);
    }

    template <class T>
    AssetOperationHandle GetAssetAsyncHandle(std::string_view address) {
        return GetAssetAsyncHandle(address, TypeOf<T>());
    }
    AssetOperationHandle GetAssetAsyncHandle(std::string_view address, const AssetType& type);
    template <class T>
    AssetOperationHandle GetAssetOperationHandle(std::shared_ptr<const engine::ResourceLocation> location) {
        return GetAssetOperationHandle(std::move(location), TypeOf<T>());
    }
    AssetOperationHandle GetAssetOperationHandle(std::shared_ptr<const engine::ResourceLocation> location,
                                                 const AssetType& type);

    // Batches, by a label (every location of that key), a list of addresses (the first location
    // of each) or a list of locations; onceCallback gets every asset as it arrives.
    template <class T>
    AssetOperationHandle GetAssetListOperationHandle(std::string_view label,
                                                     std::function<void(std::shared_ptr<T>)> onceCallback) {
        return GetAssetListOperationHandle(LocationsOf(label, TypeOf<T>()), TypeOf<T>(),
                                           Typed<T>(std::move(onceCallback)));
    }
    template <class T>
    AssetOperationHandle GetAssetListOperationHandle(const std::vector<std::string>& addresses,
                                                     std::function<void(std::shared_ptr<T>)> onceCallback) {
        return GetAssetListOperationHandle(LocationsOf(addresses, TypeOf<T>()), TypeOf<T>(),
                                           Typed<T>(std::move(onceCallback)));
    }
    template <class T>
    AssetOperationHandle GetAssetListOperationHandle(engine::LocationList locations,
                                                     std::function<void(std::shared_ptr<T>)> onceCallback) {
        return GetAssetListOperationHandle(std::move(locations), TypeOf<T>(),
                                           Typed<T>(std::move(onceCallback)));
    }
    AssetOperationHandle GetAssetListOperationHandle(engine::LocationList locations, const AssetType& type,
                                                     ErasedCallback onceCallback);
    // The same batches; onComplete gets the batch handle when it completes.
    template <class T, class Keys>
    void LoadAssetListAsync(const Keys& keys, std::function<void(AssetOperationHandle)> onComplete,
                            std::function<void(std::shared_ptr<T>)> onOnceComplete) {
        AssetOperationHandle h = GetAssetListOperationHandle<T>(keys, std::move(onOnceComplete));
        h.Completed([onComplete = std::move(onComplete)](AssetOperationHandle& done) {
            if (onComplete) onComplete(done);
        });
    }

    // Hands the addresses to the preloaded cache (PreLoadAssetsMgr::PreLoadAssetList).
    template <class T>
    void PreLoadAssetList(const std::vector<std::string>& addresses, ListDone onComplete,
                          OnceDone onOnceComplete, bool isQueue = false) {
        PreLoadAssetList(addresses, TypeOf<T>(), std::move(onComplete), std::move(onOnceComplete), isQueue);
    }
    void PreLoadAssetList(const std::vector<std::string>& addresses, const AssetType& type,
                          ListDone onComplete, OnceDone onOnceComplete, bool isQueue);

    // Whether a path (relative, or with the bundles' root) names a clip: clips live under "Sound/".
    static bool IsSoundPath(std::string_view path);
    // A step chain named after the address: the clip, then (when its data is still loading) a
    // wait of at most 5 s of game time; onLoadDone gets the clip, or nothing when it failed.
    void LoadAudioClipAsync(std::string_view address,
                            std::function<void(std::shared_ptr<engine::AudioClip>)> onLoadDone);
    // A texture downloaded from a URL; nothing (and "LoadTexture2D error : " + the URL) on failure.
    void LoadTexture2D(std::string url, std::function<void(std::shared_ptr<engine::Texture2D>)> cb);
    // The scene by its lower-cased path (no root), at priority 100.
    AssetOperationHandle LoadSceneAsync(std::string_view address, bool single, bool activateOnLoad);

    // Whether the main catalogue holds `key` for the type, and its locations; true with no list
    // when there is no main catalogue.
    template <class T>
    bool Locate(std::string_view key, engine::LocationList* locationList = nullptr) {
        return Locate(key, TypeOf<T>(), locationList);
    }
    bool Locate(std::string_view key, const AssetType& type, engine::LocationList* locationList = nullptr);
    // Adds each main-catalogue key the filter accepts to result (when given); stops after maxCount
    // accepted keys (below 1: no limit).
    void GetLocationList(const std::function<bool(const std::string&)>& filterFunc,
                         std::vector<std::string>* result, int maxCount);

    // Empties the preloaded cache, then unloads unreferenced assets ("resmgr ClearAll").
    void ClearAll();
    // Unloads unreferenced assets ("resmgr ReleaseAll").
    void ReleaseAll();
    void ReleasePreloadHandle(const AssetOperationHandle& handle);

    // ---- the bundle side

    using UpdateCallback = std::function<void(float, const std::string&)>;

    // The rows of the bundle list by Name, in the list's order; filled once per start-up.
    std::vector<std::pair<std::string, ABInfo>> remoteABInfoDict;
    // Adds a row; a Name listed before is replaced by the later row, with a warning.
    void AddABInfo(const ABInfo& info);

    // Starts the bundle facility on the CDN base AppCfg::CdnURL, kept in the profile; ends when
    // it is ready.
    static engine::Routine InitAssets();
    // The catalogue check and update: cb(-1, "") when no catalogue needed one, cb(1, "") once the
    // updated catalogues are in place (also when the update failed: the start goes on with the
    // catalogue it has), cb(0, reason) when the check itself failed.
    static engine::Routine UpdateBundle(LoadingBundleMethod loadingMethod, UpdateCallback cb);
    // cb(1, ""), then releases the update's handle.
    static engine::Routine DownLoadloadBundle(LoadingBundleMethod loadingMethod, UpdateCallback cb,
                                              engine::AsyncOperationHandle updateHandle);
    // One batch of every bundle location whose name is listed; onOnceComplete gets each bundle.
    void LoadAssetBundleListAsync(const std::vector<std::string>& assetBundleList,
                                  std::function<void(AssetOperationHandle&)> onComplete,
                                  std::function<void(std::shared_ptr<engine::AssetBundle>)> onOnceComplete);
    // Forgets the list and the bundle locations (recomputed at the next bundle load), then ClearAll.
    void Reset();

    // A bundle's name from its primary key: the text before the last "_".
    static std::string GetBundleName(std::string_view primaryKey);
    // The first bundle location of that name, loaded; onComplete gets its handle, or an invalid
    // one (and the warning "resourceLocation==null bundleName: ") when there is no such bundle.
    void LoadAssetBundleAsync(const std::string& bundleName,
                              std::function<void(AssetOperationHandle&)> onComplete);
    // Hands the names to the preloaded cache (isQueue always false); in asset-tree mode, which
    // holds no bundles, onComplete runs at once.
    void PreLoadAssetBundleList(const std::vector<std::string>& assetBundleList, ListDone onComplete,
                                OnceDone onOnceComplete, bool isQueue = false);
    // Every main-catalogue location of the type; true, with a new list that may be empty.
    bool LocateByType(const AssetType& type, engine::LocationList* locationList);

    static void ResetForTests() { Fennick::Singleton<AssetsLoaderMgr>::ResetForTests(); }

protected:
    // Starts the preloaded cache's task routine on the task runner.
    void OnGetInstance() override;

private:
    template <class T, class F>
    static ErasedCallback Typed(F cb) {
        if (!cb) return nullptr;
        return [cb = std::move(cb)](Erased e) { cb(std::static_pointer_cast<T>(std::move(e))); };
    }
    static engine::LocationList LocationsOf(std::string_view label, const AssetType& type);
    static engine::LocationList LocationsOf(const std::vector<std::string>& addresses, const AssetType& type);
    // The bundle locations of the main catalogue, computed at the first bundle load.
    const engine::LocationList& BundleLocations();

    engine::LocationList bundleLocations_;
    bool bundleLocationsBuilt_ = false;
};
