// The loading screen's controller: one step routine from a cold start to "StartScene" (platform
// start, publish configuration, login in the background, bundle list, catalogue, first-load
// bundles, product table, asset-load table, the age rule), under a step title, a bar that runs on
// time alone towards the weight of the steps reached, a tip and a clear button. It is the loading
// scene's component and the singleton of its class, kept across scene loads until the game root
// (here the start-up driver) closes it. A step that cannot be fetched or read shows the retry box;
// closing it runs that step again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boot/BoxPanel.h"
#include "boot/LoadingType.h"
#include "core/MonoSingleton.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Tweener;
}

class LoadingSceneCtrl : public Fennick::MonoSingleton<LoadingSceneCtrl> {
public:
    static constexpr const char* kTypeName = "LoadingSceneCtrl";
    static constexpr const char* kSceneName = "LoadingScene";
    static constexpr const char* kTemplate = "Prefabs/Scenes/LoadingScene";
    static constexpr double kLoginWaitSeconds = 30;  ///< of real time, before the retry box
    static constexpr const char* kRetryTitle = "提示";
    static constexpr const char* kRetryContent = "网络连接失败,请检查网络后重试";
    static constexpr const char* kRetryButton = "重试";
    static constexpr const char* kMinorText = "当前为未成年账号,无法游玩！";

    float totalLoadingTime = 30;                 ///< seconds the bar takes for the whole sequence
    std::map<LoadingType, int> loadingStepDict;  ///< the steps not yet recorded, by weight
    int totalWeight = 0;
    int curWeight = 0;
    float curProg = 0;     ///< 0..1, what the bar shows
    float progWidth = 0;   ///< width of the bar's track
    double startTime = 0;  ///< real time since start-up at creation

    engine::Ref<engine::Image> bar;
    engine::Ref<engine::RectTransform> rectTFProgIcon;
    engine::Ref<engine::Text> textProgress;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Button> btnClear;
    engine::Ref<engine::Text> teLoadingTips;
    engine::Ref<BoxPanel> boxPanel;

    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

    void StartGame();
    void SetTitleStr(const std::string& str);
    void UpdateProg(float p);
    void RecordLoading(LoadingType type);
    void OnBtnClearClick();
    void ShowClearPanel();
    void HideClearPanel();
    void StopStartGame();
    void ReStartGame();
    void LoadMainScene();
    bool GetNeedUpdateBundle();
    void OnBtnTextTitleClick();
    // The completion of the "StartScene" load.
    void OnStartSceneLoaded();

    engine::Routine IStartGame();
    // The bundle list "ABCompareInfo.conf" below the CDN base, fetched without cache, into
    // AssetsLoaderMgr::remoteABInfoDict; a list that cannot be fetched or read leaves
    // abCompareInfoOk false, with an error line.
    engine::Routine LoadABCompareInfo();
    // The bundles the list marks First, held in the preloaded cache; ends when all are counted.
    // Those that could not be held are in failedBundles.
    engine::Routine PreloadBundles();
    // The product table (when the configuration's payCfg asks for it), then the asset-load table.
    engine::Routine LoadConfig();

    bool abCompareInfoOk = false;
    std::vector<std::string> failedBundles;

    // The desktop's restart: the start is torn down (its routine and scene loads, the screens,
    // the game root's values, the asset loader) and the loading scene loads again with a fresh
    // controller, at the start of the next frame.
    static void RestartInPlace();
    // Registers the loading scene (the program's first) and the dump keys of the start.
    static void RegisterScene();
    // The steps recorded this run, in order (kept across restarts and the controller's close).
    static const std::vector<LoadingType>& RecordedSteps() { return recordedSteps_; }

    static void ResetForTests() {
        recordedSteps_.clear();
        Fennick::MonoSingleton<LoadingSceneCtrl>::ResetForTests();
    }

    ENGINE_COMPONENT_FIELDS(LoadingSceneCtrl, engine::MonoBehaviour, bar, rectTFProgIcon, textProgress,
                            textTitle, btnClear, teLoadingTips, boxPanel)

private:
    // Shows the retry box and ends when it is closed.
    engine::Routine WaitRetry();
    void AskLogin();

    engine::Coroutine startRoutine_;
    std::shared_ptr<engine::Tweener> barTween_;
    bool loginFailed_ = false;
    static inline std::vector<LoadingType> recordedSteps_;
};
