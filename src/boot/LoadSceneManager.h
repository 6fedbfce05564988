// Replaces the scene, one load at a time, optionally behind the loading screen UI_LoadScene, after
// loading a list of assets one by one. Progress counts units: one per asset and one for the
// scene, whose unit is half loading and half activation. LoadScene takes the place of a running
// load; LoadSceneWithAssets refuses while one runs. Routines resume at the end of frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/AssetsLoaderMgr.h"
#include "core/MonoSingleton.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class UI_LoadScene;

class LoadSceneManager : public MonoSingleton<LoadSceneManager> {
public:
    static constexpr const char* kTypeName = "LoadSceneManager";

    using AssetCallback = std::function<void(const std::string&, std::shared_ptr<void>)>;

    struct LoadTask {
        std::string loadSceneName;
        float loadProgress = 0;  ///< units done, 0..loadTaskCount
        std::function<void()> onLoadCB;
        bool isLoadAssets = false;
        bool isShowLoading = true;
        std::vector<std::string> loadAssets;
        float loadTaskCount = 1;
        bool disposeOnFinish = false;
    };

    std::shared_ptr<LoadTask> curloadTask;  ///< the running load; null when idle

    // Stops a running load (its callback never runs) and loads the scene, behind the loading
    // screen when isShowLoading.
    void LoadScene(const std::string& sceneName, std::function<void()> onSceneLoadCB = {},
                   bool isShowLoading = true);
    // False, changing nothing, while a load runs. Otherwise loads the assets (relative paths) one
    // by one, handing each to onAssetLoad as a T (nothing for a failed one), then the scene.
    template <class T>
    bool LoadSceneWithAssets(const std::string& sceneName, const std::vector<std::string>& loadingAssets,
                             std::function<void(const std::string&, std::shared_ptr<T>)> onAssetLoad,
                             std::function<void()> onSceneLoadCB = {}, bool disposeOnFinish = false) {
        AssetCallback erased;
        if (onAssetLoad)
            erased = [onAssetLoad = std::move(onAssetLoad)](const std::string& path,
                                                            std::shared_ptr<void> a) {
                onAssetLoad(path, std::static_pointer_cast<T>(std::move(a)));
            };
        return LoadSceneWithAssets(sceneName, loadingAssets, AssetsLoaderMgr::TypeOf<T>(), std::move(erased),
                                   std::move(onSceneLoadCB), disposeOnFinish);
    }
    bool LoadSceneWithAssets(const std::string& sceneName, const std::vector<std::string>& loadingAssets,
                             const AssetsLoaderMgr::AssetType& type, AssetCallback onAssetLoad,
                             std::function<void()> onSceneLoadCB, bool disposeOnFinish);
    // Stops the running load (of either kind), if any, and forgets it; no callback runs, and a
    // loading screen already open stays.
    void CancelLoadScene();

    // The routines of the two loads and their shared scene step.
    engine::Routine AsyncLoad(std::shared_ptr<LoadTask> task);
    engine::Routine AsyncLoadWithAssets(std::shared_ptr<LoadTask> task, AssetsLoaderMgr::AssetType type,
                                        AssetCallback onAssetLoad);
    engine::Routine CustomLoadSceneAsync(std::shared_ptr<LoadTask> task, engine::Ref<UI_LoadScene> screen);

private:
    static void ShowProgress(const LoadTask& task, const engine::Ref<UI_LoadScene>& screen);
    static void RunCallback(const LoadTask& task);
    engine::Routine OpenLoadingScreen(std::shared_ptr<engine::Ref<UI_LoadScene>> into);

    engine::Coroutine curloadTask_;  ///< the step routine started by LoadSceneWithAssets
};
