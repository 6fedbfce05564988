// What has been loaded ahead of use, so that synchronous loads never wait on the bundle facility:
// a bundle half (bundles loaded whole, held by name) and an asset half (one entry per address,
// with its load state, waiting listeners and a time-out). Reached only through AssetsLoaderMgr.
//
// Every item of a preload list is counted once, loaded or failed, so a list's completion always
// comes; it names the items that failed.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boot/AssetOperationHandle.h"
#include "core/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"

namespace engine {
class AssetBundle;
class Transform;
}  // namespace engine

namespace Fennick {

enum class LoadingState { None = 0, Loading = 1, Loaded = 2 };

// Names of two asset kinds by the engine's type names; nothing reads them.
struct AssetsType {
    static constexpr const char* GameObject = "engine.GameObject";
    static constexpr const char* TextAsset = "engine.TextAsset";
};

// One cache entry: the load of one address and who waits for it.
class Asset {
public:
    using OnLoad = std::function<void(std::shared_ptr<void>)>;
    using OnFinish = std::function<void()>;

    explicit Asset(std::string res);
    virtual ~Asset() = default;

    LoadingState state = LoadingState::None;
    std::string res;          ///< the address; the entry's key
    std::int64_t creatTimeS;  ///< Unix seconds (device clock) at creation; never renewed
    int outTime = 5;          ///< seconds
    std::vector<OnFinish> onFinish;
    AssetOperationHandle handle;
    std::vector<OnLoad> onLoad;

    void SetOutTime(int seconds) { outTime = seconds; }
    // Whole seconds since creation above outTime (5 elapsed is not out, 6 is).
    bool GetIsOutTime() const;
    void Listen(OnLoad load, OnFinish finish);
    virtual void Loaded(const AssetOperationHandle& handler);
    // Finish listeners (then emptied), then each load listener once with the result.
    void Dispatch();
    // A failed load: the finish listeners hear of it and stay, so a later success calls them again.
    void DispatchFailure();
    virtual void ClearCallBack() { onFinish.clear(); }
    // False when the handle holds no valid operation; else waits for a running load, releases it.
    virtual bool Destroy();
};

// One request for one address.
struct AssetObjectTask {
    std::string name;
    Asset::OnLoad onLoad;
    Asset::OnFinish onFinish;
    bool result = false;
    bool autoToDict = true;
    engine::Resources::AssetType assetType{&typeid(void), nullptr};
};

class PreLoadAssetsMgr : public Fennick::Singleton<PreLoadAssetsMgr> {
public:
    static constexpr const char* kTypeName = "Fennick.PreLoadAssetsMgr";
    using AssetType = engine::Resources::AssetType;
    using ListDone = std::function<void(const std::vector<std::string>& failed)>;
    using OnceDone = std::function<void(int, const std::string&)>;

    std::deque<std::shared_ptr<AssetObjectTask>> loadTaskQueue;              ///< nothing queues
    std::map<std::string, engine::Ref<engine::Transform>> rootList;          ///< nothing fills it
    std::map<std::string, std::shared_ptr<Asset>> assetDict;                 ///< by address, exact
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> bundleDict;  ///< by bundle name

    // ---- the bundle half

    // Loads the bundles at once; onOnceComplete(finished before this one, name) per bundle;
    // onComplete after the last (not for an empty list). A bundle without a location or whose
    // load fails counts too, logged, and is named in onComplete.
    void PreLoadAssetBundleList(const std::vector<std::string>& assetBundleNameList, ListDone onComplete,
                                OnceDone onOnceComplete, bool isQueue);
    std::shared_ptr<engine::AssetBundle> GetBundle(const std::string& bundleName) const;
    void AddBundleToDict(const std::string& assetBundleName,
                         std::shared_ptr<engine::AssetBundle> assetBundle);
    void RemoveBundleToDict(const std::string& assetBundleName);

    // ---- synchronous loads

    std::shared_ptr<void> GetPreLoadAssets(const std::string& address, const AssetType& type);
    std::shared_ptr<void> LoadAssetObjSync(const std::string& address, const AssetType& type);
    std::shared_ptr<void> LoadFromBundle(const std::string& address, const AssetType& type);

    // ---- the asset half

    // onOnceComplete(finished including this one, address); an empty list completes at once.
    void PreLoadAssetList(const std::vector<std::string>& resPathList, const AssetType& type,
                          ListDone onComplete, OnceDone onOnceComplete, bool isQueue);
    std::shared_ptr<AssetObjectTask> GetAssetObjTask(const std::string& res, const AssetType& type,
                                                     Asset::OnLoad onLoad, Asset::OnFinish onFinish);
    void StartTaskList(const std::vector<std::shared_ptr<AssetObjectTask>>& gameObjTaskList);
    void StartTask(const std::shared_ptr<AssetObjectTask>& task);
    std::shared_ptr<Asset> GetAsset(const std::string& res) const;
    std::shared_ptr<Asset> GetAsset(const AssetOperationHandle& handle) const;
    bool RemoveAsset(const std::shared_ptr<Asset>& asset);
    void ReleasePreloadHandle(const AssetOperationHandle& handle);
    void ClearAll();
    void ReleaseAll() {}
    // The task runner's routine: ends on its first step.
    static engine::Routine HandTask();

private:
    void StartLoad(const std::shared_ptr<Asset>& entry, const std::shared_ptr<AssetObjectTask>& task);
};

}  // namespace Fennick
