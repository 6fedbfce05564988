/*
 * Builds the start scene's objects, then drives the start of the game as a chain of asynchronous
 * steps. Create leaves a flag raised; Update starts the chain once the platform login info exists,
 * and the server login, cloud pull, extra record and clock then follow one another through
 * callbacks. The steps share the records held by GameManager, so loading these comes first. A run
 * number ties each network answer to the run that asked for it. Update also provides the
 * once-a-second tick for tracking and the automatic push.
 */
#include "StartupDriver.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "boot/LoadingSceneCtrl.h"
#include "boot/MaintenanceMgr.h"
#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/EnumNames.h"
#include "data/NetExtraDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"
#include "net/AccountManager.h"
#include "net/CachePlayer.h"
#include "net/Http.h"
#include "net/NetTime.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "platform/ModuleMsgMgr.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "platform/TTImpl.h"
#include "platform/TapTapManager.h"

namespace {

// Goes through a JSON dump so that the text comes back quoted and escaped; without a game root or
// a record the result is the JSON empty string, not an error.
std::string PlayerField(std::string PlayerData::*field) {
    GameManager* root = GameManager::Instance();
    return nlohmann::json(root && root->PlayerData ? (*root->PlayerData).*field : std::string()).dump();
}

}  // namespace

void StartupDriver::RegisterScene(const Options& options) {
    if (!options.openId.empty()) AppSecrets::Set("DesktopOpenId", options.openId);
    // The scene builder and the dump entries capture nothing and look their objects up when
    // called, so registering them before any game object exists is fine.
    engine::SceneManager::RegisterScene(kSceneName, [] { Create(); });
    engine::StateDump::Register("playerId", [] { return PlayerField(&PlayerData::playerId); });
    engine::StateDump::Register("ttUserId", [] { return PlayerField(&PlayerData::ttUserId); });
    engine::StateDump::Register("platform", [] { return Fennick::PlatformManager::DumpState(); });
    engine::StateDump::Register("storeSdk", [] { return Fennick::TapTapManager::DumpState(); });
    engine::StateDump::Register("analytics", [] { return AnalyticsCtrl::DumpState(); });
    engine::StateDump::Register("netTimeSynced",
                                [] { return std::string(NetTime::isFirsSynctOver() ? "true" : "false"); });
}

StartupDriver* StartupDriver::Create() {
    const auto& cfg = Fennick::SdkMgr::Instance()->remotePublishCfg;
    // Either source is enough: a non-empty override, or a non-empty "ReleaseServer" entry. A
    // missing configuration, dictionary or entry, or an empty address, leaves the game offline.
    bool online = !Http::ReleaseServerOverride.empty();
    if (cfg && cfg->serverDict)
        if (auto it = cfg->serverDict->find("ReleaseServer");
            it != cfg->serverDict->end() && !it->second.empty())
            online = true;

    // The start scene's objects; the poll and those below are kept across scene loads.
    MaintenanceMgr::Instance();
    engine::GameObject::Create("ModuleMsgMgr")->AddComponent<Fennick::ModuleMsgMgr>();
    if (!TTImpl::Instance) {
        engine::GameObject* store = engine::GameObject::Create("TTImpl");
        engine::Object::DontDestroyOnLoad(store);
        store->AddComponent<TTImpl>();
    }
    // On a rebuild the method ends here, before a second game root, account manager or counter is
    // made. The kept driver retains its run number and its listener flag, which the stale-answer
    // check and the single clock listener depend on.
    if (StartupDriver* kept = engine::FindObjectOfType<StartupDriver>()) {
        kept->online_ = online;
        kept->chainPending_ = true;
        return kept;
    }

    // The start scene's analytics objects: the vocabulary's component and the helper.
    engine::Object::DontDestroyOnLoad(
        engine::GameObject::Create("Counter")->AddComponent<Counter>()->gameObject());
    CounterHelper::Instance();

    auto* root = engine::GameObject::Create("GameManager");
    engine::Object::DontDestroyOnLoad(root);
    root->AddComponent<GameManager>();
    engine::GameObject::Create("AccountManager")->AddComponent<AccountManager>();
    auto* host = engine::GameObject::Create("StartupDriver");
    engine::Object::DontDestroyOnLoad(host);
    StartupDriver* driver = host->AddComponent<StartupDriver>();
    driver->online_ = online;

    engine::Ref<StartupDriver> self(driver);
    // The hook is static and can outlive the driver, hence the checked reference. It only raises
    // the flag, so the chain starts from Update and not inside whoever calls the hook.
    GameManager::startGameHook = [self] {
        if (self) self->chainPending_ = true;
    };
    return driver;
}

void StartupDriver::Update() {
    // The request stays pending, frame after frame, until the login info is there.
    if (chainPending_ && Fennick::SdkMgr::Instance()->loginInfo) {
        // Lowered before the run, so that a restart asked for during RunChain survives to the next
        // frame.
        chainPending_ = false;
        RunChain();
    }
    // Unscaled time keeps this tick independent of the game's time scale. Frames at 12.2 and 12.9
    // both floor to 12 and report once; a jump from 12.9 to 15.2 reports 15 and passes over 13 and
    // 14. The initial -1 lets second 0 report too.
    const auto second = static_cast<long>(std::floor(engine::Time::unscaledTime()));
    if (second == lastWholeSecond_) return;
    lastWholeSecond_ = second;
    AnalyticsCtrl::Instance()->OnUpdateTrack(static_cast<int>(second));
    if (AccountManager* account = AccountManager::Instance())
        account->CheckAutoPush(static_cast<float>(second));
}

void StartupDriver::RunChain() {
    // Outdates the callbacks of earlier runs: if run 1 still awaits its login when a restart makes
    // this 2, the late answer compares 1 with 2 and does nothing.
    ++chainRun_;
    LoadRecords();
    // Must follow LoadRecords, which replaces the record object; an account applied earlier would
    // be lost with the old one.
    ApplyCachePlayer();
    AccountManager* account = AccountManager::Instance();
    // Offline the chain ends here, without going through StartClock, so the loading screen has to
    // be closed on this path as well.
    if (!account || !online_) {
        LoadingSceneCtrl::Close();
        return;
    }
    const unsigned run = chainRun_;
    engine::Ref<StartupDriver> self(this);
    account->getRequestServer(
        [self, run] {
            if (self && self->chainRun_ == run) self->PullCloudSave();
        },
        // No login: play on with the local records; nothing is pulled or pushed this run.
        [self, run] {
            if (self && self->chainRun_ == run) self->StartClock(false);
        });
}

void StartupDriver::LoadRecords() {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    SaveDataMgr* saves = SaveDataMgr::Instance();
    root->PlayerData = saves->LoadPlayerData<PlayerData>();
    root->MainMissionData = saves->LoadPlayerData<MainMissionData>();
}

void StartupDriver::ApplyCachePlayer() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || !PlayerPrefsExtend::HasKey(AccountManager::kCachePlayerKey)) return;
    const std::string text = PlayerPrefsExtend::GetString(AccountManager::kCachePlayerKey);
    // Removed before parsing, so a cached account is tried once: unreadable text is logged and
    // does not come back at the next start.
    PlayerPrefsExtend::DeleteKey(AccountManager::kCachePlayerKey);
    // Parsed into a local first, so a failed read leaves the player record untouched.
    CachePlayer cache;
    if (engine::JsonResult r = engine::FromJson(text, cache); !r) {
        Fennick::LogMgr::LogError("CachePlayer does not read: " + r.error);
        return;
    }
    root->PlayerData->loginType = cache.loginType;
    root->PlayerData->SetUserId(cache.ttUserId, true);
    root->PlayerData->SetDirty();
}

void StartupDriver::PullCloudSave() {
    GameManager* root = GameManager::Instance();
    AccountManager* account = AccountManager::Instance();
    if (!root || !root->PlayerData || !account) return;
    // A stored login type that matches no channel name counts as None.
    const LoginChannel channel =
        EnumFromName<LoginChannel>(root->PlayerData->loginType).value_or(LoginChannel::None);
    const unsigned run = chainRun_;
    engine::Ref<StartupDriver> self(this);
    account->PullSaveData(User{root->PlayerData->ttUserId, ""}, channel, false,
                          [self, run](bool isSuc, const std::string& msg) {
                              if (!self || self->chainRun_ != run) return;
                              // A restart follows: the chain stops here.
                              if (msg == std::to_string(AccountManager::PullNeedBreak)) return;
                              // Looked up again because the answer may arrive after the account
                              // manager seen at the request has gone.
                              AccountManager* live = AccountManager::Instance();
                              // The pull may have made the first choice itself (a push of the
                              // device's data followed).
                              if (isSuc && live && !live->firstSeletctPullOver())
                                  live->OnFirstSeletctPullOver();
                              // Reached after a failed pull too: isSuc decides only about the
                              // first choice above, and the start goes on with the local records.
                              self->PullExtraData();
                          });
}

void StartupDriver::PullExtraData() {
    const unsigned run = chainRun_;
    engine::Ref<StartupDriver> self(this);
    // The result is ignored on purpose of the flow: the clock starts whether or not the extra
    // record was refreshed.
    NetExtraDataMgr::Instance()->RefreshNetExtraData([self, run](bool) {
        if (self && self->chainRun_ == run) self->StartClock(true);
    });
}

void StartupDriver::StartClock(bool retryLogin) {
    NetTime::Instance()->Init();
    LoadingSceneCtrl::Close();
    GameManager* root = GameManager::Instance();
    // This login has no callback, so the chain neither waits for it nor pulls again on its answer.
    if (retryLogin && root && root->PlayerData && root->PlayerData->playerId.empty())
        if (AccountManager* account = AccountManager::Instance()) account->getRequestServer(nullptr);
    // On a rerun the clock may already be synchronised, and the follow-up work then happens at
    // once.
    if (NetTime::isFirsSynctOver()) {
        OnClockSynced();
        return;
    }
    // The flag is never lowered, so several runs before the first synchronisation still add one
    // listener and OnClockSynced is not called twice for it.
    if (clockListened_) return;
    clockListened_ = true;
    engine::Ref<StartupDriver> self(this);
    NetTime::AddFirstOverListener([self] {
        if (self) self->OnClockSynced();
    });
}

void StartupDriver::OnClockSynced() {
    GameManager* root = GameManager::Instance();
    AccountManager* account = AccountManager::Instance();
    // The game root asks for the app configuration once the main scene is ready; until it does,
    // the driver asks once the server clock runs.
    if (TTImpl::Instance) TTImpl::Instance->RequestConfig();
    if (!root || !root->PlayerData || !account) return;
    // Can be reached once per run, so the "-1" marker in the record, not the call itself, limits
    // the first push.
    if (root->PlayerData->pullSaveDataUpdated == "-1") account->PushSaveData(true, nullptr, "首次");
}
