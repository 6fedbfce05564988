/*
 * Holds the root state of the game and takes it from launch to play, and back to empty for a
 * restart. StartGame loads the tables, OnConfigLoaded reads the saved records, RunLoadMainChain
 * logs in and pulls the server's save, and LoadMainScene brings up the main scene. InitGame then
 * waits for the server's clock, if there is a server, before OnGetRquestServer and OnFinishLoad
 * rebuild the economy and start the managers. These steps finish asynchronously, so each start
 * takes a number from chainRun_, and callbacks of the tables, the chain and the scene load give up
 * once that number has moved on.
 */
#include "economy/GameManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

#include "battle/LastFormationSave.h"
#include "boot/AssetsLoadConfig.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "boot/LoadingSceneCtrl.h"
#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/DrawFinish.h"
#include "cards/GiantPropData.h"
#include "core/CustomFennickUtil.h"
#include "core/EventManager.h"
#include "core/LifeCallbackEX.h"
#include "core/LocalPush.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/EnumNames.h"
#include "data/LocalizationManager.h"
#include "data/NetExtraDataMgr.h"
#include "data/QualityConfig.h"
#include "data/UITextLocalization.h"
#include "economy/MainMissionManager.h"
#include "economy/MiracleSaveData.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "economy/PlotData.h"
#include "economy/PlotManager.h"
#include "economy/RewardH.h"
#include "economy/StartScene.h"
#include "engine/assets/AnyAsset.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"
#include "engine/base/Utf16.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StateDump.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/LogScrubber.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/ChristmasData.h"
#include "events/passes/FestivalData.h"
#include "events/passes/LinkageData.h"
#include "hub/ClueData.h"
#include "hub/DailyManager.h"
#include "hub/DailyMissionData.h"
#include "hub/SigninData.h"
#include "hub/SigninManager.h"
#include "military/CrusadeManager.h"
#include "military/CrusadeSaveData.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "net/AccountManager.h"
#include "net/CachePlayer.h"
#include "net/DeviceInfo.h"
#include "net/Http.h"
#include "net/LoginChannel.h"
#include "net/NetTime.h"
#include "net/UnbiasedTime.h"
#include "net/User.h"
#include "platform/ADHelper.h"
#include "platform/AppEvent.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "platform/FeedSubscribeCtrl.h"
#include "platform/IDFAHelper.h"
#include "platform/RecordCtrl.h"
#include "platform/SdkMgr.h"
#include "platform/TTImpl.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "social/ArenaData.h"
#include "social/RankListManager.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/DebugConsole.h"
#include "ui/RedDot/RedDotManager.h"
#include "ui/RedDot/RedDotModel.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_ComicsPlay.h"
#include "warmap/MealData.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace {
// A Ref, so a root that went with its runtime (a test's) reads as none.
engine::Ref<GameManager> instance;

// Loads one record in its own guard: a record whose loading throws takes the save manager's rule
// for an unreadable record, and the others still load.
template <class T>
std::shared_ptr<T> LoadRecordGuarded() {
    SaveDataMgr* saves = SaveDataMgr::Instance();
    try {
        return saves->LoadPlayerData<T>();
    } catch (const std::exception& e) {
        // The failed load returned no record to ask, so a default one is built just for its file
        // name.
        const std::string file = T().GetFileName();
        Fennick::LogMgr::LogError("LoadAllData ", file, ": ", e.what());
        return saves->ReplaceUnreadable<T>(e.what());
    }
}

// The display language the player's record names: its name and code. Other stored languages
// change nothing.
struct RootLanguage {
    const char* player;
    const char* name;
    const char* code;
};
constexpr RootLanguage kRootLanguages[] = {
    {"ZH_CN", "zh-CN", "zh-CN"}, {"ZH_HK", "zh-HK", "zh-HK"}, {"EN", "English", "en"}};

// Only the ASCII letters change, whatever the locale: "ZH_CN" becomes "zh_cn", and the bytes of
// other characters pass through untouched.
std::string RootLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return text;
}

}  // namespace

// Null before the first Awake and after the root is destroyed, so callers test it.
GameManager* GameManager::Instance() {
    return instance.get();
}

// ---- creation and lifecycle ----

void GameManager::Awake() {
    // Set first, so that anything the rest of Awake reaches already finds the root through
    // Instance.
    instance = this;
    saveCount = 0;
    SetTargetFrameRate(60);
    engine::Object::DontDestroyOnLoad(gameObject());
    Fennick::LogMgr::LogNormal("DeviceInfo ", engine::SystemInfo::deviceModel(), ",",
                               engine::SystemInfo::deviceName());
    RedDotSystem::RedDotModel& model = RedDotSystem::RedDotModel::Singleton();
    // The model outlives a root, so it is set up once, while the manager's Init runs for each new
    // root.
    if (!model.IsInitCompelte()) model.Init();
    RedDotSystem::RedDotManager::Singleton().Init(_redDotInitData);
    RedDotSystem::RedDotManager::Singleton().DoAllRedDotUnitCaculate();
    ApplyLowQualityMark();
    if (std::shared_ptr<Config> config = ConfigManager::GetConfig())
        config->openCheatButton = Fennick::SdkMgr::Instance()->RemoteCfg().devTest;
    IDFAHelper::Instance()->GameInit();
}

// Each key registers a function that looks up the root when the dump is taken, so the keys may be
// registered before a root exists and follow a replaced one. Each function returns JSON text, with
// a neutral value when the root or its player record is absent.
void GameManager::RegisterDumpKeys() {
    using nlohmann::json;
    // Takes a pointer to the member instead of a value, so one lambda serves every power field and
    // reads it at dump time. The number is written as a JSON string, which keeps BigNumber's own
    // notation.
    auto power = [](BigNumber GameManager::*field) {
        return [field] {
            GameManager* root = Instance();
            return json(root ? (root->*field).ToString() : std::string("0")).dump();
        };
    };
    using PlayerText = decltype(&::PlayerData::playerId);
    auto player = [](PlayerText field) {
        return [field] {
            GameManager* root = Instance();
            return json(root && root->PlayerData ? (*root->PlayerData).*field : std::string()).dump();
        };
    };
    engine::StateDump::Register("playerId", player(&::PlayerData::playerId));
    engine::StateDump::Register("ttUserId", player(&::PlayerData::ttUserId));
    engine::StateDump::Register("netTimeSynced", [] { return json(NetTime::isFirsSynctOver()).dump(); });
    engine::StateDump::Register("isStarted", [] {
        GameManager* root = Instance();
        return json(root && root->isStarted).dump();
    });
    engine::StateDump::Register("power", power(&GameManager::curPower));
    engine::StateDump::Register("totalPower", power(&GameManager::totalPower));
    engine::StateDump::Register("powerPerSec", power(&GameManager::powerPerSec));
    engine::StateDump::Register("inGameTime", [] {
        GameManager* root = Instance();
        return json(root && root->PlayerData ? root->PlayerData->inGameTime : 0.0).dump();
    });
    engine::StateDump::Register("shopReady", [] { return json(Purchaser::IsShopReady()).dump(); });
    engine::StateDump::Register("cachedGiftBags", [] {
        const auto& bags = Purchaser::CachedGiftBags();
        return json(bags ? bags->size() : 0).dump();
    });
    engine::StateDump::Register("offlinePanel", [] {
        GameManager* root = Instance();
        // Null means that no offline reward was offered, which a reader can tell apart from an
        // offer of zero seconds.
        if (!root || !root->offlineOffered) return json(nullptr).dump();
        return json{{"seconds", root->offlineOffered->seconds},
                    {"power", root->offlineOffered->power.ToString()}}
            .dump();
    });
}

void GameManager::ApplyLowQualityMark() {
    // The stored mark has three states. Absent reads as -1 and lets the quality table decide by
    // device model and platform; 1 forces low quality; 0 forces it off even for a model the table
    // lists. The very low mark has no such table behind it and needs a stored 1.
    const int stored = PlayerPrefsExtend::GetInt(kLowQualityMarkKey, -1);
    if (stored < 0) {
        LowQualityMark = false;
        if (auto quality = engine::Resources::Load<QualityConfig>(QualityConfig::AssetPath);
            quality && quality->Enable)
            LowQualityMark = quality->isLowQuality(engine::SystemInfo::deviceModel(), Http::getPlatForm());
    } else {
        LowQualityMark = stored == 1;
    }
    VeryLowQualityMark = PlayerPrefsExtend::GetInt(kVeryLowQualityMarkKey, 0) == 1;
}

void GameManager::Start() {
    Fennick::EventManager::Instance()->RegisterEvent<&GameManager::OnApplicationPauseEvent>(
        Fennick::AppEvent::OnApplicationPauseEvent, this);
    ADHelper::Instance();
    // Without startOnFirstFrame the root stays idle until something else calls StartGame.
    if (startOnFirstFrame) StartGame();
}

void GameManager::OnDestroy() {
    // The event manager and the clock would otherwise keep callbacks for an object that is gone. A
    // handle of 0 means no clock listener is waiting.
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
    if (firstSyncHandle_) NetTime::RemoveFirstOverListener(firstSyncHandle_);
    // A newer root may have taken the slot in its own Awake; only the current one clears it.
    if (instance == this) instance = nullptr;
}

void GameManager::OnApplicationPause(bool paused) {
    // Sent through the event manager instead of calling the handler directly, so other listeners
    // of the same event hear it too; this root's own handler was registered in Start.
    Fennick::EventManager::Instance()->DispatchEvent(Fennick::AppEvent::OnApplicationPauseEvent, paused);
}

void GameManager::OnApplicationQuit() {
    if (std::shared_ptr<Config> config = ConfigManager::GetConfig()) config->openCheatButton = false;
}

void GameManager::SetTargetFrameRate(int v) {
    engine::Application::targetFrameRate(v);
}

void GameManager::OnApplicationPauseEvent(bool pauseStatus) {
    // HeldInstance gives only a sound manager that already exists, so a pause does not create one.
    if (SoundMgr* sound = SoundMgr::HeldInstance()) {
        if (pauseStatus)
            sound->PauseSound();
        else
            sound->ResumeSound();
    }
    LocalPush::OnApplicationPause(pauseStatus);
    // What follows is for a return to the game with a loaded player record; sound and local push
    // above are handled in both directions.
    if (pauseStatus || !PlayerData) return;
    ADHelper::Instance()->LoadReward();
    Fennick::LogMgr::LogNormal("offlineTime OnApplicationPauseEvent");
    // The offline reward waits for the first clock sync. Before that OnGetRquestServer has yet to
    // show the panel itself.
    if (NetTime::isFirsSynctOver()) ShowOfflinePanel("");
}

int GameManager::GetDailyMissionTypeById(int id) {
    // Ids 1 to 10 map to types 2 to 11, so id 3 gives 4; id 0, id 11 and negative ids give 0.
    return id >= 1 && id <= 10 ? id + 1 : 0;
}

// ---- records ----

void GameManager::LoadAllData() {
    PlayerData = LoadRecordGuarded<::PlayerData>();
    // The multiplier follows its record from the load on: any save before the economy is
    // rebuilt (a ledger read-back that lands first) writes the root's value back.
    powerPerMult = PlayerData ? BigNumber::Parse(PlayerData->powerPerMult_BigNumber) : BigNumber::One();
    WarData = LoadRecordGuarded<::WarData>();
    MilitaryData = LoadRecordGuarded<::MilitaryData>();
    MainMissionData = LoadRecordGuarded<::MainMissionData>();
    DailyMissionData = LoadRecordGuarded<::DailyMissionData>();
    GuideData = LoadRecordGuarded<::GuideData>();
    PlotData = LoadRecordGuarded<::PlotData>();
    ArenaData = LoadRecordGuarded<::ArenaData>();
    ClueData = LoadRecordGuarded<::ClueData>();
    CardData = LoadRecordGuarded<::CardData>();
    MealData = LoadRecordGuarded<::MealData>();
    SigninData = LoadRecordGuarded<::SigninData>();
    LastFormationData = LoadRecordGuarded<LastFormationSave>();
    // Loaded like the others, but the root keeps no pointer to this record.
    LoadRecordGuarded<CrusadeSaveData>();
    PurchaseData = LoadRecordGuarded<::PurchaseData>();
    MissionData = LoadRecordGuarded<::MissionData>();
    BattlePassData = LoadRecordGuarded<::BattlePassData>();
    LoadRecordGuarded<LinkageData>();
    IMActivityData = LoadRecordGuarded<::IMActivityData>();
    GoblinsSaveData = LoadRecordGuarded<::GoblinsSaveData>();
    GiantPropData = LoadRecordGuarded<::GiantPropData>();
    _christmasData = LoadRecordGuarded<ChristmasData>();
    MiracleSaveData = LoadRecordGuarded<::MiracleSaveData>();
    _festivalData = LoadRecordGuarded<FestivalData>();
    // Started only now because its activity record has to be loaded first; the save manager is
    // told last, when all records are in.
    IMActivityManager::Instance()->Start(true);
    SaveDataMgr::Instance()->OnLoadAllData();
}

// Catches what is thrown outside the guards of the single records, such as by the manager calls at
// the end of the load. The caller finds out by testing PlayerData, not by an exception.
void GameManager::LoadData() {
    try {
        LoadAllData();
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError("LoadData: ", e.what());
    }
}

void GameManager::ReloadIMActivityData() {
    IMActivityData = SaveDataMgr::Instance()->ReLoadPlayerData<::IMActivityData>();
}

void GameManager::ReloadGoblinsSaveData() {
    GoblinsSaveData = SaveDataMgr::Instance()->ReLoadPlayerData<::GoblinsSaveData>();
    // The running total resets without bringing a field manager to life.
    if (GoblinsManager* field = GoblinsManager::HeldInstance()) field->ClearTotalBenefits();
}

// Takes over the login handed on by an earlier session. It must run after the records are loaded
// and before the login chain, which reads loginType and ttUserId from the player record.
void GameManager::CheckCachePlayer() {
    if (!PlayerData || !PlayerPrefsExtend::HasKey(AccountManager::kCachePlayerKey)) return;
    const std::string text = PlayerPrefsExtend::GetString(AccountManager::kCachePlayerKey);
    // Deleted before it is read, so the text is used at most once and one that does not parse
    // cannot fail again at every start.
    PlayerPrefsExtend::DeleteKey(AccountManager::kCachePlayerKey);
    CachePlayer cache;
    if (engine::JsonResult r = engine::FromJson(text, cache); !r) {
        Fennick::LogMgr::LogError("CachePlayer does not read: " + r.error);
        return;
    }
    PlayerData->loginType = cache.loginType;
    PlayerData->SetUserId(cache.ttUserId, true);
    PlayerData->SetDirty();
}

void GameManager::onQualityConfig() {
    // Only switches features off. Without the low quality mark the values of the config stay as
    // they are.
    if (LowQualityMark)
        if (std::shared_ptr<Config> config = ConfigManager::GetConfig()) {
            config->openHigtFrameRate = false;
            config->openShadow = false;
        }
    // The vertical-sync count applies on Android only; the desktop host keeps its own.
}

void GameManager::CheckLanguage() {
    if (!PlayerData) return;
    std::string current = RootLower(UITextLocalization::CurrentLanguageCode());
    // Brings both spellings together: the current code "zh-CN" becomes "zh_cn", as does a stored
    // "ZH_CN", so the language is not set again when it already fits.
    std::replace(current.begin(), current.end(), '-', '_');
    if (current == RootLower(PlayerData->language)) return;
    for (const RootLanguage& language : kRootLanguages)
        if (PlayerData->language == language.player) {
            UITextLocalization::SetLanguageAndCode(language.name, language.code, true, true);
            return;
        }
}

void GameManager::LogUserIds() const {
    const auto& login = Fennick::SdkMgr::Instance()->loginInfo;
    // The open id is a credential: the log names it by its digest only.
    Fennick::LogMgr::LogNormal(" userid: ", PlayerData ? PlayerData->playerId : std::string(), " openid ",
                               engine::LogScrubber::IdentityDigest(login ? login->openId : std::string()));
}

// ---- the start-up chain ----

void GameManager::StartGame() {
    // A start takes the next number, which retires the callbacks of earlier ones. If run 1 is
    // still loading tables when a second StartGame makes it run 2, the callback of run 1 compares
    // 2 with 1 and does nothing.
    const unsigned run = ++chainRun_;
    // A restart in place keeps this object, so its Awake does not read a quality change again.
    ApplyLowQualityMark();
    ConfigManager* tables = ConfigManager::Instance();
    if (!tables) tables = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    // The callback may come after the root was destroyed; the Ref then reads as null, where a
    // plain pointer would dangle.
    engine::Ref<GameManager> self(this);
    tables->LoadData([self, run] {
        if (self && self->chainRun_ == run) self->OnConfigLoaded();
    });
}

void GameManager::StartGameFromPullData() {
    if (GameManager* root = Instance()) root->StartGame();
}

void GameManager::OnConfigLoaded() {
    LoadData();
    if (!PlayerData) {
        // Every record loads in its own guard, so only a store that cannot be used gets here.
        Fennick::LogMgr::LogError("StartGame: no player record; the start stops here");
        return;
    }
    // The order counts: the cached login must be in the player record before the chain logs in,
    // and the language is chosen before the localization manager initialises.
    CheckCachePlayer();
    CounterHelper::Instance();
    onQualityConfig();
    CheckLanguage();
    LocalizationManager::Instance()->Init();
    PlayerData->adCoolingSwitch = 0;
    LogUserIds();
    const std::string device = DeviceInfo::getDeviceId();
    std::vector<std::string>& devices = PlayerData->cacheDeviceId;
    // The list holds each device once, and the record is marked dirty only when this device is new
    // to it.
    if (std::find(devices.begin(), devices.end(), device) == devices.end()) {
        devices.push_back(device);
        PlayerData->SetDirty();
    }
    RunLoadMainChain();
}

// Runs login, save pull and side loads one after the other and then loads the main scene. Each
// step must call done exactly when it is over, because the next one starts from there. A step that
// cannot do its work still calls done, so missing network does not hang the start.
void GameManager::RunLoadMainChain() {
    const unsigned run = chainRun_;
    engine::Ref<GameManager> self(this);
    // Guards the answers that arrive late. A stale one returns without calling done, so the chain
    // of an earlier run stops where it is and cannot load the scene a second time.
    auto live = [self, run] { return self && self->chainRun_ == run; };
    // Without a server to log in to (none known, or the player gave up on the login's retry
    // box) the run plays on its local records: nothing is pulled, pushed or asked again.
    online_ = false;
    // Shared by the lambdas, which run after this function has returned; a local bool would be
    // gone by then.
    auto stop = std::make_shared<bool>(false);
    std::shared_ptr<Fennick::LifeCallbackEX> chain = Fennick::LifeCallbackEX::Create(kChainName);
    chain->addAction([live, self](Fennick::LifeCallbackEX::Done done) {
        AccountManager* account = AccountManager::Instance();
        if (!account || !StartScene::ServerKnown()) {
            done();
            return;
        }
        // Only the success callback sets online_. The other one just moves on, and the later steps
        // then skip their server calls.
        account->getRequestServer(
            [live, self, done] {
                if (!live()) return;
                Fennick::LogMgr::LogNormal("GameManager_LoadMainScne 1111");
                self->online_ = true;
                done();
            },
            [live, done] {
                if (live()) done();
            });
    });
    chain->addAction([live, self, stop](Fennick::LifeCallbackEX::Done done) {
        AccountManager* account = AccountManager::Instance();
        if (!self->online_ || !account || !self->PlayerData) {
            done();
            return;
        }
        Fennick::LogMgr::LogNormal("GameManager_LoadMainScne PullSaveData");
        // A stored login type that matches no name counts as None, so an old or empty value does
        // not break the pull.
        const LoginChannel channel =
            EnumFromName<LoginChannel>(self->PlayerData->loginType).value_or(LoginChannel::None);
        // The pull reports a break through its message. That sets stop, the third step then skips
        // its loads, and no scene is loaded. Any other failure leaves stop false, so the game goes
        // on with the records it has.
        account->PullSaveData(User{self->PlayerData->ttUserId, ""}, channel, false,
                              [live, stop, done](bool isSuc, const std::string& msg) {
                                  if (!live()) return;
                                  *stop = msg == std::to_string(AccountManager::PullNeedBreak);
                                  AccountManager* now = AccountManager::Instance();
                                  // The pull may have made the first choice itself.
                                  if (!*stop && isSuc && now && !now->firstSeletctPullOver())
                                      now->OnFirstSeletctPullOver();
                                  Fennick::LogMgr::LogNormal("GameManager_LoadMainScne 222", isSuc, msg,
                                                             *stop);
                                  done();
                              });
    });
    chain->addAction([live, self, stop](Fennick::LifeCallbackEX::Done done) {
        Fennick::LogMgr::LogNormal("GameManager_LoadMainScne 3333", *stop);
        if (*stop) {
            done();
            return;
        }
        // Neither of the two side loads needs the other, so they form a chain of their own, run
        // with false where the main chain passes true. Its completion is the main chain's done, so
        // both must have finished.
        std::shared_ptr<Fennick::LifeCallbackEX> extras =
            Fennick::LifeCallbackEX::Create("GameManager_LoadMainScne_NotSeqRun");
        const bool online = self->online_;
        extras->addAction([live, online](Fennick::LifeCallbackEX::Done finished) {
            if (!online) {
                finished();
                return;
            }
            // The result is ignored here and in the config load below: these extras may fail
            // without holding up the start.
            NetExtraDataMgr::Instance()->RefreshNetExtraData([live, finished](bool) {
                if (live()) finished();
            });
        });
        extras->addAction([live](Fennick::LifeCallbackEX::Done finished) {
            AssetsLoadConfig::LoadJsonCfg([live, finished](bool) {
                if (live()) finished();
            });
        });
        extras->completed = done;
        extras->asynRun(false);
    });
    chain->completed = [live, self, stop, run] {
        if (!live()) return;
        Fennick::LogMgr::LogNormal("GameManager_LoadMainScne 4444", *stop);
        if (*stop) return;
        self->StartCoroutine(self->LoadMainScene(run));
    };
    // The steps must run in order, since the second reads online_ set by the first and the third
    // reads stop set by the second.
    chain->asynRun(true);
}

// Asks for the main scene until the load is accepted. The number of the run is tested again after
// each wait, because a restart may have happened in between and the new run loads the scene
// itself.
engine::Routine GameManager::LoadMainScene(unsigned run) {
    while (chainRun_ == run) {
        co_yield engine::WaitForEndOfFrame{};
        if (chainRun_ != run) co_return;
        LoadSceneManager* loads = LoadSceneManager::Instance();
        AssetsManager* assets = AssetsManager::Instance();
        engine::Ref<GameManager> self(this);
        const bool accepted = loads->LoadSceneWithAssets<engine::AnyAsset>(
            kMainScene, assets->GetInitAssetsPaths(),
            [](const std::string& path, std::shared_ptr<engine::AnyAsset> asset) {
                AssetsManager::Instance()->OnLoadAsset(path, std::move(asset));
            },
            [self, run] {
                // The load outlives this coroutine, so its callback tests the root and the run
                // once more before it goes on to InitGame.
                if (self && self->chainRun_ == run) self->InitGame();
            },
            false);
        Fennick::LogMgr::LogNormal("TryLoadSceneAgain isAddTaskSuc: ", accepted);
        if (accepted) co_return;
        // Another load runs: ask again once it is over.
        while (chainRun_ == run && loads->curloadTask) co_yield nullptr;
    }
}

// ---- the chain's last steps ----

void GameManager::InitGame() {
    Fennick::LogMgr::LogNormal("GameManager_LoadMainScne InitGame");
    LoadingSceneCtrl::Close();
    if (!online_) {
        // No server this run: no server clock will ever answer, so the game goes on at once on
        // its local records, the clock reading the device's time.
        OnGetRquestServer();
        return;
    }
    NetTime::Instance()->Init();
    // The clock may have synced already, for instance in an earlier run on the same process; no
    // first-sync event would follow, so the game goes on directly.
    if (NetTime::isFirsSynctOver()) {
        OnGetRquestServer();
        return;
    }
    // One listener is enough: one left from an earlier run on this object still calls this root,
    // and a second would run the final steps twice.
    if (firstSyncHandle_) return;
    engine::Ref<GameManager> self(this);
    firstSyncHandle_ = NetTime::AddFirstOverListener([self] {
        if (!self) return;
        // Cleared before going on, so that OnDestroy does not try to remove a listener that has
        // already fired.
        self->firstSyncHandle_ = 0;
        self->OnGetRquestServer();
    });
}

void GameManager::OnGetRquestServer() {
    Fennick::LogMgr::LogNormal("GameManager_LoadMainScne OnGetRquestServer");
    if (!PlayerData) return;
    if (TTImpl::Instance) TTImpl::Instance->RequestConfig();
    // The saved balance has to be in the root before OnFinishLoad, which rebuilds the economy and
    // starts the power count.
    ReadPowerFromRecord();
    // Written only while empty, so the first registration day is kept. It takes the date from
    // NetTime, one reason why this step waits for the clock when there is a server.
    if (PlayerData->regTime.empty()) PlayerData->regTime = NetTime::Now().ToString("yyyy-MM-dd");
    if (PlayerData->GMT.empty()) PlayerData->GMT = Http::getGMTTime();
    OnFinishLoad();
    // Once the clock is synced, the balance read and the economy rebuilt: a research a kill left
    // unanswered, and the draw finishes an earlier build kept, before the journal resends what is
    // open. (A resend asked for earlier, by the shop's start, sends no entry of an earlier run
    // blind while the server's clock is unknown: it asks the server's status first.)
    DrawFinish::AdoptKept();
    SettlePendingResearch();
    // Grants whose flight a kill or a closed screen cut short, paid once at their rates now.
    RewardH::PayUnlanded();
    LogUserIds();
    CounterHelper::UserSetOnce({{"guserid", PlayerData->playerId}});
    if (Utils::IsDebugUser(PlayerData->playerId)) DebugConsole::StartDebugConsole(false);
    CheckUserName();
    Fennick::SdkMgr::Instance()->onEnterMain();
    Fennick::LogMgr::LogNormal("offlineTime StartPower");
    ShowOfflinePanel("");
    // The value "-1" asks for a first push of the local save to the server; without an account
    // manager it is skipped.
    if (PlayerData->pullSaveDataUpdated == "-1")
        if (AccountManager* account = AccountManager::Instance())
            account->PushSaveData(true, nullptr, "首次", false);
    // Counted before the save, so the new number is in it.
    PlayerData->EnterMainCount += 1;
    Save(true);
}

void GameManager::CheckUserName() {
    Fennick::LogMgr::LogNormal("checkuserName 11111:", PlayerData->userName);
    if (!Fennick::CustomFennickUtil::CheckStr(PlayerData->userName)) {
        Fennick::LogMgr::LogNormal("checkuserName 222222:", PlayerData->userName);
        // The last five UTF-16 units of the id, or the whole id when it is shorter.
        const std::string& id = PlayerData->playerId;
        // An id "10023456" has 8 units, so the name starts at unit 3 and reads "23456"; an id
        // "1234" is used whole. Counting in UTF-16 units rather than bytes avoids cutting inside a
        // multi-byte character.
        const size_t length = engine::utf16::Length(id);
        PlayerData->userName = length > 5 ? engine::utf16::Substring(id, length - 5) : id;
        Save(true);
    }
    Fennick::LogMgr::LogNormal("checkuserName 444444444:", PlayerData->userName);
}

void GameManager::OnFinishLoad() {
    isloadedData = true;
    // A name from the arena record comes before the one CheckUserName would build from the id,
    // because that runs later and only when no usable name is there.
    if (PlayerData->userName.empty() && ArenaData && !ArenaData->arenaUserName.empty())
        PlayerData->userName = ArenaData->arenaUserName;
    // Asks for the login again without waiting for an answer; the rest of the start goes on with
    // the id still empty.
    if (PlayerData->playerId.empty() && online_)
        if (AccountManager* account = AccountManager::Instance()) account->getRequestServer(nullptr);
    SaveDataMgr* saves = SaveDataMgr::Instance();
    // Despite its name the flag is false on the very first start and is set to true further down.
    // A new player therefore gets the version initialised, while a returning one has it compared
    // and may need a migration.
    if (PlayerData->isFirstStart)
        saves->JudgeSaveVersionChange([this](const std::string& oldVersion, const std::string& newVersion) {
            return onSaveVersionChnage(oldVersion, newVersion);
        });
    else
        saves->InitSaveVersion();
    // The migration above may change the records, so the economy is rebuilt only after it, and the
    // power count starts later still, on the rebuilt values.
    RebuildEconomy();
    MainMissionManager::Instance()->RefreshMiracle();
    WarManager::Instance();
    Purchaser::Instance();
    PlayerData->isFirstStart = true;
    StartPower();
    LocalPush::Awake();
    SoundMgr* sound = SoundMgr::Instance();
    sound->PlayBGM("bgm1", 0.5f);
    CardManager::Instance()->InitConfig();
    MilitaryManager::Instance()->Init();
    SigninManager::Instance()->Init();
    RankListManager::Instance()->Init();
    // The music is started first and the stored switches are applied afterwards; a switch of 0
    // mutes.
    sound->SetBgmMute(PlayerData->musicSwitch == 0);
    sound->SetSountMute(PlayerData->soundSwitch == 0);
    PlayerData->isFirstLoaded = false;
    if (CardData) CardData->CheckConvertGaintPoint();
    SeedDiamondCarrots();
    Save(true);
    if (Counter* counter = Counter::Instance.get()) {
        const int level = WarData ? WarData->curWarLevel : 0;
        const std::string area = WarData ? WarData->curArea : std::string();
        // The current level and area fill both the plain and the max headers; without a war record
        // they are 0 and empty.
        counter->setCustomHeader("lev", level);
        counter->setCustomHeader("max_lev", level);
        counter->setCustomHeader("play_lev", area);
        counter->setCustomHeader("max_play_lev", area);
    }
}

void GameManager::SeedDiamondCarrots() {
    // A state that is already filled is never seeded again, so progress on the carrots survives
    // later starts.
    if (!CardData || !WarData || !WarData->diamondCarrot_state.empty()) return;
    auto star = CardData->giantStar.find("46");
    if (star == CardData->giantStar.end()) return;
    // The skill's value is cut to a whole number, so 2.9 gives 2 carrots. Below 1 the state stays
    // empty and the next start tries again.
    const int count = static_cast<int>(CardUtils::Instance()->GetSkillParam("46", false, star->second, 0));
    if (count < 1) return;
    for (int i = 1; i <= count; ++i)
        WarData->diamondCarrot_state["DiamondCarrot_" + std::to_string(i)] = i == 1;
    WarData->growingDiamondCarrotIndex = 2;
    WarData->lastHavestDiamondCarrotTime = ::PlayerData::Stamp(UnbiasedTime::Now());
}

// ---- restart ----

void GameManager::clearGame() {
    if (calculateThread) StopCoroutine(calculateThread);
    calculateThread = {};
    AssetsManager::Instance()->DisposeObjectPool();
    powerPerSec = BigNumber::Zero();
    revolutionPower = BigNumber::Zero();
    curPower = BigNumber::Zero();
    totalPower = BigNumber::Zero();
    // One and not zero, because this is a factor: zero would wipe out whatever is multiplied by
    // it.
    powerPerMult = BigNumber::One();
    cacheBossScore = 0;
    arenaPointTotal = 0;
    _RevolutionBonus = BigNumber::Zero();
    epochLimit = 0;
    powerObjectSec.clear();
    // Emptied in place, so the container itself stays for the next run, while the caches below are
    // dropped and have to be made again.
    if (CacheCardEffectAddition) CacheCardEffectAddition->clear();
    if (industryCost) industryCost->clear();
    CacheIntensifies.reset();
    industryUnlockAddition.reset();
    intensifyAddition.reset();
    _revIndustryAddition.reset();
    // Listeners of the ended run would otherwise go on hearing the power changes of the next one.
    OnPowerChangeCb.RemoveAllListeners();
    // From here on code that reaches the records through the root finds null, and that includes
    // whatever the managers do while they close.
    PlayerData.reset();
    WarData.reset();
    MilitaryData.reset();
    MainMissionData.reset();
    DailyMissionData.reset();
    GuideData.reset();
    PlotData.reset();
    CardData.reset();
    ClueData.reset();
    ArenaData.reset();
    MealData.reset();
    SigninData.reset();
    MissionData.reset();
    IMActivityData.reset();
    _christmasData.reset();
    _festivalData.reset();
    MiracleSaveData.reset();
    revolutionEnable = true;
    isStarted = false;
    isloadedData = false;
    powerRead_ = false;
    canChangeOffline = false;
    InCliam = false;
    saveCount = 0;
    // Retires every callback still on its way from the old run, even if no new start follows;
    // StartGame takes a further number.
    ++chainRun_;
    // Closing a manager destroys it; its next use creates a fresh one.
    GuideManager::Close();
    PlotManager::Close();
    DailyManager::Close();
    CardManager::Close();
    MilitaryManager::Instance()->DestroyInstance();
    SigninManager::Instance()->DestroyInstance();
    MainMissionManager::Close();
    WarManager::Close();
    CrusadeManager::Close();
    // Closed first and destroyed after, since the Close works on the instance that the second call
    // removes.
    IMActivityManager::Instance()->Close();
    IMActivityManager::Instance()->DestroyInstance();
    MissionMgr::Close();
    BattlePassMgr::Close();
    // The tables object is kept and StartGame uses it again, so its flag is reset here instead of
    // the object being closed.
    if (ConfigManager* tables = ConfigManager::Instance()) tables->loadFinish = false;
}

// ---- side services ----

void GameManager::OpenComics() {
    UIMgr::TryAsyncOpen<UI_ComicsPlay>("", [](UI_ComicsPlay* ui) {
        // The screen may fail to open, in which case the callback gets null and no comic is set.
        if (ui) ui->SetComic("Comics_1");
    });
}
