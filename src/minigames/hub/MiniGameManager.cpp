/*
 * Loads the mini-game table, joins each entry with the player's stored plays and level, and moves
 * between the main scene and a game's scene. OnEnterMain has to succeed first, since MiniGameList
 * is built from the table it reads and the lookups search that list. The refresh event rebuilds
 * the list from the same table without loading it again. Scene changes and loading finish later
 * through callbacks, which therefore carry copies of what they need.
 */
#include "minigames/hub/MiniGameManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "boot/AssetsLoaderMgr.h"
#include "boot/LoadSceneManager.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "data/NetExtraDataMgr.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/StateDump.h"
#include "engine/core/TextAsset.h"
#include "hub/UI_Main.h"
#include "minigames/hub/UI_MiniGame.h"
#include "minigames/hub/UI_MiniGameLevel.h"
#include "ui/UIMgr.h"

namespace {

constexpr const char* kRefreshOn5 = "NotifyRefreshOn5";

// The main screens a game's scene replaces; closed, kept for the return.
constexpr const char* kMiniGameHiddenScreens[] = {"UI_Main",  "UI_War",  "UI_Military",   "UI_Giant",
                                                  "UI_World", "UI_Boss", "UI_Expedition", "UI_InviteFriend"};

}  // namespace

void MiniGameManager::OnGetNewInstance() {
    Fennick::EventManager::Instance()->RegisterEvent<&MiniGameManager::RefreshMiniGameData>(kRefreshOn5,
                                                                                            this);
    // Remembers which instance is registered, so that only this one unregisters and a second call
    // does nothing.
    listening_ = this;
}

void MiniGameManager::OnDestroyInstance() {
    if (listening_ != this) return;
    Fennick::EventManager::Instance()->RemoveEvent<&MiniGameManager::RefreshMiniGameData>(kRefreshOn5, this);
    listening_ = nullptr;
}

void MiniGameManager::ResetForTests() {
    // Unregisters before the singleton is reset, or the event manager would keep a pointer to the
    // old instance.
    if (listening_) listening_->OnDestroyInstance();
    Singleton<MiniGameManager>::ResetForTests();
}

// Orders by Sort, with the lower Id first on a tie. Entries given as Sort/Id 2/7, 1/9 and 1/3 come
// out as ids 3, 9, 7.
void MiniGameManager::SortCfgs(std::vector<MiniGameCfg>& list) {
    std::stable_sort(list.begin(), list.end(), [](const MiniGameCfg& a, const MiniGameCfg& b) {
        return a.Sort != b.Sort ? a.Sort < b.Sort : a.Id < b.Id;
    });
}

void MiniGameManager::OnEnterMain(const std::function<void(bool)>& cb) {
    Fennick::LogMgr::LogNormal("MiniGameManager OnEnterMain");
    const std::string address = cfgAddress;
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::TextAsset>(
        address, [cb, address](std::shared_ptr<engine::TextAsset> text) {
            MiniGameManager* self = MiniGameManager::Instance();
            std::vector<MiniGameCfg> list;
            if (!text) {
                Fennick::LogMgr::LogError("MiniGameManager: no mini-game table at ", address);
                if (cb) cb(false);
                return;
            }
            // Parsed into a local list, so a table that fails to read leaves the previous one in
            // place.
            if (engine::JsonResult r = engine::FromJson(text->text(), list, address); !r) {
                Fennick::LogMgr::LogError("MiniGameManager: the mini-game table at ", address,
                                          " does not read: ", r.error);
                if (cb) cb(false);
                return;
            }
            SortCfgs(list);
            self->_miniGameCfgList = std::move(list);
            self->RefreshMiniGameData();
            if (cb) cb(true);
        });
}

// Builds a new list and then replaces the old one, which invalidates pointers obtained earlier
// from GetMiniGameDataByCfgId.
void MiniGameManager::RefreshMiniGameData() {
    std::vector<MiniGameData> list;
    bool countChanged = false;
    std::shared_ptr<NetExtraData> extra = NetExtraDataMgr::Instance()->GetNetExtraData();
    for (const MiniGameCfg& cfg : _miniGameCfgList) {
        MiniGameData data;
        data.Cfg = cfg;
        // Only a game with no stored count receives InitCount; a stored 0 counts as present and is
        // not refilled.
        if (extra && !extra->miniGameRemainCountDict.contains(data.Key())) {
            data.RemainCount(cfg.InitCount);
            countChanged = true;
        }
        data.MiniGameNetData = MiniGameNetData{};
        // The overload without arguments reads the record, so the fresh copy gets the stored
        // level, or 1 when there is none.
        data.MiniGameNetData.CurrentLevel = data.CurrentLevel();
        list.push_back(std::move(data));
    }
    MiniGameList = std::move(list);
    // Saved once after the loop, however many counts were added.
    if (countChanged) NetExtraDataMgr::Instance()->SaveNetExtraData(nullptr);
    if (UI_MiniGame* menu = UIMgr::Find<UI_MiniGame>()) menu->RefreshUI();
}

MiniGameData* MiniGameManager::GetMiniGameDataByCfgId(int cfgId) {
    for (MiniGameData& data : MiniGameList)
        if (data.Cfg.Id == cfgId) return &data;
    return nullptr;
}

// A negative i spends plays and a positive one grants them. With 1 play left, -1 leaves 0 and
// returns true, while -2 returns false and changes nothing.
bool MiniGameManager::ChangeCount(int cfgId, int i) {
    MiniGameData* data = GetMiniGameDataByCfgId(cfgId);
    if (!data) return false;
    if (i <= 0 && data->RemainCount() < -i) return false;
    data->RemainCount(std::max(0, data->RemainCount() + i));
    NetExtraDataMgr::Instance()->SaveNetExtraData(nullptr);
    return true;
}

void MiniGameManager::StartMiniGame(int cfgId, TextCallback callback) {
    MiniGameData* data = GetMiniGameDataByCfgId(cfgId);
    if (!data) {
        Fennick::LogMgr::LogError("MiniGameManager: no mini-game ", cfgId, " to start");
        return;
    }
    CurRunMiniGameCfgId = data->Cfg.Id;
    UIMgr* ui = UIMgr::Instance();
    for (const char* screen : kMiniGameHiddenScreens) ui->CloseUI(std::string(screen), false);
    ui->DisposeUI<UI_MiniGame>();
    // Copied because the list behind data may be rebuilt before the scene has loaded.
    const std::string scene = data->Cfg.Scene;
    LoadSceneManager::Instance()->LoadScene(
        scene,
        [scene, callback] {
            // The caller hears of the loaded scene before the level screen is requested.
            if (callback) callback(std::nullopt);
            if (scene == kZizUzevurScene) UIMgr::TryAsyncOpen<UI_MiniGameLevel>();
        },
        true);
}

void MiniGameManager::BackToMain(TextCallback callback) {
    LoadSceneManager::Instance()->LoadScene(
        GameManager::kMainScene,
        [callback] {
            UIMgr::TryAsyncOpen<UI_Main>("", [callback](UI_Main*) {
                // The level screen goes only once the main screen is open; the caller's callback
                // and the back-over event follow in that order.
                UIMgr::Instance()->DisposeUI<UI_MiniGameLevel>();
                if (callback) callback(std::nullopt);
                Fennick::EventManager::Instance()->DispatchEvent(kBackOverEvent);
            });
        },
        true);
}

void MiniGameManager::RegisterStateDump() {
    engine::StateDump::Register("miniGames", [] {
        nlohmann::json games = nlohmann::json::array();
        for (const MiniGameData& data : MiniGameManager::Instance()->MiniGameList)
            games.push_back({{"id", data.Cfg.Id},
                             {"scene", data.Cfg.Scene},
                             {"remain", data.RemainCount()},
                             {"level", data.MiniGameNetData.CurrentLevel}});
        return games.dump();
    });
}
