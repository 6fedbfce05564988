/*
 * Carries every battle mode through its shared stages: preparing the loaded scene, the work of
 * each frame, and the teardown that leads back to "Main". CurBattleMode picks the handler on the
 * way in and the exit on the way out, so it must be set before the scene step runs. While
 * inBattle_ holds, the timed effects advance and, at sea, the reveal marks are rebuilt; dead
 * weapons are recycled regardless of it. underExiting spans the time from the start of a teardown
 * until "Main" has loaded.
 */
#include "battle/BattleManager.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/BaseSoldier.h"
#include "battle/BattleGameScene.h"
#include "battle/SoldierGroup.h"
#include "battle/UI_Battle.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/UI_Object.h"
#include "engine/assets/AnyAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "hub/UI_Main.h"
#include "platform/SdkMgr.h"
#include "ui/NewGIFPlay.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace {

// A held camera is returned without a search. Once the reference is empty the path is looked up
// again, and a failed lookup stores null, so the next call tries afresh. Callers must accept null.
engine::Camera* BattleCameraAt(engine::Ref<engine::Camera>& cache, const char* path) {
    if (engine::Camera* held = cache.get()) return held;
    engine::GameObject* go = engine::GameObject::Find(path);
    cache = go ? go->GetComponent<engine::Camera>() : nullptr;
    return cache.get();
}

}  // namespace

// Both readers fetch the manager when the dump is taken, not at registration. With no manager held
// they report the number of NOT_IN_BATTLE and "false".
void BattleManager::RegisterStateDump() {
    engine::StateDump::Register("battleMode", [] {
        BattleManager* mgr = HeldInstance();
        return std::to_string(static_cast<int>(mgr ? mgr->CurBattleMode : BattleMode::NOT_IN_BATTLE));
    });
    engine::StateDump::Register("inBattle", [] {
        BattleManager* mgr = HeldInstance();
        return std::string(mgr && mgr->InBattle() ? "true" : "false");
    });
}

void BattleManager::BattleTimeScale(float value) {
    battleTimeScale_ = value;
    engine::Time::timeScale(value);
}

BattleGameScene* BattleManager::GameSceneRoot() {
    if (BattleGameScene* held = gameSceneRoot_.get()) return held;
    engine::GameObject* go = engine::GameObject::Find(BattleGameScene::kRootName);
    gameSceneRoot_ = go ? go->GetComponent<BattleGameScene>() : nullptr;
    return gameSceneRoot_.get();
}

engine::Camera* BattleManager::BattleMainCamera() {
    return BattleCameraAt(battleMainCamera_, "RenderCameras/NormalLayerCamera");
}

engine::Camera* BattleManager::HighLayerCamera() {
    return BattleCameraAt(highLayerCamera_, "RenderCameras/HighLayerCamrea");
}

// Loads the record only when none is held. onLoadBattleScene replaces the record, so fetch this
// reference again after a scene step instead of keeping it.
LastFromationData& BattleManager::lastFromationData() {
    if (!lastFormation_) lastFormation_ = SaveDataMgr::Instance()->LoadPlayerData<LastFormationSave>();
    return lastFormation_->formationData;
}

void BattleManager::PauseBattle() {
    engine::Time::timeScale(0);
}

// PauseBattle writes 0 to the engine only and leaves battleTimeScale_ alone. At speed 2, a pause
// gives 0 and this call brings back 2.
void BattleManager::ResumeBattle() {
    engine::Time::timeScale(battleTimeScale_);
}

// Setting a fighting mode leaves inBattle_ as it was: choosing a mode does not begin the battle.
void BattleManager::SetBattleMode(BattleMode mode) {
    CurBattleMode = mode;
    if (mode == BattleMode::NOT_IN_BATTLE) inBattle_ = false;
}

void BattleManager::SetFrameRate(bool isEnter) {
    // A missing configuration counts as high frame rates being off, so the 30 or 60 still applies.
    // With the flag on, the rate is left untouched in both directions.
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (config && config->openHigtFrameRate) return;
    GameManager::SetTargetFrameRate(isEnter ? 30 : 60);
}

void BattleManager::CloseOtherUI() {
    UIMgr* ui = UIMgr::Instance();
    // Emptied first, so the list holds only what this entry hides and not the screens of an
    // earlier one.
    closedByEntry_.clear();
    for (const char* name : {"UI_Main", "UI_War", "UI_Military", "UI_Giant", "UI_World", "UI_Boss",
                             "UI_Expedition", "UI_NewNoADPop", "UI_ADTicket_2"}) {
        // The active state has to be read before CloseUI hides the screen. One that was already
        // hidden is not noted, and so is not put back if the entry is refused.
        auto it = ui->UICaches.find(name);
        if (it != ui->UICaches.end() && it->second && it->second->gameObject()->activeSelf())
            closedByEntry_.push_back(name);
        ui->CloseUI(name, false);
    }
}

void BattleManager::RefreshGIFAnima() {
    GameManager* root = GameManager::Instance();
    // Only a set LowQualityMark stops the restart; without a GameManager it goes ahead.
    if (root && root->LowQualityMark) return;
    UIMgr* ui = UIMgr::HeldInstance();
    if (!ui) return;
    UI_Object* screen = ui->FindUI<UI_Object>();
    if (!screen || !screen->Content) return;
    for (NewGIFPlay* gif : screen->Content->gameObject()->GetComponentsInChildren<NewGIFPlay>(true))
        gif->Play(true);
}

// The mode handler comes last because it relies on the groups, the formation and the reset kill
// counter being in place. A missing side root is logged and the step continues, leaving that side
// without a group.
void BattleManager::onLoadBattleScene(const std::vector<std::any>& ps) {
    BattleTimeScale(1);
    lastFormation_ = SaveDataMgr::Instance()->LoadPlayerData<LastFormationSave>();
    BattleGameScene* scene = GameSceneRoot();
    if (engine::Transform* pcRoot = scene ? scene->PCGroup.get() : nullptr) {
        engine::GameObject* group = engine::GameObject::Create("Group", pcRoot);
        group->AddComponent<SoldierGroup>();
    } else {
        Fennick::LogMgr::LogError("onLoadBattleScene: the scene has no player root");
    }
    if (engine::GameObject* aiRoot = engine::GameObject::Find("AIGroups")) {
        engine::GameObject* group = engine::GameObject::Create("Group", aiRoot->transform());
        group->AddComponent<SoldierGroup>()->SetCamp(BattleCamp::AI, false);
    } else {
        Fennick::LogMgr::LogError("onLoadBattleScene: the scene has no object \"AIGroups\"");
    }
    countableDeadEnemy.Reset();
    Fennick::LogMgr::LogNormal("Battle Mode = " + EnumExtension::GetName(CurBattleMode));
    // The PVE, PVP and PLACRSOLDIER handlers receive nothing from ps, so whatever they need must
    // already be in the manager's fields.
    switch (CurBattleMode) {
        case BattleMode::PVE:
            onLoadScene_PVE();
            break;
        case BattleMode::PVP:
            OnLoadScene_PVP();
            break;
        case BattleMode::WORLDBOSS:
            onLoadScene_WorldBoss(ps);
            break;
        case BattleMode::CRUSADE:
            onLoadScene_Crusade(ps);
            break;
        case BattleMode::LINKAGE:
            onLoadScene_Linkage(ps);
            break;
        case BattleMode::FRIENDBATTLE:
            OnLoadScene_FriendBattle(ps);
            break;
        case BattleMode::PLACRSOLDIER:
            OnLoadScene_PlaceSoldier();
            break;
        case BattleMode::REPLAY:  // the replay's entry passes its own scene step
        case BattleMode::NOT_IN_BATTLE:
            break;
    }
}

void BattleManager::TickRecyleDeadWeapon() {
    for (auto& [camp, weapons] : livingWeaponSoldier) {
        // The dead are gathered first and removed afterwards, so the registry is not changed while
        // ForEach walks it. Each leaves the registry before going to its pool, so no pooled weapon
        // stays listed as living.
        std::vector<BaseSoldier*> dead;
        weapons.ForEach([&](BaseSoldier* weapon) {
            if (weapon->isDead()) dead.push_back(weapon);
        });
        for (BaseSoldier* weapon : dead) {
            weapons.Remove(weapon);
            AssetsManager::Instance()->RecyleSoldier(weapon);
        }
    }
}

void BattleManager::RecyleAllLivingWeapon() {
    for (auto& [camp, weapons] : livingWeaponSoldier)
        weapons.ForEach([](BaseSoldier* weapon) { AssetsManager::Instance()->RecyleSoldier(weapon); });
    livingWeaponSoldier.clear();
}

// Walks the groups' own lists rather than the registries, because a soldier that died in battle
// has left its registry but may still be listed in its group. Empty references are skipped.
void BattleManager::CollectSoldierAsset() {
    BattleGameScene* scene = GameSceneRoot();
    if (!scene) return;
    for (engine::Transform* root : {scene->PCGroup.get(), scene->AIGroup.get()}) {
        if (!root) continue;
        for (SoldierGroup* group : root->gameObject()->GetComponentsInChildren<SoldierGroup>(true))
            for (const engine::Ref<BaseSoldier>& s : group->soldiers)
                if (BaseSoldier* soldier = s.get()) AssetsManager::Instance()->RecyleSoldier(soldier);
    }
}

void BattleManager::Update() {
    TickRecyleDeadWeapon();
    if (inBattle_) TickEffect();
}

void BattleManager::TickEffect() {
    // Scaled time makes the effects follow the battle speed: at speed 2 a real frame of 0.02
    // seconds advances them by 0.04, and during a pause by 0.
    const auto delta = static_cast<float>(engine::Time::deltaTime());
    atkUpTick.Tick(delta);
    recHpTick.Tick(delta);
}

void BattleManager::LateUpdate() {
    if (inBattle_ && inSea) RevealInvisables();
}

void BattleManager::RevealInvisables() {
    // Marks are built fresh after the units have moved and hold for the next frame's targeting.
    auto reset = [](BaseSoldier* s) { s->ResetInvisableStatus(); };
    pcTotalSoldiers.ForEach(reset);
    aiTotalSoldiers.ForEach(reset);
    // Starts only after both sides are fully reset. Resetting and revealing unit by unit would let
    // a later reset wipe a mark that an earlier unit had just set.
    auto reveal = [](BaseSoldier* s) { s->onAntiInvisable(); };
    pcTotalSoldiers.ForEach(reveal);
    aiTotalSoldiers.ForEach(reveal);
}

void BattleManager::ExitBattleScene(bool isWin, bool /*finishBattle*/) {
    if (underExiting) return;
    // Also lifts a pause, which would otherwise leave the engine's time scale at 0 during the
    // exit.
    BattleTimeScale(1);
    underExiting = true;

    CollectSoldierAsset();
    AssetsManager* assets = AssetsManager::Instance();
    assets->RecyleAllWeapon();
    RecyleAllLivingWeapon();
    assets->RecyleAllEffect();

    UIMgr* ui = UIMgr::Instance();
    ui->DisposeUI("UI_Battle");
    ui->DisposeUI("UI_BattleFormation_New");
    if (SoundMgr* sound = SoundMgr::HeldInstance()) sound->StopSound();

    // Saved before SetBattleMode overwrites it; reading CurBattleMode in the switch would send
    // every exit to the default branch.
    const BattleMode mode = CurBattleMode;
    SetBattleMode(BattleMode::NOT_IN_BATTLE);
    inBattle_ = false;
    switch (mode) {
        case BattleMode::PVE:
            ExitFromPVE(isWin, false);
            break;
        case BattleMode::PVP:
            ExitFromPVP(false, false);
            break;
        case BattleMode::WORLDBOSS:
            ExitFromWorldBoss(GetWolrdBossResult(), false);
            break;
        case BattleMode::CRUSADE:
            ExitFromCrusade(isWin);
            break;
        case BattleMode::FRIENDBATTLE:
            ExitFromFriendBattle(false);
            break;
        case BattleMode::LINKAGE:
            ExitFromLinkage(false);
            break;
        // PLACRSOLDIER and REPLAY have no case of their own and end here, with the world and
        // friend screens reopened once "Main" is loaded.
        default:
            LoadMainFromBattle([] {
                if (UI_Main* main = UIMgr::Find<UI_Main>()) main->RefreshButtonState();
                UIMgr* screens = UIMgr::Instance();
                screens->OpenUI<UIBase>("UI_World");
                screens->OpenUI<UIBase>("UI_TeacherFriend");
                RefreshGIFAnima();
            });
            break;
    }

    SoundMgr::Instance()->PlayBGM("bgm1", 0.5f, true);
    SetFrameRate(false);
    Fennick::SdkMgr::Instance()->canSendSubscribe = true;
}

void BattleManager::LoadMainFromBattle(std::function<void()> then) {
    // The load may outlive the manager, so the loaded step holds a checked reference instead of a
    // bare this.
    engine::Ref<BattleManager> self(this);
    LoadSceneManager::Instance()->LoadSceneWithAssets<engine::AnyAsset>(
        kMainScene, ReloadGifAssets(),
        [](const std::string& path, std::shared_ptr<engine::AnyAsset> asset) {
            AssetsManager::Instance()->OnLoadAsset(path, std::move(asset));
        },
        [self, then = std::move(then)] {
            engine::Resources::UnloadUnusedAssets();
            // Cleared before `then` runs, so an exit requested from there on is not ignored.
            // `then` may be empty, and it runs even if the manager is gone.
            if (self) self->underExiting = false;
            if (then) then();
        },
        true);
}
