/*
 * Fills two caches asynchronously, bundles by name and assets by address, and serves synchronous
 * reads from them. A list preload makes a task per address still to load; StartTask starts a load,
 * joins a running one or answers from the cache, and the completion set up in StartLoad moves the
 * entry to Loaded or back to None and calls its listeners. Synchronous reads try the asset cache
 * first, then read files directly or go through held bundles, so a packed asset's bundles must be
 * preloaded before it is read.
 */
#include "boot/PreLoadAssetsMgr.h"

#include <algorithm>
#include <exception>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "core/PoolManager.h"
#include "core/TimeUtils.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Bundles.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/SdkMgr.h"

namespace Fennick {
namespace {

// The bundle system's built-in shader bundle plays no part in reading assets.
constexpr std::string_view kBuiltinShaderBundle = "unitybuiltinshaders";

bool PreLoadDevTest() {
    return SdkMgr::Instance()->RemoteCfg().devTest;
}

}  // namespace

// ---------------------------------------------------------------- Asset

Asset::Asset(std::string address) : res(std::move(address)), creatTimeS(TimeUtils::GetCurTimeSecond()) {}

bool Asset::GetIsOutTime() const {
    return TimeUtils::GetCurTimeSecond() - creatTimeS > outTime;
}

void Asset::Listen(OnLoad load, OnFinish finish) {
    // Empty callbacks are not stored, which lets the dispatch loops call each one unchecked.
    if (load) onLoad.push_back(std::move(load));
    if (finish) onFinish.push_back(std::move(finish));
}

void Asset::Loaded(const AssetOperationHandle& handler) {
    // Handle and state are set before the listeners run, because the list preload's listener reads
    // the state to tell success from failure.
    handle = handler;
    state = LoadingState::Loaded;
    Dispatch();
}

void Asset::Dispatch() {
    // The list is moved out before the calls, so a listener that registers another one changes the
    // member and not the vector being walked.
    auto finish = std::move(onFinish);
    onFinish.clear();
    for (auto& f : finish) f();
    auto loads = std::move(onLoad);
    onLoad.clear();
    for (auto& l : loads) l(handle.AssetObject());
}

void Asset::DispatchFailure() {
    // Walks a copy: the listeners stay registered, and one of them may start a new load that adds
    // to the member list.
    auto finish = onFinish;
    for (auto& f : finish) f();
}

bool Asset::Destroy() {
    if (!handle.IsValid()) return false;
    // Finish listeners are dropped before the wait, so a load that completes during it no longer
    // reaches them.
    ClearCallBack();
    if (state == LoadingState::Loading) handle.WaitForCompletion();
    handle.Release();
    return true;
}

// ---------------------------------------------------------------- the bundle half

void PreLoadAssetsMgr::PreLoadAssetBundleList(const std::vector<std::string>& names, ListDone onComplete,
                                              OnceDone onOnceComplete, bool /*isQueue*/) {
    if (names.empty()) return;
    struct Count {
        size_t total = 0;
        int finished = 0;
        std::vector<std::string> failed;
    };
    // Shared by the copies of finishOne held in the load callbacks, which can outlive this call.
    auto count = std::make_shared<Count>();
    // Set before the loop, since bundles already held finish inside it and must not be taken for
    // the last item.
    count->total = names.size();
    auto finishOne = [count, onComplete, onOnceComplete](const std::string& name, bool ok) {
        if (!ok) count->failed.push_back(name);
        // Called before the increment: three bundles report 0, 1 and 2, where PreLoadAssetList
        // reports 1, 2 and 3.
        if (onOnceComplete) onOnceComplete(count->finished, name);
        ++count->finished;
        if (static_cast<size_t>(count->finished) == count->total && onComplete) onComplete(count->failed);
    };
    for (const std::string& name : names) {
        if (GetBundle(name)) {
            finishOne(name, true);
            continue;
        }
        AssetsLoaderMgr::Instance()->LoadAssetBundleAsync(
            name, [this, name, finishOne](AssetOperationHandle& h) {
                auto bundle = h.IsValid() ? h.handle.ResultAs<engine::AssetBundle>() : nullptr;
                // An invalid handle and a load without a bundle both end as failed items; the line
                // below is logged for the valid handle, which can supply its exception.
                if (bundle) {
                    AddBundleToDict(name, bundle);
                } else if (h.IsValid()) {
                    LogMgr::LogError("PreLoadAssetBundleList bundle failed: ", name, " ",
                                     h.handle.OperationException());
                }
                finishOne(name, bundle != nullptr);
            });
    }
}

// Null covers both a name with no entry and an entry stored with a null bundle, so either one is
// loaded again by a preload.
std::shared_ptr<engine::AssetBundle> PreLoadAssetsMgr::GetBundle(const std::string& bundleName) const {
    auto it = bundleDict.find(bundleName);
    return it == bundleDict.end() ? nullptr : it->second;
}

void PreLoadAssetsMgr::AddBundleToDict(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle) {
    bool missing = bundle == nullptr;
    bundleDict[name] = std::move(bundle);
    LogMgr::LogNormal("BundleToDict Add ", name, static_cast<int>(bundleDict.size()), missing);
}

void PreLoadAssetsMgr::RemoveBundleToDict(const std::string& name) {
    bundleDict.erase(name);
    LogMgr::LogNormal("BundleToDict Remove ", name, static_cast<int>(bundleDict.size()));
}

// ---------------------------------------------------------------- synchronous loads

std::shared_ptr<void> PreLoadAssetsMgr::GetPreLoadAssets(const std::string& address, const AssetType& type) {
    // Turns a standard exception from the load into an error line and null, so callers have one
    // failure result to test.
    try {
        return LoadAssetObjSync(address, type);
    } catch (const std::exception& e) {
        LogMgr::LogError("GetPreLoadAssets 地址: ", address, "类型", type.Name(), "错误!", e.what());
        return nullptr;
    }
}

std::shared_ptr<void> PreLoadAssetsMgr::LoadAssetObjSync(const std::string& address, const AssetType& type) {
    // An entry for the address settles the answer whatever its state: if its handle has no object
    // yet, that is logged and null is returned, without trying the bundles.
    if (auto entry = GetAsset(address)) {
        if (!entry->handle.AssetObject())
            engine::Debug::LogError("LoadGameObjSync assetGameObject.handle.AssetObject==null:" + address);
        // The result is a void pointer that carries no type, so an asset held under another type
        // is refused here rather than handed to a caller that would cast it wrongly.
        if (entry->handle.AssetObject() && entry->handle.AssetType() != *type.info) {
            LogMgr::LogError("GetAssetObject 错误: ", address, " is no ", type.Name());
            return nullptr;
        }
        return entry->handle.AssetObject();
    }
    // The asset tree holds no bundles: its files are read at once.
    if (!engine::Bundles::IsPacked()) return engine::Bundles::LoadNow(address, type);
    return LoadFromBundle(address, type);
}

std::shared_ptr<void> PreLoadAssetsMgr::LoadFromBundle(const std::string& address, const AssetType& type) {
    engine::LocationList locations;
    AssetsLoaderMgr::Instance()->Locate(address, type, &locations);
    // Exactly one location is accepted: none means the address is unknown for this type, and
    // several leave no single asset to choose.
    if (locations.size() != 1) {
        LogMgr::LogError("LoadFromBundle locationList.Count!=1 address: ", address,
                         static_cast<int>(locations.size()));
        return nullptr;
    }
    const auto& location = locations.front();
    // The asset is read through its dependency bundles, so a location without dependencies offers
    // nothing to read from.
    if (!location->HasDependencies()) {
        LogMgr::LogError("LoadFromBundle resourceLocation not Dependencies: ", address,
                         static_cast<int>(locations.size()));
        return nullptr;
    }
    bool visitAll = PreLoadDevTest();
    std::shared_ptr<void> result;
    for (const auto& dep : location->dependencies) {
        if (!dep->IsBundle()) continue;
        std::string name = AssetsLoaderMgr::GetBundleName(dep->primaryKey);
        if (name.find(kBuiltinShaderBundle) != std::string::npos) continue;
        auto bundle = GetBundle(name);
        if (!bundle) {
            // A missing bundle is logged but does not end the search, as a later dependency may
            // hold the asset.
            LogMgr::LogError("LoadFromBundle Dependenciesbundle null : ", name, address);
            continue;
        }
        if (!result) result = bundle->LoadAsset(location->internalId, type);
        // The first bundle that yields the asset wins. With devTest on, the loop still visits the
        // rest so that missing bundles get logged: if A holds the asset and B is not loaded, the
        // result is A's either way, but B is reported only then.
        if (result && !visitAll) break;
    }
    if (!result) LogMgr::LogError("LoadFromBundle result==null address: ", address);
    return result;
}

// ---------------------------------------------------------------- the asset half

void PreLoadAssetsMgr::PreLoadAssetList(const std::vector<std::string>& resPathList, const AssetType& type,
                                        ListDone onComplete, OnceDone onOnceComplete, bool isQueue) {
    if (resPathList.empty()) {
        if (onComplete) onComplete({});
        return;
    }
    struct Count {
        int total = 0;
        int finished = 0;
        std::vector<std::string> failed;
    };
    auto count = std::make_shared<Count>();
    // Counts repeated addresses separately, so a list naming the same asset twice completes after
    // two reports.
    count->total = static_cast<int>(resPathList.size());
    auto finishOne = [count, onComplete, onOnceComplete](const std::string& address, bool ok) {
        if (!ok) count->failed.push_back(address);
        ++count->finished;
        engine::Debug::Log("total" + std::to_string(count->total) + "===loaded" +
                           std::to_string(count->finished));
        if (onOnceComplete) onOnceComplete(count->finished, address);
        if (count->finished == count->total && onComplete) onComplete(count->failed);
    };
    std::vector<std::shared_ptr<AssetObjectTask>> tasks;
    for (const std::string& address : resPathList) {
        auto entry = GetAsset(address);
        // Assets already loaded are reported during this loop, before any new load starts.
        if (entry && entry->state == LoadingState::Loaded) {
            finishOne(address, true);
            continue;
        }
        if (isQueue) {
            LogMgr::LogError("暂时没有实现!!");
            continue;
        }
        // A failed load reports to this listener too, and a later success again: count once.
        auto counted = std::make_shared<bool>(false);
        // The tasks are only built here. For a repeated address, the first task starts the load
        // and the second finds the entry and either joins it or is answered at once.
        tasks.push_back(GetAssetObjTask(address, type, nullptr, [this, address, counted, finishOne] {
            if (*counted) return;
            *counted = true;
            // A finish listener receives no result, so success is read from the entry: Loaded is
            // set before Dispatch, and None before DispatchFailure.
            auto now = GetAsset(address);
            finishOne(address, now && now->state == LoadingState::Loaded);
        }));
    }
    if (!tasks.empty()) StartTaskList(tasks);
}

std::shared_ptr<AssetObjectTask> PreLoadAssetsMgr::GetAssetObjTask(const std::string& res,
                                                                   const AssetType& type,
                                                                   Asset::OnLoad onLoad,
                                                                   Asset::OnFinish onFinish) {
    // The task comes from a pool, so the fields that StartTask and StartLoad read are assigned
    // here rather than left to their defaults.
    auto task = PoolManager<AssetObjectTask>::alloc();
    task->name = res;
    task->assetType = type;
    task->onLoad = std::move(onLoad);
    task->onFinish = std::move(onFinish);
    task->result = false;
    return task;
}

void PreLoadAssetsMgr::StartTaskList(const std::vector<std::shared_ptr<AssetObjectTask>>& gameObjTaskList) {
    for (const auto& task : gameObjTaskList) StartTask(task);
}

void PreLoadAssetsMgr::StartTask(const std::shared_ptr<AssetObjectTask>& task) {
    engine::Debug::Log("resourcemgr handTask start:" + task->name);
    auto entry = GetAsset(task->name);
    if (!entry) {
        entry = std::make_shared<Asset>(task->name);
        // Stored before the load starts: the dictionary keeps the entry alive for the weak pointer
        // in StartLoad, and a finish listener looks it up by address.
        assetDict[task->name] = entry;
        StartLoad(entry, task);
        return;
    }
    switch (entry->state) {
        // An entry returns to None after a failed load. Trying again reuses it, along with the
        // finish listeners that stayed from the failed attempt.
        case LoadingState::None:
            StartLoad(entry, task);
            return;
        case LoadingState::Loading:
            // Joins the load in progress instead of requesting the address a second time.
            entry->Listen(task->onLoad, task->onFinish);
            if (entry->GetIsOutTime()) {
                entry->state = LoadingState::Loaded;
                engine::Debug::LogError("handTask res fail OutTime" + task->name);
            }
            return;
        case LoadingState::Loaded:
            // Same order as Dispatch, finish before load, but called directly, before StartTask
            // returns.
            if (task->onFinish) task->onFinish();
            if (task->onLoad) task->onLoad(nullptr);
            task->result = true;
            return;
    }
}

void PreLoadAssetsMgr::StartLoad(const std::shared_ptr<Asset>& entry,
                                 const std::shared_ptr<AssetObjectTask>& task) {
    // State and listeners are in place before the request, so a completion that runs at once finds
    // them and its final state is not overwritten by Loading.
    entry->state = LoadingState::Loading;
    entry->Listen(task->onLoad, task->onFinish);
    entry->handle = AssetsLoaderMgr::Instance()->GetAssetAsyncHandle(task->name, task->assetType);
    // The callback does not keep the entry alive: if it is removed while loading, the late
    // completion finds nothing and returns.
    std::weak_ptr<Asset> weak = entry;
    entry->handle.Completed([weak, task](AssetOperationHandle& h) {
        auto e = weak.lock();
        if (!e) return;
        if (!h.IsValid()) {
            engine::Debug::LogError("resourcemgr handTask 333" + task->name);
            return;
        }
        if (h.Status() == engine::AsyncOperationStatus::Succeeded) {
            task->result = true;
            e->Loaded(h);
            return;
        }
        // The failed operation is released and the state reset before the listeners are told, so
        // they read a failure and a later StartTask can load the address again.
        h.Release();
        e->state = LoadingState::None;
        engine::Debug::LogError("resourcemgr handTask 222 " + task->name);
        task->result = false;
        e->DispatchFailure();
    });
}

std::shared_ptr<Asset> PreLoadAssetsMgr::GetAsset(const std::string& res) const {
    auto it = assetDict.find(res);
    return it == assetDict.end() ? nullptr : it->second;
}

// Walks all entries, as the dictionary is ordered by address and not by handle. An unknown handle
// gives null, which RemoveAsset accepts.
std::shared_ptr<Asset> PreLoadAssetsMgr::GetAsset(const AssetOperationHandle& handle) const {
    for (const auto& [res, entry] : assetDict)
        if (entry->handle == handle) return entry;
    return nullptr;
}

bool PreLoadAssetsMgr::RemoveAsset(const std::shared_ptr<Asset>& asset) {
    // The entry leaves the dictionary only after its handle was released; one whose handle is not
    // valid stays, and the result is false.
    if (!asset || !asset->Destroy()) return false;
    assetDict.erase(asset->res);
    return true;
}

void PreLoadAssetsMgr::ReleasePreloadHandle(const AssetOperationHandle& handle) {
    RemoveAsset(GetAsset(handle));
}

void PreLoadAssetsMgr::ClearAll() {
    // Entries without a valid handle stay here too. erase returns the next position, because the
    // erased iterator can no longer be advanced.
    for (auto it = assetDict.begin(); it != assetDict.end();) {
        if (it->second->Destroy())
            it = assetDict.erase(it);
        else
            ++it;
    }
    // Names are copied first, since RemoveBundleToDict erases from the map that would otherwise be
    // under iteration.
    std::vector<std::string> names;
    for (const auto& [name, bundle] : bundleDict) names.push_back(name);
    for (const std::string& name : names) RemoveBundleToDict(name);
    loadTaskQueue.clear();
    // A root whose object has already gone gives null and is skipped; the map is emptied
    // afterwards either way.
    for (auto& [name, root] : rootList)
        if (engine::Transform* t = root.get()) engine::Object::Destroy(t->gameObject());
    rootList.clear();
}

engine::Routine PreLoadAssetsMgr::HandTask() {
    // Makes this a coroutine, so callers get a routine that does no work.
    co_return;
}

}  // namespace Fennick
