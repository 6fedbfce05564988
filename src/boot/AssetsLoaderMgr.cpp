/*
 * Front door for loading assets, scenes, bundles and remote pictures. Paths are lowered and given
 * the bundle root by GetLoadPath, then go to engine::Bundles for asynchronous loads or to
 * PreLoadAssetsMgr for synchronous and preloaded ones. Asynchronous results come back through an
 * AssetOperationHandle or a callback, with null standing for failure. At start-up InitAssets has
 * to finish before UpdateBundle checks the catalogue. The list of bundle locations is cached on
 * first use and stays until Reset.
 */
#include "boot/AssetsLoaderMgr.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "boot/AssetsLoadConfig.h"
#include "boot/PreLoadAssetsMgr.h"
#include "core/LifeCallbackEX.h"
#include "core/LogMgr.h"
#include "core/TaskCoroutineManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/AssetPath.h"
#include "engine/base/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "net/HttpMgr.h"
#include "platform/AppCfg.h"

namespace {

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// would dangle after the first wait.
engine::Routine LoaderTextureDownload(std::string url,
                                      std::function<void(std::shared_ptr<engine::Texture2D>)> cb) {
    auto req = engine::WebRequest::Get(url);
    req->timeout(Fennick::HttpMgr::kTimeOut);
    req->SendWebRequest();
    // The raw pointer stays good during the wait, since req lives in the coroutine's frame and is
    // reset only afterwards.
    engine::WebRequest* pending = req.get();
    co_yield engine::WaitUntil([pending] { return pending->isDone(); });
    std::shared_ptr<engine::Texture2D> texture;
    if (req->result() == engine::WebRequest::Result::Success) {
        // The texture is named after the last part of the URL: "a/b/c.png" gives "c.png", and a
        // URL without a slash is used whole.
        size_t slash = url.rfind('/');
        texture = engine::Texture2D::FromEncoded(slash == std::string::npos ? url : url.substr(slash + 1),
                                                 req->text());
    }
    if (!texture) Fennick::LogMgr::LogError("LoadTexture2D error : " + url);
    // The request is let go before the callback runs, so its buffers are not held meanwhile. The
    // callback is called on failure too, with null.
    req.reset();
    if (cb) cb(texture);
}

}  // namespace

void AssetsLoaderMgr::OnGetInstance() {
    // Starts the preloader's work routine along with the manager, so that queued preloads have
    // something to drive them.
    Fennick::TaskCoroutineManager::CustomStartCoroutine(Fennick::PreLoadAssetsMgr::HandTask());
    // The dump callbacks read the state when a dump is taken, not now, so they show the bundles
    // held at that moment.
    engine::StateDump::Register("heldBundles", [] {
        nlohmann::ordered_json names = nlohmann::ordered_json::array();
        for (const auto& [name, bundle] : Fennick::PreLoadAssetsMgr::Instance()->bundleDict)
            names.push_back(name);
        return engine::DumpJson(names);
    });
    engine::StateDump::Register("bundleDownloads",
                                [] { return std::to_string(engine::Bundles::DownloadCount()); });
}

// Lowers the path and puts the bundle root in front unless it is already there. Applying it twice
// therefore changes nothing, which lets callers pass either a relative or a full path.
std::string AssetsLoaderMgr::GetLoadPath(std::string_view path, bool isAddRoot) {
    std::string low = engine::AssetPath::Lower(path);
    if (isAddRoot && !low.starts_with(BundlePathLow)) low.insert(0, BundlePathLow);
    return low;
}

// ---------------------------------------------------------------- by relative path

AssetsLoaderMgr::Erased AssetsLoaderMgr::LoadAssetFromResources(std::string_view address,
                                                                const AssetType& type, bool isCheck) {
    // Kept without the root for the built-in resources, which are looked up by relative path; the
    // root is added only for the bundle lookup.
    std::string low = GetLoadPath(address, false);
    if (AssetsLoadConfig::GetIsRes(low)) {
        // A miss here is not final: the search goes on in the bundles.
        if (Erased found = engine::Resources::Load(low, type)) return found;
    }
    std::string bundleAddress = GetLoadPath(low);
    // The check turns an unknown address into a warning and null before a load is tried. Before
    // the catalogue is there Locate answers true, so the load goes ahead.
    if (isCheck && !Locate(bundleAddress, type)) {
        Fennick::LogMgr::LogWaring("LoadAssetFromResources 没有该资源 path :" + bundleAddress);
        return nullptr;
    }
    return LoadAssetSync(bundleAddress, type);
}

std::shared_ptr<engine::Sprite> AssetsLoaderMgr::LoadSpriteOrPlaceholder(std::string_view address) {
    // An address the catalogue does not know goes straight to the fallback, without the
    // missing-asset warning. A known one that fails to load ends there too, with the address as
    // the caller gave it.
    if (Locate<engine::Sprite>(GetLoadPath(address)))
        if (auto sprite = LoadAssetFromResources<engine::Sprite>(address)) return sprite;
    return engine::Sprite::LoadOrPlaceholder(address);
}

// Unlike the synchronous form, this goes to the bundles only and does not try the built-in
// resources. An address refused by the check calls back with null before the method returns.
void AssetsLoaderMgr::LoadAssetAsyncFromResources(std::string_view address, const AssetType& type,
                                                  ErasedCallback onLoadDone, bool isCheck) {
    std::string bundleAddress = GetLoadPath(address);
    if (isCheck && !Locate(bundleAddress, type)) {
        Fennick::LogMgr::LogWaring("GetAssetAsyncHandleFromResources 没有该资源 path :" + bundleAddress);
        if (onLoadDone) onLoadDone(nullptr);
        return;
    }
    LoadAssetAsync(bundleAddress, type, std::move(onLoadDone));
}

AssetOperationHandle AssetsLoaderMgr::GetAssetAsyncHandleFromResources(std::string_view address,
                                                                       const AssetType& type, bool isCheck) {
    std::string bundleAddress = GetLoadPath(address);
    if (isCheck && !Locate(bundleAddress, type)) {
        Fennick::LogMgr::LogWaring("GetAssetAsyncHandleFromResources 没有该资源 path :" + bundleAddress);
        // An empty handle, on which no load was started; callers can tell by IsValid.
        return {};
    }
    return GetAssetAsyncHandle(bundleAddress, type);
}

// ---------------------------------------------------------------- by address

AssetsLoaderMgr::Erased AssetsLoaderMgr::LoadAssetSync(std::string_view address, const AssetType& type) {
    // Goes through the preloader, so an asset it already holds can be served from there.
    return Fennick::PreLoadAssetsMgr::Instance()->GetPreLoadAssets(std::string(address), type);
}

void AssetsLoaderMgr::LoadAssetAsync(std::string_view address, const AssetType& type,
                                     ErasedCallback onLoadDone) {
    // An empty address is answered with null at once and starts no operation.
    if (address.empty()) {
        if (onLoadDone) onLoadDone(nullptr);
        return;
    }
    AssetOperationHandle h = GetAssetAsyncHandle(address, type);
    h.Completed([onLoadDone = std::move(onLoadDone)](AssetOperationHandle& done) {
        // AssetObject is null after a failed load, so the callback runs once the operation ends,
        // whatever the outcome.
        if (onLoadDone) onLoadDone(done.AssetObject());
    });
}

AssetOperationHandle AssetsLoaderMgr::GetAssetAsyncHandle(std::string_view address, const AssetType& type) {
    return {engine::Bundles::LoadAssetAsync(address, type), std::string(address)};
}

AssetOperationHandle AssetsLoaderMgr::GetAssetOperationHandle(
    std::shared_ptr<const engine::ResourceLocation> location, const AssetType& type) {
    // The key is copied out before the location is moved into the load below. A null location
    // gives an empty address.
    std::string key = location ? location->primaryKey : std::string();
    return {engine::Bundles::LoadAssetAsync(std::move(location), type), key};
}

engine::LocationList AssetsLoaderMgr::LocationsOf(std::string_view label, const AssetType& type) {
    return engine::Bundles::Locate(label, type);
}

// Takes the first match for each address and logs and skips those without one. Three addresses
// with one unknown give two locations, so positions in the result need not line up with the input.
engine::LocationList AssetsLoaderMgr::LocationsOf(const std::vector<std::string>& addresses,
                                                  const AssetType& type) {
    engine::LocationList out;
    for (const std::string& address : addresses) {
        engine::LocationList found = engine::Bundles::Locate(address, type);
        if (found.empty())
            Fennick::LogMgr::LogWaring("LoadAssetListAsync 没有该资源 path :" + address);
        else
            out.push_back(found.front());
    }
    return out;
}

AssetOperationHandle AssetsLoaderMgr::GetAssetListOperationHandle(engine::LocationList locations,
                                                                  const AssetType& type,
                                                                  ErasedCallback onceCallback) {
    // A batch has no single address, so the handle's is left empty.
    return {engine::Bundles::LoadAssetsAsync(std::move(locations), type, std::move(onceCallback)), {}};
}

void AssetsLoaderMgr::PreLoadAssetList(const std::vector<std::string>& addresses, const AssetType& type,
                                       ListDone onComplete, OnceDone onOnceComplete, bool isQueue) {
    Fennick::PreLoadAssetsMgr::Instance()->PreLoadAssetList(addresses, type, std::move(onComplete),
                                                            std::move(onOnceComplete), isQueue);
}

bool AssetsLoaderMgr::IsSoundPath(std::string_view path) {
    // GetLoadPath runs first, so relative and full paths in any letter case are judged alike.
    return GetLoadPath(path).starts_with(std::string(BundlePathLow) + "sound/");
}

// Runs two steps in order: fetch the clip, then wait until its audio data is loaded. The callback
// gets the clip at the end, or null if the fetch failed.
void AssetsLoaderMgr::LoadAudioClipAsync(std::string_view address,
                                         std::function<void(std::shared_ptr<engine::AudioClip>)> onLoadDone) {
    auto chain = Fennick::LifeCallbackEX::Create(std::string(address));
    // A shared slot that the first step fills and the later ones read; capturing the clip itself
    // would copy the null it holds now.
    auto clip = std::make_shared<std::shared_ptr<engine::AudioClip>>();
    chain->addAction([this, clip, path = std::string(address)](Fennick::LifeCallbackEX::Done done) {
        // A clip no packed bundle holds (the CDN's bundles lack the build's generated sounds) is
        // read from the asset roots, as a picture is, on the next frame. The asset tree's index
        // holds both roots already.
        if (engine::Bundles::IsPacked() && !Locate<engine::AudioClip>(path)) {
            // The root and the extension are cut off: root + "sound/hit.wav" becomes "sound/hit".
            // A dot counts as an extension only after the last slash, so "v1.2/hit" stays whole.
            std::string tree = path.starts_with(BundlePathLow) ? path.substr(BundlePathLow.size()) : path;
            if (size_t dot = tree.rfind('.');
                dot != std::string::npos && (tree.rfind('/') == std::string::npos || dot > tree.rfind('/')))
                tree.resize(dot);
            engine::Resources::LoadAsync<engine::AudioClip>(tree)->onCompleted(
                [clip, done](engine::ResourceRequest<engine::AudioClip>& r) {
                    *clip = r.asset();
                    done();
                });
            // The step is still open here; done is called when the resource request completes.
            return;
        }
        LoadAssetAsync<engine::AudioClip>(path, [clip, done](std::shared_ptr<engine::AudioClip> c) {
            *clip = std::move(c);
            done();
        });
    });
    chain->addAction([clip](Fennick::LifeCallbackEX::Done done) {
        // A clip that failed to load has no data to wait for.
        auto state = *clip ? (*clip)->loadState() : engine::AudioDataLoadState::Failed;
        if (state == engine::AudioDataLoadState::Loaded || state == engine::AudioDataLoadState::Failed) {
            done();
            return;
        }
        // The wait ends when the state is no longer Loading or after kClipWaitSeconds, whichever
        // comes first. A clip that is too slow is handed over as it is, so the caller is not left
        // waiting.
        double begin = engine::Time::time();
        Fennick::TaskCoroutineManager::Instance()->WaitUntilTodo(
            [done](bool) { done(); },
            [clip, begin] {
                return (*clip)->loadState() != engine::AudioDataLoadState::Loading ||
                       engine::Time::time() - begin >= kClipWaitSeconds;
            });
    });
    // Set before the run starts, because a chain whose steps finish at once could complete inside
    // asynRun.
    chain->completed = [clip, onLoadDone = std::move(onLoadDone)] {
        if (onLoadDone) onLoadDone(*clip);
    };
    chain->asynRun(true);
}

void AssetsLoaderMgr::LoadTexture2D(std::string url,
                                    std::function<void(std::shared_ptr<engine::Texture2D>)> cb) {
    Fennick::TaskCoroutineManager::CustomStartCoroutine(LoaderTextureDownload(std::move(url), std::move(cb)));
}

AssetOperationHandle AssetsLoaderMgr::LoadSceneAsync(std::string_view address, bool single,
                                                     bool activateOnLoad) {
    // Lowered only, with no root added: scene addresses are full paths such as
    // "Assets/Scenes/Main.scene" in the scene table.
    std::string low = GetLoadPath(address, false);
    return {engine::Bundles::LoadSceneAsync(low, single, activateOnLoad, 100), low};
}

bool AssetsLoaderMgr::Locate(std::string_view key, const AssetType& type,
                             engine::LocationList* locationList) {
    // Without a main locator nothing can be looked up, so the answer is true and the load itself
    // decides. locationList is left untouched in that case.
    if (!engine::Bundles::HasMainLocator()) return true;
    engine::LocationList found = engine::Bundles::Locate(key, type);
    bool any = !found.empty();
    // Filled on a miss as well, so an old list does not survive an empty result.
    if (locationList) *locationList = std::move(found);
    return any;
}

void AssetsLoaderMgr::GetLocationList(const std::function<bool(const std::string&)>& filterFunc,
                                      std::vector<std::string>* result, int maxCount) {
    int accepted = 0;
    for (const std::string& key : engine::Bundles::Keys()) {
        if (filterFunc && !filterFunc(key)) continue;
        if (result) result->push_back(key);
        // A maxCount below 1 means no limit. With 2, the walk stops at the second accepted key;
        // rejected keys do not count, and accepted ones count even when result is null.
        if (maxCount >= 1 && ++accepted >= maxCount) return;
    }
}

void AssetsLoaderMgr::ClearAll() {
    // The preloader lets go of its assets first; as long as it held them, the unload that follows
    // would find them in use.
    Fennick::PreLoadAssetsMgr::Instance()->ClearAll();
    engine::Resources::UnloadUnusedAssets();
    Fennick::LogMgr::LogNormal("resmgr ClearAll");
}

// Frees only what nothing uses; unlike ClearAll, it leaves the preloaded assets held.
void AssetsLoaderMgr::ReleaseAll() {
    engine::Resources::UnloadUnusedAssets();
    Fennick::LogMgr::LogNormal("resmgr ReleaseAll");
}

void AssetsLoaderMgr::ReleasePreloadHandle(const AssetOperationHandle& handle) {
    Fennick::PreLoadAssetsMgr::Instance()->ReleasePreloadHandle(handle);
}

// ---------------------------------------------------------------- the bundle side

std::string AssetsLoaderMgr::GetBundleName(std::string_view primaryKey) {
    // Cuts at the last underscore, so names may contain others: "ui_main_ab12" gives "ui_main". A
    // key without an underscore is returned whole.
    size_t at = primaryKey.rfind('_');
    return std::string(at == std::string_view::npos ? primaryKey : primaryKey.substr(0, at));
}

// Built on first use and then kept, even when empty, so the first call should come after the
// catalogue is loaded. The returned reference shows an empty list after Reset until it is built
// again.
const engine::LocationList& AssetsLoaderMgr::BundleLocations() {
    if (!bundleLocationsBuilt_) {
        bundleLocations_ = engine::Bundles::LocateAll(TypeOf<engine::AssetBundle>());
        bundleLocationsBuilt_ = true;
    }
    return bundleLocations_;
}

void AssetsLoaderMgr::LoadAssetBundleAsync(const std::string& bundleName,
                                           std::function<void(AssetOperationHandle&)> onComplete) {
    std::shared_ptr<const engine::ResourceLocation> location;
    // The first location whose name matches is taken; the part after the last underscore plays no
    // role in the match.
    for (const auto& loc : BundleLocations())
        if (GetBundleName(loc->primaryKey) == bundleName) {
            location = loc;
            break;
        }
    if (!location) {
        Fennick::LogMgr::LogWaring("resourceLocation==null bundleName: " + bundleName);
        if (onComplete) {
            // An unknown bundle still calls back, with an empty handle, so a caller counting
            // completions does not hang.
            AssetOperationHandle none;
            onComplete(none);
        }
        return;
    }
    // Only logged; the bundle is loaded all the same.
    if (location->HasDependencies())
        Fennick::LogMgr::LogError("resourceLocation HasDependencies: ",
                                  static_cast<int>(location->dependencies.size()));
    AssetOperationHandle h = GetAssetOperationHandle<engine::AssetBundle>(location);
    h.Completed([onComplete = std::move(onComplete)](AssetOperationHandle& done) {
        if (onComplete) onComplete(done);
    });
}

void AssetsLoaderMgr::PreLoadAssetBundleList(const std::vector<std::string>& assetBundleList,
                                             ListDone onComplete, OnceDone onOnceComplete, bool) {
    // Without packed bundles there is nothing to preload, so the list is reported complete and
    // empty at once.
    if (!engine::Bundles::IsPacked()) {
        if (onComplete) onComplete({});
        return;
    }
    Fennick::PreLoadAssetsMgr::Instance()->PreLoadAssetBundleList(assetBundleList, std::move(onComplete),
                                                                  std::move(onOnceComplete), false);
}

// Returns true even when nothing of the type exists; whoever needs to know looks at the list.
bool AssetsLoaderMgr::LocateByType(const AssetType& type, engine::LocationList* locationList) {
    if (locationList) *locationList = engine::Bundles::LocateAll(type);
    return true;
}

void AssetsLoaderMgr::AddABInfo(const ABInfo& info) {
    // A repeated name overwrites its row in place, so each name occurs once and keeps the position
    // where it was first seen.
    for (auto& [name, row] : remoteABInfoDict)
        if (name == info.Name) {
            Fennick::LogMgr::LogWaring("ABCompareInfo: the bundle " + info.Name +
                                       " is listed twice; the later row is kept");
            row = info;
            return;
        }
    remoteABInfoDict.emplace_back(info.Name, info);
}

engine::Routine AssetsLoaderMgr::InitAssets() {
    engine::AsyncOperationHandle init =
        engine::Bundles::Initialize(Fennick::AppCfg::CdnURL, engine::Runtime::Current().ProfileDir());
    co_yield init;
}

// Checks for a newer catalogue and fetches it if there is one. The callback gets 0 with a reason
// when the check failed, -1 when nothing is new, and 1 after the catalogue update has ended.
engine::Routine AssetsLoaderMgr::UpdateBundle(LoadingBundleMethod loadingMethod, UpdateCallback cb) {
    engine::AsyncOperationHandle check = engine::Bundles::CheckForCatalogUpdates();
    co_yield check;
    Fennick::LogMgr::LogNormal("finish check for catalog");
    auto result = check.ResultAs<std::vector<std::string>>();
    if (!result) {
        Fennick::LogMgr::LogNormal("loadingList is 空");
        // The reason is read before the handle is released, since the operation may not be
        // reachable afterwards.
        std::string why = check.OperationException();
        check.Release();
        // The start-up shows its retry for a failed check.
        if (cb) cb(0, "loadingList is 空: " + why);
        co_return;
    }
    // Copied so that the list does not depend on the check's handle, which is released before the
    // ids are used.
    std::vector<std::string> ids = *result;
    if (ids.empty())
        Fennick::LogMgr::LogNormal("no update list");
    else
        Fennick::LogMgr::LogNormal("update list " + std::to_string(ids.size()) + "==" + ids.front());
    check.Release();
    if (ids.empty()) {
        Fennick::LogMgr::LogNormal("no bundle update");
        if (cb) cb(-1, "");
        co_return;
    }
    engine::AsyncOperationHandle update = engine::Bundles::UpdateCatalogs(ids);
    co_yield update;
    // Ownership of the update handle passes to this routine, which releases it. The callback is
    // moved along, so it must not be used here again.
    engine::Routine download = DownLoadloadBundle(loadingMethod, std::move(cb), update);
    co_yield std::move(download);
}

engine::Routine AssetsLoaderMgr::DownLoadloadBundle(LoadingBundleMethod, UpdateCallback cb,
                                                    engine::AsyncOperationHandle updateHandle) {
    // The callback runs before the release, so the update's handle is still held while it works.
    if (cb) cb(1, "");
    updateHandle.Release();
    co_return;
}

void AssetsLoaderMgr::LoadAssetBundleListAsync(
    const std::vector<std::string>& assetBundleList, std::function<void(AssetOperationHandle&)> onComplete,
    std::function<void(std::shared_ptr<engine::AssetBundle>)> onOnceComplete) {
    // Collects the wanted bundles in catalogue order, not in the order asked for. Names without a
    // match are left out without a warning, and the batch is started even if the list ends up
    // empty.
    engine::LocationList locations;
    for (const auto& loc : BundleLocations())
        if (std::find(assetBundleList.begin(), assetBundleList.end(), GetBundleName(loc->primaryKey)) !=
            assetBundleList.end())
            locations.push_back(loc);
    AssetOperationHandle h =
        GetAssetListOperationHandle<engine::AssetBundle>(locations, std::move(onOnceComplete));
    h.Completed([onComplete = std::move(onComplete)](AssetOperationHandle& done) {
        if (onComplete) onComplete(done);
    });
}

void AssetsLoaderMgr::Reset() {
    remoteABInfoDict.clear();
    bundleLocations_.clear();
    // Clearing the flag makes the next BundleLocations call read the catalogue again; with the
    // list emptied alone, it would go on returning nothing.
    bundleLocationsBuilt_ = false;
    ClearAll();
}
