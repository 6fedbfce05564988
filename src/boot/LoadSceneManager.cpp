/*
 * Loads a scene, alone or after a list of assets, in a coroutine that reports to a loading screen.
 * Both entry points put a shared LoadTask in curloadTask and start a routine that opens the screen
 * if wanted, loads the assets, hands over to CustomLoadSceneAsync, then runs the callback and
 * clears curloadTask. That field marks a load in progress: LoadScene stops a running load and
 * takes its place, while LoadSceneWithAssets refuses and returns false.
 */
#include "boot/LoadSceneManager.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "boot/AssetsLoadConfig.h"
#include "boot/UI_LoadScene.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/assets/AnyAsset.h"
#include "engine/assets/Bundles.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Debug.h"
#include "engine/core/SceneManager.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

void LoadSceneManager::LoadScene(const std::string& sceneName, std::function<void()> onSceneLoadCB,
                                 bool isShowLoading) {
    // The stopped routine never reaches RunCallback, so the callback of the replaced load is
    // dropped.
    if (curloadTask) StopAllCoroutines();
    auto task = std::make_shared<LoadTask>();
    task->loadSceneName = sceneName;
    task->onLoadCB = std::move(onSceneLoadCB);
    task->isShowLoading = isShowLoading;
    curloadTask = task;
    curloadTask_ = StartCoroutine(AsyncLoad(task));
}

bool LoadSceneManager::LoadSceneWithAssets(const std::string& sceneName,
                                           const std::vector<std::string>& loadingAssets,
                                           const AssetsLoaderMgr::AssetType& type, AssetCallback onAssetLoad,
                                           std::function<void()> onSceneLoadCB, bool disposeOnFinish) {
    if (curloadTask) return false;
    auto task = std::make_shared<LoadTask>();
    task->loadSceneName = sceneName;
    task->onLoadCB = std::move(onSceneLoadCB);
    task->isLoadAssets = true;
    task->loadAssets = loadingAssets;
    // One unit per asset plus one for the scene. With 3 assets the total is 4, so a second asset
    // half loaded shows (1 + 0.5) / 4 = 37.5%.
    task->loadTaskCount = 1.0f + static_cast<float>(loadingAssets.size());
    task->disposeOnFinish = disposeOnFinish;
    curloadTask = task;
    curloadTask_ = StartCoroutine(AsyncLoadWithAssets(task, type, std::move(onAssetLoad)));
    return true;
}

// Ends the load without running its callback; clearing curloadTask lets LoadSceneWithAssets accept
// a new load.
void LoadSceneManager::CancelLoadScene() {
    if (!curloadTask) return;
    if (curloadTask_) StopCoroutine(curloadTask_);
    curloadTask_ = engine::Coroutine();
    curloadTask = nullptr;
}

// The screen arrives through a callback, so it is written into a shared holder that the calling
// routine reads once this one has finished.
engine::Routine LoadSceneManager::OpenLoadingScreen(std::shared_ptr<engine::Ref<UI_LoadScene>> into) {
    // Routines are built before they are yielded: GCC 12 destroys temporaries of a co_yield
    // expression (a converted argument) twice.
    engine::Routine open = UIMgr::Instance()->TryAsyncOpenUIEnumerator<UI_LoadScene>(
        "", true, [into](UI_LoadScene* ui) { *into = ui; });
    co_yield std::move(open);
}

engine::Routine LoadSceneManager::AsyncLoad(std::shared_ptr<LoadTask> task) {
    auto screen = std::make_shared<engine::Ref<UI_LoadScene>>();
    if (task->isShowLoading) {
        engine::Routine open = OpenLoadingScreen(screen);
        co_yield std::move(open);
    }
    engine::Debug::Log("Loading Scene => " + task->loadSceneName);
    // Without a loading screen the holder is still empty here, and ShowProgress then does nothing.
    engine::Routine scene = CustomLoadSceneAsync(task, *screen);
    co_yield std::move(scene);
    RunCallback(*task);
    if (UI_LoadScene* shown = screen->get()) UIMgr::Instance()->CloseUI(shown->Identity, true);
    curloadTask = nullptr;
}

engine::Routine LoadSceneManager::AsyncLoadWithAssets(std::shared_ptr<LoadTask> task,
                                                      AssetsLoaderMgr::AssetType type,
                                                      AssetCallback onAssetLoad) {
    auto screen = std::make_shared<engine::Ref<UI_LoadScene>>();
    {
        engine::Routine open = OpenLoadingScreen(screen);
        co_yield std::move(open);
    }
    const bool anyType = *type.info == typeid(engine::AnyAsset);
    for (size_t i = 0; i < task->loadAssets.size(); ++i) {
        const std::string path = task->loadAssets[i];
        // Sound paths take this branch only when the caller asked for clips or for any type; other
        // requests go through the general handle below.
        if (AssetsLoaderMgr::IsSoundPath(path) && (anyType || *type.info == typeid(engine::AudioClip))) {
            // A clip is resolved as every clip is: one the packed bundles lack (the build's
            // generated sounds) comes from the asset roots.
            auto arrived = std::make_shared<std::optional<std::shared_ptr<engine::AudioClip>>>();
            // The outer optional tells "not answered yet" from "answered with no clip", so a
            // failed load ends the wait too. The callback shares ownership of the holder, which
            // stays valid even if this routine is stopped.
            AssetsLoaderMgr::Instance()->LoadAudioClipAsync(
                AssetsLoaderMgr::GetLoadPath(path),
                [arrived](std::shared_ptr<engine::AudioClip> clip) { *arrived = std::move(clip); });
            while (!*arrived) co_yield engine::WaitForEndOfFrame();
            task->loadProgress = static_cast<float>(i + 1);
            std::shared_ptr<void> asset;
            // The callback receives an untyped pointer, so the clip is wrapped in an AnyAsset when
            // that is the requested type, and otherwise passed as the clip itself.
            if (**arrived && anyType)
                asset = std::make_shared<engine::AnyAsset>(
                    engine::AnyAsset{**arrived, &typeid(engine::AudioClip)});
            else
                asset = **arrived;
            if (onAssetLoad) onAssetLoad(path, asset);
            continue;
        }
        AssetOperationHandle h =
            AssetsLoaderMgr::Instance()->GetAssetAsyncHandleFromResources(path, type, false);
        float base = task->loadProgress;
        while (h.IsValid() && !h.IsDone()) {
            task->loadProgress = base + std::clamp(h.progress(), 0.0f, 1.0f);
            ShowProgress(*task, *screen);
            co_yield engine::WaitForEndOfFrame();
        }
        // Set to a whole count whatever the handle reported, so an asset that failed still fills
        // its unit and the next one starts from an exact base.
        task->loadProgress = static_cast<float>(i + 1);
        // The loads are not released: what they hold stays for the scene.
        std::shared_ptr<void> asset = h.AssetType() == *type.info ? h.AssetObject() : nullptr;
        // Called for every path, with null when the loaded type is not the requested one.
        if (onAssetLoad) onAssetLoad(path, asset);
    }
    engine::Routine scene = CustomLoadSceneAsync(task, *screen);
    co_yield std::move(scene);
    RunCallback(*task);
    // With disposeOnFinish false the screen stays open after the load, and closing it is left to
    // other code.
    if (curloadTask == task && task->disposeOnFinish)
        if (UI_LoadScene* shown = screen->get()) UIMgr::Instance()->CloseUI(shown->Identity, true);
    curloadTask = nullptr;
}

// Loads the scene, then activates it, each filling half of the last progress unit. An early return
// ends only this routine: the caller still runs the callback and its own cleanup.
engine::Routine LoadSceneManager::CustomLoadSceneAsync(std::shared_ptr<LoadTask> task,
                                                       engine::Ref<UI_LoadScene> screen) {
    const auto& scenes = AssetsLoadConfig::Instance()->scenePathDict;
    if (!scenes.count(task->loadSceneName)) {
        TipManager::ShowNotification(task->loadSceneName + LocalizationHelper::GetWord("error"), 2.5f);
        Fennick::LogMgr::LogError("CustomLoadSceneAsync error: ", task->loadSceneName);
        co_return;
    }
    AssetsLoaderMgr::Instance()->ReleaseAll();
    float start = task->loadProgress;
    // The table confirms the name; the load's address is the lower-cased name.
    AssetOperationHandle op = AssetsLoaderMgr::Instance()->LoadSceneAsync(task->loadSceneName, true, false);
    while (!op.IsDone()) {
        // With 3 assets, start is 3: a scene half loaded gives 3.25 of 4, and activation begins at
        // 3.5.
        task->loadProgress = start + 1 * op.progress() * 0.5f;
        ShowProgress(*task, screen);
        co_yield engine::WaitForEndOfFrame();
    }
    start += 0.5f;
    auto scene = op.handle.ResultAs<engine::SceneInstance>();
    if (!op.IsValid() || op.Status() != engine::AsyncOperationStatus::Succeeded || !scene) co_return;
    std::shared_ptr<engine::AsyncOperation> activation = scene->ActivateAsync();
    while (activation && !activation->isDone()) {
        task->loadProgress = start + 1 * activation->progress() * 0.5f;
        ShowProgress(*task, screen);
        co_yield engine::WaitForEndOfFrame();
    }
    if (activation) activation->allowSceneActivation(true);
}

// Takes the screen by reference object and checks it on each call, since there may be none.
void LoadSceneManager::ShowProgress(const LoadTask& task, const engine::Ref<UI_LoadScene>& screen) {
    if (UI_LoadScene* s = screen.get()) s->SetProgress(task.loadProgress / task.loadTaskCount);
}

void LoadSceneManager::RunCallback(const LoadTask& task) {
    if (!task.onLoadCB) return;
    // An exception is logged here so that the calling routine goes on to close the screen and
    // clear curloadTask; otherwise LoadSceneWithAssets would keep refusing.
    try {
        task.onLoadCB();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Async Load Scene Callback Error => \r\n") + e.what() + "\r\n");
    }
}
