/*
 * Builds both scenes in code rather than from stored scene data. Register hands the two builders
 * to the scene manager along with the state-dump sources, and nothing is created until a builder
 * runs. The start builder can run more than once in a session, so it reuses what was kept from an
 * earlier pass and goes on to create the remaining objects only when there is no game root yet.
 */
#include "economy/StartScene.h"

#include <nlohmann/json.hpp>

#include "boot/MaintenanceMgr.h"
#include "cards/CardUtils.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/ui/UiRoot.h"
#include "events/im/IMActivityManager.h"
#include "hub/DailyManager.h"
#include "hub/UI_Main.h"
#include "military/CrusadeManager.h"
#include "military/MilitaryManager.h"
#include "minigames/hub/MiniGameManager.h"
#include "net/AccountManager.h"
#include "net/ChangeJournal.h"
#include "net/Http.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "platform/ModuleMsgMgr.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "platform/TTImpl.h"
#include "platform/TapTapManager.h"
#include "social/ArenaData.h"
#include "social/RankListManager.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"

namespace {

// The game's canvas, kept across scene loads by the screen manager.
void EnsureGameCanvas() {
    // Looked up by name first, so that the second scene to be built reuses the canvas of the first
    // instead of adding another.
    if (!engine::GameObject::Find("Canvas")) engine::UiRoot::Create();
    UIMgr::Instance();
}

void BuildStartScene() {
    EnsureGameCanvas();
    // The poll and the objects below are kept across scene loads.
    MaintenanceMgr::Instance();
    engine::GameObject::Create("ModuleMsgMgr")->AddComponent<Fennick::ModuleMsgMgr>();
    // Guarded because the object outlives scene loads: a second pass would otherwise add a second
    // one.
    if (!TTImpl::Instance) {
        engine::GameObject* store = engine::GameObject::Create("TTImpl");
        engine::Object::DontDestroyOnLoad(store);
        store->AddComponent<TTImpl>();
    }
    // Returning here also keeps the Counter below, which has no check of its own, from being
    // created twice.
    if (GameManager* kept = GameManager::Instance()) {
        // A restart in place built the scene again: the kept root runs its start once more.
        kept->StartGame();
        return;
    }
    engine::Object::DontDestroyOnLoad(
        engine::GameObject::Create("Counter")->AddComponent<Counter>()->gameObject());
    CounterHelper::Instance();
    // The design tables and the account layer are put in place before the root that is created
    // last.
    if (!ConfigManager::Instance())
        engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    if (!AccountManager::Instance())
        engine::GameObject::Create("AccountManager")->AddComponent<AccountManager>();
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Written after AddComponent has returned, so code that runs during the add still sees the
    // earlier value.
    root->startOnFirstFrame = true;
}

void BuildMainScene() {
    EnsureGameCanvas();
    UIMgr::TryAsyncOpen<UI_Main>();
}

}  // namespace

void StartScene::Register() {
    engine::SceneManager::RegisterScene(kName, BuildStartScene);
    engine::SceneManager::RegisterScene(GameManager::kMainScene, BuildMainScene);
    // The name is read when the dump is taken, not at registration, and is returned as JSON text:
    // StartScene comes out with its quotes.
    engine::StateDump::Register(
        "scene", [] { return nlohmann::json(engine::SceneManager::GetActiveScene().name).dump(); });
    engine::StateDump::Register("platform", [] { return Fennick::PlatformManager::DumpState(); });
    engine::StateDump::Register("storeSdk", [] { return Fennick::TapTapManager::DumpState(); });
    engine::StateDump::Register("analytics", [] { return AnalyticsCtrl::DumpState(); });
    CardUtils::RegisterStateDump();
    MilitaryManager::RegisterStateDump();
    CrusadeManager::RegisterStateDump();
    GameManager::RegisterDumpKeys();
    UI_Main::RegisterStateDump();
    ArenaData::RegisterStateDump();
    IMActivityManager::RegisterStateDump();
    RankListManager::RegisterStateDump();
    DailyManager::RegisterStateDump();
    GuideManager::RegisterStateDump();
    MiniGameManager::RegisterStateDump();
    ChangeJournal::RegisterStateDump();
}

bool StartScene::ServerKnown() {
    // The override wins before the publish configuration is looked at, so it works even when none
    // has arrived.
    if (!Http::ReleaseServerOverride.empty()) return true;
    const auto& cfg = Fennick::SdkMgr::Instance()->remotePublishCfg;
    if (!cfg || !cfg->serverDict) return false;
    auto it = cfg->serverDict->find("ReleaseServer");
    // An entry that is present but empty counts as no server, the same as a missing one.
    return it != cfg->serverDict->end() && !it->second.empty();
}
