/*
 * Runs the start sequence as one coroutine, IStartGame, whose stages run in turn while the login
 * proceeds beside them. Stages hand over results through shared state: the SDK's remotePublishCfg
 * and loginInfo, the loader's bundle table, and abCompareInfoOk and failedBundles, which the retry
 * loops test. Some stages call RecordLoading, which moves the title and the bar without measuring
 * real progress. StopStartGame has to come before the cache is cleared or the asset loader is
 * reset, so that no stage goes on with what is being removed.
 */
#include "boot/LoadingSceneCtrl.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "boot/AssetsLoadConfig.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/LoadSceneManager.h"
#include "boot/MaintenanceMgr.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "core/TweenMgr.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/UiRoot.h"
#include "net/HttpMgr.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "platform/CustomLocalKey.h"
#include "platform/SdkMgr.h"
#include "ui/DebugConsole.h"
#include "ui/UIMgr.h"

namespace {

using Fennick::SdkMgr;

// The box of a step that failed; closing it runs the step again.
BoxPanelData LoadingRetryData(std::function<void(int)> cb) {
    return {LoadingSceneCtrl::kRetryTitle, LoadingSceneCtrl::kRetryContent, LoadingSceneCtrl::kRetryButton,
            std::move(cb)};
}

}  // namespace

void LoadingSceneCtrl::OnAwake() {
    // Taken once per controller: a restart through StartGame keeps it, so the reported load_time
    // then includes the earlier attempt.
    startTime = engine::Time::realtimeSinceStartup();
}

void LoadingSceneCtrl::Start() {
    if (boxPanel) boxPanel->Close();
    if (engine::Transform* tip1 = transform()->Find("Root/HotPatch/tip (1)"))
        tip1->gameObject()->SetActive(true);
    if (engine::Transform* tip2 = transform()->Find("Root/HotPatch/tip (2)"))
        tip2->gameObject()->SetActive(false);
    // The icon travels along its parent. Without an icon or a RectTransform parent, progWidth
    // stays 0.
    if (rectTFProgIcon)
        if (auto* track = dynamic_cast<engine::RectTransform*>(rectTFProgIcon->parent()))
            progWidth = track->rect().width;
    // The listeners can outlive this controller, so they hold a Ref and test it before each call.
    engine::Ref<LoadingSceneCtrl> self(this);
    if (btnClear) {
        btnClear->onClick().RemoveAllListeners();
        btnClear->onClick().AddListener([self] {
            if (self) self->OnBtnClearClick();
        });
    }
    if (textTitle)
        if (auto* titleButton = textTitle->GetComponent<engine::Button>()) {
            titleButton->onClick().RemoveAllListeners();
            titleButton->onClick().AddListener([self] {
                if (self) self->OnBtnTextTitleClick();
            });
        }
    totalLoadingTime = 30;
    // A fresh controller starts the steps afresh, as after a relaunch.
    recordedSteps_.clear();
    loadingStepDict.clear();
    totalWeight = 0;
    for (LoadingType t : {LoadingType::LoadingBundle, LoadingType::LoadingScene, LoadingType::LoadingCfg,
                          LoadingType::PullCloudData}) {
        loadingStepDict[t] = LoadingWeight(t);
        totalWeight += LoadingWeight(t);
    }
    // Comes last, because RecordLoading ignores a type missing from loadingStepDict and divides by
    // totalWeight.
    StartGame();
}

void LoadingSceneCtrl::OnDestroy() {
    if (barTween_) barTween_->Kill();
}

void LoadingSceneCtrl::StartGame() {
    SetTitleStr("加载中");
    UpdateProg(0);
    startRoutine_ = StartCoroutine(IStartGame());
}

void LoadingSceneCtrl::SetTitleStr(const std::string& str) {
    if (!textTitle) return;
    // The animation of the previous title is killed first, or it could go on writing over the new
    // text.
    Fennick::TweenMgr::Instance()->kill(textTitle.get());
    textTitle->text(str);
    Fennick::TweenMgr::Instance()->playTextAni(textTitle.get(), 1, str + "...", textTitle.get());
}

// Takes a fraction, not a percentage: 0.5 half fills the bar, puts the icon at half of progWidth
// and shows "50.0%". Only the icon's x changes.
void LoadingSceneCtrl::UpdateProg(float p) {
    curProg = p;
    if (bar) bar->fillAmount(p);
    if (rectTFProgIcon)
        rectTFProgIcon->anchoredPosition({progWidth * p, rectTFProgIcon->anchoredPosition().y});
    if (textProgress) textProgress->text(engine::NetFormat::Custom(p * 100.0, "0.0") + "%");
}

// Counts a step once: a type already recorded returns before the title or bar changes. The target
// is the weight reached so far and the duration is the step's own share of totalLoadingTime. With
// LoadingCfg first, the bar heads for 50/280, about 0.18, over 30 * 50/280, about 5.4 seconds;
// LoadingBundle then aims at 250/280, about 0.89, over about 21.4 seconds.
void LoadingSceneCtrl::RecordLoading(LoadingType type) {
    auto it = loadingStepDict.find(type);
    if (it == loadingStepDict.end()) return;
    SetTitleStr(EnumExtension::ToCustomDescription(type));
    int weight = it->second;
    curWeight += weight;
    // Two tweens must not drive curProg at once. The new one starts from the value shown now, so a
    // step that ends early causes no jump.
    if (barTween_) barTween_->Kill();
    engine::Ref<LoadingSceneCtrl> self(this);
    barTween_ = engine::DOTween::To<float>(
        [self] { return self ? self->curProg : 0.0f; },
        [self](float v) {
            if (self) self->UpdateProg(v);
        },
        static_cast<float>(curWeight) / static_cast<float>(totalWeight),
        totalLoadingTime * static_cast<float>(weight) / static_cast<float>(totalWeight));
    // Erased only now, since the weight was read through this iterator.
    loadingStepDict.erase(it);
    recordedSteps_.push_back(type);
}

void LoadingSceneCtrl::OnBtnClearClick() {
    ShowClearPanel();
    Fennick::LogMgr::LogNormal("点击清理资源");
    SdkMgr::Instance()->showTips("点击清理资源", nullptr);
    StopStartGame();
    engine::Ref<LoadingSceneCtrl> self(this);
    // The callback ignores both arguments, so the restart follows whatever result clearCache
    // reports.
    SdkMgr::Instance()->clearCache([self](int, const std::optional<std::string>&) {
        if (self) self->ReStartGame();
    });
}

void LoadingSceneCtrl::ShowClearPanel() {
    if (boxPanel) boxPanel->Show({"提示", "清理缓存成功", "确定"});
}

void LoadingSceneCtrl::HideClearPanel() {
    if (boxPanel) boxPanel->Close();
}

void LoadingSceneCtrl::StopStartGame() {
    // Scene loads run on LoadSceneManager, so stopping startRoutine_ alone would let a load
    // already begun finish and call OnStartSceneLoaded.
    if (LoadSceneManager* loads = LoadSceneManager::HeldInstance()) loads->StopAllCoroutines();
    if (startRoutine_) StopCoroutine(startRoutine_);
    // With the handle emptied, a second call skips StopCoroutine.
    startRoutine_ = engine::Coroutine();
}

void LoadingSceneCtrl::ReStartGame() {
    const auto& cfg = SdkMgr::Instance()->remotePublishCfg;
    // A missing configuration counts as isNotRestartGame being false, so the application is
    // killed; the sequence runs again in place only when a configuration says so.
    if (!cfg || !cfg->isNotRestartGame) {
        SdkMgr::Instance()->killApplication(true);
        return;
    }
    AssetsLoaderMgr::Instance()->Reset();
    StartGame();
}

void LoadingSceneCtrl::LoadMainScene() {
    engine::Ref<LoadingSceneCtrl> self(this);
    // The last argument keeps UI_LoadScene closed, as this screen is already showing. The load
    // replaces one still running.
    LoadSceneManager::Instance()->LoadScene(
        "StartScene",
        [self] {
            if (self) self->OnStartSceneLoaded();
        },
        false);
}

void LoadingSceneCtrl::OnStartSceneLoaded() {
    AnalyticsCtrl::Instance()->Track("Loading_finish", {{"version", 1}});
    AnalyticsCtrl::Instance()->Track("load_time",
                                     {{"duration", engine::Time::realtimeSinceStartup() - startTime}});
    RecordLoading(LoadingType::PullCloudData);
}

// Compares for inequality, not order: an older remote version also gives true, as does having no
// stored version. The stored value is only read here.
bool LoadingSceneCtrl::GetNeedUpdateBundle() {
    std::string stored = engine::PlayerPrefs::GetString(Fennick::CustomLocalKey::LocalKey_BuildVersion, "");
    std::string remote = SdkMgr::Instance()->RemoteCfg().version;
    bool need = stored.empty() || stored != remote;
    Fennick::LogMgr::LogNormal("GetNeedUpdateBundle ", need, stored, remote);
    return need;
}

void LoadingSceneCtrl::OnBtnTextTitleClick() {
    DebugConsole::StartDebugConsole(false);
}

engine::Routine LoadingSceneCtrl::WaitRetry() {
    // Shared with the box's callback, which may run after this routine was stopped and its locals
    // are gone.
    auto closed = std::make_shared<bool>(false);
    if (boxPanel) boxPanel->Show(LoadingRetryData([closed](int) { *closed = true; }));
    while (!*closed) co_yield nullptr;
}

void LoadingSceneCtrl::AskLogin() {
    // Cleared before the request, so that a failure from an earlier try cannot end the next wait
    // at once. A failure is only noted here; IStartGame acts on it when it reaches the login
    // stage.
    loginFailed_ = false;
    engine::Ref<LoadingSceneCtrl> self(this);
    SdkMgr::Instance()->login(
        [self](const std::optional<Fennick::LoginInfo>& info) {
            if (info)
                Fennick::LogMgr::LogNormal("login openId: ", info->openId);
            else if (self)
                self->loginFailed_ = true;
        },
        true);
}

engine::Routine LoadingSceneCtrl::IStartGame() {
    SdkMgr* sdk = SdkMgr::Instance();
    // 0: the platform.
    RecordLoading(LoadingType::LoadingCfg);
    // No callback is passed; the loop below polls isInited once a frame instead.
    sdk->init(nullptr);
    while (!sdk->isInited()) co_yield nullptr;

    // 1: the publish configuration, from the stored CDN domain when there is one.
    AnalyticsCtrl::Instance()->Track("Loading_start", {{"version", 1}});
    std::string domain = engine::PlayerPrefs::GetString(Fennick::CustomLocalKey::LocalKey_CDNDomain, "");
    if (!domain.empty()) Fennick::AppCfg::CDNDomain(domain);
    for (;;) {
        engine::Routine fetch = SdkMgr::getPublicConfig();
        co_yield std::move(fetch);
        // Success is judged by the configuration being present, as the fetch routine itself
        // returns no result.
        if (sdk->remotePublishCfg) break;
        engine::Routine retry = WaitRetry();
        co_yield std::move(retry);
    }

    // 2: login in the background, the tips, the bundle list.
    AskLogin();
    std::string tips = "首次加载较慢,敬请谅解!\n";
    // The wording follows ReStartGame: the clear button either clears resources and starts again
    // in place, or leads to the application being killed.
    tips += sdk->RemoteCfg().isNotRestartGame ? "若无法进入游戏，请点击下方按钮清理资源进入游戏"
                                              : "若无法进入游戏，请点击下方按钮重新进入游戏";
    tips += sdk->RemoteCfg().loadingTipsStr;
    if (teLoadingTips) teLoadingTips->text(tips);
    for (;;) {
        engine::Routine list = LoadABCompareInfo();
        co_yield std::move(list);
        if (abCompareInfoOk) break;
        engine::Routine retry = WaitRetry();
        co_yield std::move(retry);
    }

    // 3: the bundle facility.
    RecordLoading(LoadingType::LoadingBundle);
    {
        engine::Routine init = AssetsLoaderMgr::InitAssets();
        co_yield std::move(init);
    }

    // 4: the catalogue.
    GetNeedUpdateBundle();
    for (;;) {
        // Made anew for each try. It keeps the last progress reported, so an update that reports
        // nothing, or ends on 0, counts as failed and brings up the retry box.
        auto result = std::make_shared<float>(0);
        engine::Routine update = AssetsLoaderMgr::UpdateBundle(
            LoadingBundleMethod::Fast, [result](float p, const std::string& msg) {
                Fennick::LogMgr::LogNormal("UpdateBundle ", p, msg);
                *result = p;
            });
        co_yield std::move(update);
        if (*result != 0) break;
        engine::Routine retry = WaitRetry();
        co_yield std::move(retry);
    }

    // 5: the first-load bundles; a retry loads the ones that failed (the others are held).
    for (;;) {
        engine::Routine preload = PreloadBundles();
        co_yield std::move(preload);
        if (failedBundles.empty()) break;
        engine::Routine retry = WaitRetry();
        co_yield std::move(retry);
    }

    // 6: the product table and the asset-load table.
    {
        engine::Routine config = LoadConfig();
        co_yield std::move(config);
    }

    // 7: the login, bounded.
    RecordLoading(LoadingType::LoadingScene);
    for (;;) {
        // The limit starts here, not when the login was asked for, so slow earlier stages do not
        // use it up. Each retry gets a full kLoginWaitSeconds. Real time is used so that the
        // game's time scale cannot stretch the wait.
        double begin = engine::Time::realtimeSinceStartup();
        while (!sdk->loginInfo && !loginFailed_ &&
               engine::Time::realtimeSinceStartup() - begin < kLoginWaitSeconds)
            co_yield nullptr;
        if (sdk->loginInfo) break;
        engine::Routine retry = WaitRetry();
        co_yield std::move(retry);
        // Asked only after the box is closed; the loop then waits on this new request.
        AskLogin();
    }

    // 8: the age rule.
    const auto& game = sdk->RemoteCfg().gameCfg;
    bool ruleOn =
        game && std::find(game->devCodeList.begin(), game->devCodeList.end(), 9) != game->devCodeList.end();
    // loginInfo can be dereferenced because the loop above ends only once it is set. A minor's
    // start ends here: "StartScene" is not loaded, and closing the box kills the application.
    if (ruleOn && !sdk->loginInfo->isAdult) {
        Fennick::LogMgr::LogError(kMinorText);
        if (boxPanel)
            boxPanel->Show(
                {"提示", kMinorText, "确定", [](int) { SdkMgr::Instance()->killApplication(false); }});
        co_return;
    }
    LoadMainScene();
}

engine::Routine LoadingSceneCtrl::LoadConfig() {
    if (Fennick::SdkMgr::Instance()->RemoteCfg().payCfg.useRemoteCfg) {
        auto answer = std::make_shared<std::optional<std::string>>();
        engine::Routine get = Fennick::HttpMgr::Instance()->GetJsonNotCacheEnumerator(
            Fennick::AppCfg::ConfigUrl() + "/Configs/ProductConfig.json",
            [answer](const std::optional<std::string>& text) { *answer = text; });
        co_yield std::move(get);
        // Unlike the bundle list, a product table that cannot be fetched brings up no retry box:
        // the text becomes empty and the start goes on.
        Fennick::GameUtils::Instance()->strProductConfig = answer->value_or("");
    }
    AssetsLoadConfig::LoadJsonCfg();
}

engine::Routine LoadingSceneCtrl::LoadABCompareInfo() {
    // Reset first, so that each early return reads as a failure to the retry loop in IStartGame.
    abCompareInfoOk = false;
    auto answer = std::make_shared<std::optional<std::string>>();
    engine::Routine get = Fennick::HttpMgr::Instance()->GetJsonNotCacheEnumerator(
        Fennick::AppCfg::CdnURL + "/ABCompareInfo.conf",
        [answer](const std::optional<std::string>& text) { *answer = text; });
    co_yield std::move(get);
    std::vector<ABInfo> rows;
    // Parsed into a local list, so a text that fails to parse adds no rows to the loader. No
    // answer and an unreadable one take the same error path.
    engine::JsonResult read = *answer ? engine::FromJson(**answer, rows, "ABCompareInfo.conf")
                                      : engine::JsonResult::Fail("no answer");
    if (!read) {
        Fennick::LogMgr::LogError("LoadABCompareInfo: the bundle list cannot be read: ", read.error);
        co_return;
    }
    for (const ABInfo& row : rows) AssetsLoaderMgr::Instance()->AddABInfo(row);
    abCompareInfoOk = true;
}

engine::Routine LoadingSceneCtrl::PreloadBundles() {
    failedBundles.clear();
    // failedBundles is already empty here, so the caller takes this early return, like the one for
    // an empty name list, as success.
    if (Fennick::SdkMgr::Instance()->canWaitForCompletion()) co_return;
    std::vector<std::string> names;
    std::string joined;
    for (const auto& [name, row] : AssetsLoaderMgr::Instance()->remoteABInfoDict)
        if (row.First) {
            names.push_back(name);
            joined += (joined.empty() ? "" : ",") + name;
        }
    Fennick::LogMgr::LogNormal("PreloadBundles bundleNameList: " + joined);
    if (names.empty()) co_return;
    struct Done {
        bool done = false;
        std::vector<std::string> failed;
    };
    // Owned jointly with the completion callback, which stays valid if StopStartGame ends this
    // routine before the bundles are counted.
    auto state = std::make_shared<Done>();
    AssetsLoaderMgr::Instance()->PreLoadAssetBundleList(
        names,
        [state](const std::vector<std::string>& failed) {
            state->failed = failed;
            state->done = true;
        },
        [](int, const std::string& name) { Fennick::LogMgr::LogNormal("PreloadBundles respath: " + name); });
    while (!state->done) co_yield nullptr;
    failedBundles = state->failed;
}

void LoadingSceneCtrl::RestartInPlace() {
    Fennick::LogMgr::LogNormal("LoadingSceneCtrl RestartInPlace");
    // Posted rather than run at once, so the caller, which may be code of this controller, returns
    // before the controller is closed.
    engine::Runtime::Current().Post([] {
        if (LoadingSceneCtrl* ctrl = HeldInstance()) ctrl->StopStartGame();
        if (LoadSceneManager* loads = LoadSceneManager::HeldInstance()) loads->CancelLoadScene();
        if (UIMgr* ui = UIMgr::HeldInstance()) ui->ClearAllUI();
        if (GameManager* root = GameManager::Instance()) root->clearGame();
        // Follows the stops above, so no start step or scene load is still using the loader when
        // it is reset.
        AssetsLoaderMgr::Instance()->Reset();
        // The old singleton has to go before the scene loads, as the template brings a new
        // controller.
        Close();
        engine::SceneManager::LoadScene(kSceneName);
    });
}

void LoadingSceneCtrl::RegisterScene() {
    // Runs on each load of the scene, hence the search for an existing "Canvas": a restart reuses
    // it instead of adding a second.
    engine::SceneManager::RegisterScene(kSceneName, [] {
        // The game's canvas, kept across scene loads by the screen manager; the loading screen
        // draws above it on a canvas of its own.
        if (!engine::GameObject::Find("Canvas")) engine::UiRoot::Create();
        UIMgr::Instance();
        engine::PrefabLoader::Instantiate(kTemplate, nullptr);
    });
    // Each dump function returns JSON text. They read static or singleton state, so they still
    // answer after the controller has closed.
    engine::StateDump::Register("loadingSteps", [] {
        nlohmann::ordered_json steps = nlohmann::ordered_json::array();
        for (LoadingType t : recordedSteps_) steps.push_back(EnumExtension::GetName(t));
        return steps.dump();
    });
    engine::StateDump::Register(
        "scene", [] { return nlohmann::ordered_json(engine::SceneManager::GetActiveScene().name).dump(); });
    engine::StateDump::Register("publishConfigVersion", [] {
        const auto& cfg = SdkMgr::Instance()->remotePublishCfg;
        // Gives the JSON literal null until a publish configuration has arrived.
        return cfg ? nlohmann::ordered_json(cfg->version).dump() : std::string("null");
    });
    engine::StateDump::Register("maintenance", [] {
        const MaintenanceMgr* mgr = MaintenanceMgr::HeldInstance();
        return std::string(mgr && mgr->inMaintenance ? "true" : "false");
    });
}
