// The battle modes' entries, scene handlers and exits.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "battle/BaseSoldier.h"
#include "battle/BattleExtention.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/NormalLevelAI.h"
#include "battle/NormalPVPAI.h"
#include "battle/SoldierIndex.h"
#include "battle/SoldierProperty.h"
#include "battle/UI_BattleFormation_New.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/SaveJsonData.h"
#include "core/TimerManager.h"
#include "core/Utils.h"
#include "data/BattleEnemyConfig.h"
#include "data/WorldBossConfig.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "events/passes/LinkageConfig.h"
#include "events/passes/LinkageManager.h"
#include "events/passes/UI_Boss.h"
#include "events/passes/UI_Linkage.h"
#include "events/passes/UI_LinkagePrebattle.h"
#include "hub/DailyMissionManager.h"
#include "hub/DailyMissonType.h"
#include "hub/UI_Main.h"
#include "military/CrusadeSaveData.h"
#include "military/UI_ExpeditionFormation.h"
#include "net/NetTime.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "platform/DirectConditionChecker.h"
#include "platform/DirectOutcomeBase.h"
#include "platform/DirectOutcomeManager.h"
#include "platform/TTImpl.h"
#include "shop/FirstChargeManager.h"
#include "shop/Purchaser.h"
#include "tutorial/GuideManager.h"
#include "tutorial/UI_Guide3.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "units/special/IWorldBoss.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace {

// Carries the player from the menus into a battle mode and back. An entry closes the other
// screens, sets the mode and loads a scene; a handler then opens the formation or pre-battle
// screen, starts the music and spawns the enemy; the exit loads the main scene and reopens the
// mode's screens in a callback. Data reaches the handlers through members such as CurEnemyGroup or
// through a std::any list, which must keep the same order and types on both sides. inSea is shared
// too: entries set it before the load and the formation screen reads it afterwards. A replay skips
// these handlers and runs its caller's callback.
constexpr const char* kModesGrassPlain = "Scene_grass_plain";
constexpr const char* kModesOceanPlain = "Scene_ocean_plain";
// Counter key that ExitFromPVE checks before asking for the offline reward; once the count reaches
// 1, the request is skipped.
constexpr const char* kOfflineRewardOnce = "RequestOfflineRewardFromExitBattleCount";

// The campaign's and expedition's music: the boss tune for a boss army.
void ModesPlayArmyMusic(const std::string& army) {
    if (BattleHelper::GetEnemyIsBoss(army))
        SoundMgr::Instance()->PlayBGM("bgm3", 0.25f);
    else
        SoundMgr::Instance()->PlayBGM("bgm2", 0.5f);
}

// Same tune and volume as the boss branch above, for modes that don't choose the music by army.
void ModesPlayBattleMusic() {
    SoundMgr::Instance()->PlayBGM("bgm3", 0.25f);
}

void ModesOpen(const std::string& name) {
    UIMgr::Instance()->OpenUI<UIBase>(name);
}

// Reads one argument of an entry's list without throwing: an index past the end or a different
// stored type gives null. The type must match exactly, so a long stored where int is asked for
// also gives null. The pointer refers into ps and is valid only as long as ps is.
template <class T>
const T* ModesArg(const std::vector<std::any>& ps, size_t i) {
    return i < ps.size() ? std::any_cast<T>(&ps[i]) : nullptr;
}

// A saved unit's health: the text, or the older plain number when the text is below 0.
BigNumber ModesSavedHealth(const EnemySerializeData& save) {
    // Only a negative text value selects the old number. With text -1 and curHp 40 the result is
    // 40; with text 0 it stays 0, so a unit saved as dead is not revived by its old field.
    const BigNumber hp(save.curHpBM);
    return hp < BigNumber::Zero() ? BigNumber(save.curHp) : hp;
}

}  // namespace

void BattleManager::LoadBattleScene(const std::string& sceneName, std::vector<std::any> ps) {
    // The load finishes later, so the callback holds a Ref and tests it before use instead of
    // relying on a bare this. The arguments move into the closure and are handed to
    // onLoadBattleScene unchanged.
    engine::Ref<BattleManager> self(this);
    LoadSceneManager::Instance()->LoadScene(
        sceneName,
        [self, ps = std::move(ps)] {
            if (self) self->onLoadBattleScene(ps);
        },
        true);
}

void BattleManager::OpenBattleFormation() {
    // Copied to a local so the asynchronous callback does not need the manager and uses the value
    // from when the screen was requested.
    const bool sea = inSea;
    UIMgr::TryAsyncOpen<UI_BattleFormation_New>("", [sea](UI_BattleFormation_New* screen) {
        if (screen) screen->SetBattleFormationUI(sea);
    });
}

// Undoes what an entry did before it found its data missing: closed screens, frame rate and battle
// mode. Callers must return straight after it, before LoadBattleScene. The log text is also the
// popup the player sees. Values already stored, such as CurEnemyGroup, are left as they are.
void BattleManager::RefuseEntry(const std::string& log) {
    // Nothing was loaded: the player is put back where the entry found them.
    Fennick::LogMgr::LogError(log);
    for (const std::string& name : closedByEntry_) ModesOpen(name);
    // Emptied after reopening, because ExitFromPVE searches this list for UI_Main and would
    // otherwise find names from the refused entry.
    closedByEntry_.clear();
    SetFrameRate(false);
    SetBattleMode(BattleMode::NOT_IN_BATTLE);
    Utils::ShowPopups(log, 2, false);
}

// ---- campaign

void BattleManager::EnterPVE(const std::string& enemyGroup, int enemyGroupLevel,
                             const BigNumber& enemyLevelRate, int pcAvgLevel,
                             const std::string& battleScene) {
    // Taken before the load starts, so time measured from it includes loading.
    battleStart = NetTime::GetNowTimeS();
    CloseOtherUI();
    SetFrameRate(true);
    SetBattleMode(BattleMode::PVE);
    // The campaign loads its scene with an empty argument list, so the fight's data waits in
    // members; onLoadScene_PVE picks its music from CurEnemyGroup.
    CurPCAvgLv = pcAvgLevel;
    CurEnemyGroup = enemyGroup;
    CurEnemyGroupLevel = enemyGroupLevel;
    CurEnemyLevelRate = enemyLevelRate;
    Fennick::LogMgr::LogNormal(
        engine::NetFormat::Format("当前敌人的组：{0} ==当前敌人组的等级：{1} ==当前敌人关卡系数：{2}",
                                  enemyGroup, enemyGroupLevel, enemyLevelRate.ToString()));
    // Looked up after the screens are closed and the mode is set, which is why a missing army goes
    // through RefuseEntry and not a plain return.
    std::shared_ptr<BattleEnemyConfig> army = AssetsManager::Instance()->FindBattleEnemy(enemyGroup);
    if (!army) {
        RefuseEntry("没有此敌人组配置文件：" + enemyGroup);
        return;
    }
    // Must be set before the load: OpenBattleFormation reads inSea once the scene is up.
    inSea = army->inSea;
    LoadBattleScene(BattleHelper::FromatBattleSceneStr(battleScene, army->battleSceneType), {});
}

// Runs once the campaign scene is loaded. The guide is touched only while Guide3 is current and
// its screen is found; otherwise the battle is set up without it.
void BattleManager::onLoadScene_PVE() {
    OpenBattleFormation();
    if (GuideManager::CurrentGuide() == GuideType::Guide3)
        if (auto* guide = UIMgr::Instance()->FindUI<UI_Guide3>(UI_Guide3::kGuideName)) {
            guide->transform()->SetAsLastSibling();
            guide->InitBattleFormationGuide();
        }
    ModesPlayArmyMusic(CurEnemyGroup);
    GenerateSoldierAll_AI_PVE();
    // The campaign uses NormalLevelAI, while arena and friend battles install NormalPVPAI through
    // the same call.
    if (BattleGameScene* scene = GameSceneRoot()) scene->SetPVPAI<NormalLevelAI>();
}

// Records the result first, then loads the main scene and reopens the map. The war record changes
// only on a win; the guide steps run after a loss as well.
void BattleManager::ExitFromPVE(bool isWin, bool /*finishBattle*/) {
    WarManager::exitFromBattle = true;
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> war = root ? root->getWarData() : nullptr;
    // Without a war record the event reports stage 0, and even a win then takes the else branch
    // below, with no progress saved.
    Counter::onEvent("stage_battle",
                     Counter::Properties{{"stage_level", war ? war->curWarLevel : 0}, {"result", isWin}});
    if (war && isWin) {
        // The record is fully updated before Init and SetDirty are called, so both work with the
        // new area, the removed enemy and the occupied flag.
        war->curArea = war->curBattleArea;
        war->battleCount += 1;
        war->enemyTransDict.erase(war->curBattleArea);
        war->areaOccupyDict[war->curBattleArea] = true;
        WarManager::Instance()->Init(true);
        war->SetDirty();
        if (UI_War* screen = UIMgr::Instance()->FindUI<UI_War>()) screen->UpdateEnemyInfoText();
        DailyMissionManager::Instance()->SaveDailyMissionData(DailyMissonType::打败n个敌人, 1);
        // battleCount rises by one per win here, so the equality tests hit on the 1st, 7th and
        // 13th. Going from 6 to 7 sends counter 6; going from 7 to 8 sends nothing. Testing before
        // the increment would shift each of these by one win.
        if (war->battleCount == 13) CounterHelper::SendTjCounter(9);
        if (war->battleCount == 7) CounterHelper::SendTjCounter(6);
        if (war->battleCount == 1) CounterHelper::SendTjCounter(1);
    } else {
        WarManager::Instance()->Init(true);
    }
    GuideManager* guides = GuideManager::Instance();
    if (guides->CurGuideType == GuideType::Guide3) {
        // The guide moves on whether the battle was won or lost.
        guides->NextGuide();
        // A battle left before the guide's last step: its layer would cover the main screen.
        if (UIMgr::Instance()->FindUI<UI_Guide3>(UI_Guide3::kGuideName))
            UIMgr::Instance()->CloseGuideUI(UI_Guide3::kTypeName, true);
    }
    guides->ReachCondition(GuideCondition::FirstFinishBattle);

    engine::Ref<BattleManager> self(this);
    LoadMainFromBattle([self] {
        // The main screen under the map comes back with it: a page opened from the map later
        // hands the bottom bar back to it.
        if (self && std::find(self->closedByEntry_.begin(), self->closedByEntry_.end(), "UI_Main") !=
                        self->closedByEntry_.end())
            ModesOpen("UI_Main");
        // Opened after UI_Main so that the map comes on top of it.
        ModesOpen("UI_War");
        if (UI_Main* main = UI_Main::Find()) main->RefreshButtonState();
        RefreshGIFAnima();
        GuideManager::Instance()->ShowGuide();
        GameManager* game = GameManager::Instance();
        std::shared_ptr<PlayerData> player = game ? game->getPlayerData() : nullptr;
        // The count goes up only when RequestByType returns true, so a refused request is tried
        // again on the next campaign exit. The count is tested first, so after a success no
        // further request is made.
        if (player && player->getCommonCount(kOfflineRewardOnce) < 1 &&
            DirectOutcomeManager::Instance()->RequestByType(DirectOutcomeType::OfflineReward,
                                                            DirectFromType::ExitFromPVE))
            player->changeCommonCount(kOfflineRewardOnce, 1);
        if (self && self->shouldShowGift) {
            // Cleared before the popup opens, so one raised flag shows the gift once.
            self->shouldShowGift = false;
            Purchaser::ShowNewPlayerGiftPop();
        }
        std::shared_ptr<WarData> record = game ? game->getWarData() : nullptr;
        TTImpl* tt = TTImpl::Instance.get();
        if (record && record->curWarLevel == 2 && tt && tt->Use1411BConfig())
            FirstChargeManager::Instance()->CheckOpenFirstChargeUI("ExitFromPVE");
    });
}

// ---- arena

void BattleManager::EnterPVP(const GroupSerializeData& army, int pcAvgLevel) {
    Fennick::LogMgr::LogNormal("Enter PVP");
    CloseOtherUI();
    SetFrameRate(true);
    CurPCAvgLv = pcAvgLevel;
    SetBattleMode(BattleMode::PVP);
    CurPVPEnemyData = army;
    inSea = army.inSea;
    Counter::StartBattle(static_cast<int>(BattleMode::PVP), 0, 0);
    LoadBattleScene(inSea ? kModesOceanPlain : kModesGrassPlain, {});
}

void BattleManager::OnLoadScene_PVP() {
    // The enemy is generated before any screen opens, so a failed army never shows the formation
    // screen and leads to the timed exit below.
    if (GeneratePVP_AI()) {
        OpenBattleFormation();
        ModesPlayBattleMusic();
        if (BattleGameScene* scene = GameSceneRoot()) scene->SetPVPAI<NormalPVPAI>();
        return;
    }
    engine::Ref<BattleManager> self(this);
    // Leaves 0.1 seconds later and not from inside the load handler; the Ref is tested because the
    // manager may be gone by then.
    TimerManager::Instance()->ApplyTimer(
        0.1f,
        [self] {
            if (!self) return;
            self->ExitBattleScene(false, false);
            Utils::ShowPopups("PVP GSD Error,Exit Battle!", 3.5f, false);
        },
        true);
}

// Win and loss return the same way: the three screens open from the outermost to the arena itself.
void BattleManager::ExitFromPVP(bool /*isWin*/, bool /*finishBattle*/) {
    LoadMainFromBattle([] {
        ModesOpen("UI_Main");
        ModesOpen("UI_World");
        ModesOpen("UI_Arena");
        RefreshGIFAnima();
    });
}

// ---- world boss

void BattleManager::EnterWorldBoss(const WorldBossConfig& bossConfig, const std::string& activityId) {
    ActivityId = activityId;
    CloseOtherUI();
    SetFrameRate(true);
    SetBattleMode(BattleMode::WORLDBOSS);
    // Resets what an earlier sea battle may have left, since the formation screen reads this flag.
    // The friend, placing and crossover entries do the same.
    inSea = false;
    // The whole config travels as argument 0, and onLoadScene_WorldBoss casts it back to
    // WorldBossConfig.
    LoadBattleScene(BattleHelper::FromatBattleSceneStr(bossConfig.battleSceneName,
                                                       bossConfig.bossEnemyConfig.battleSceneType),
                    {bossConfig});
}

void BattleManager::onLoadScene_WorldBoss(const std::vector<std::any>& ps) {
    OpenBattleFormation();
    ModesPlayBattleMusic();
    const auto* config = ps.empty() ? nullptr : std::any_cast<WorldBossConfig>(&ps[0]);
    BaseSoldier* boss = nullptr;
    if (config && !config->bossEnemyConfig.soldiersInfo.empty()) {
        const SoldierInfo& first = config->bossEnemyConfig.soldiersInfo.front();
        // Only the first soldier of the config is spawned as the boss, at level 1 and rate 1.
        boss =
            GenerateSoldier_AI_ByBattleEnemy(EnumExtension::GetName(first.soldierType), first.soldierPosition,
                                             first.soldierToward, 1, BigNumber::One());
    }
    // Casting null gives null, so missing data, a failed spawn and a unit that is no IWorldBoss
    // all end in the same early exit.
    auto* worldBoss = dynamic_cast<IWorldBoss*>(boss);
    if (!worldBoss) {
        // A battle whose exit would read a missing boss is never offered.
        Fennick::LogMgr::LogError("无法创建世界Boss");
        engine::Ref<BattleManager> self(this);
        TimerManager::Instance()->ApplyTimer(
            0.1f,
            [self] {
                if (self) self->ExitBattleScene(false, false);
            },
            true);
        return;
    }
    // Step 0 is applied before curWorldBoss is set, so whoever reads that member finds a boss with
    // its first step in place.
    worldBoss->SetStepProperty(0);
    curWorldBoss = boss;
    if (BaseSoldier* bomb = AssetsManager::Instance()->ApplyNewSoldier(SoldierAssetType::Enemy, "BossBomb"))
        AssetsManager::Instance()->RecyleSoldier(bomb);
}

void BattleManager::ExitFromWorldBoss(const WolrdBossResult& /*result*/, bool /*finishBattle*/) {
    // The id is copied into the callback, so reopening the boss page does not depend on the
    // manager after the load.
    LoadMainFromBattle([activityId = ActivityId] {
        ModesOpen("UI_Main");
        ModesOpen("UI_World");
        UI_Boss::Open(activityId, false);
        RefreshGIFAnima();
    });
}

// ---- friends

void BattleManager::EnterFriendBattle(const GroupSerializeData& army) {
    Fennick::LogMgr::LogNormal("Enter FriendBattle");
    CloseOtherUI();
    SetFrameRate(true);
    SetBattleMode(BattleMode::FRIENDBATTLE);
    Counter::StartBattle(static_cast<int>(BattleMode::FRIENDBATTLE), 0, 0);
    // Friend battles are fought on land whatever army.inSea says, which matches the fixed grass
    // scene.
    inSea = false;
    LoadBattleScene(kModesGrassPlain, {army});
}

void BattleManager::OnLoadScene_FriendBattle(const std::vector<std::any>& ps) {
    UIMgr::Instance()->CloseUI("UI_TeacherFriend", false);
    OpenBattleFormation();
    ModesPlayBattleMusic();
    // The army comes from argument 0, not from CurPVPEnemyData as in the arena.
    if (const auto* army = ps.empty() ? nullptr : std::any_cast<GroupSerializeData>(&ps[0]))
        GenerateSoldiersByGroupData(BattleCamp::AI, *army);
    if (BattleGameScene* scene = GameSceneRoot()) scene->SetPVPAI<NormalPVPAI>();
}

void BattleManager::ExitFromFriendBattle(bool /*isWin*/) {
    LoadMainFromBattle([] {
        if (UI_Main* main = UI_Main::Find()) main->RefreshButtonState();
        ModesOpen("UI_World");
        ModesOpen("UI_TeacherFriend");
        RefreshGIFAnima();
    });
}

void BattleManager::EnterPlaceSoldier() {
    Fennick::LogMgr::LogNormal("Enter PlaceSoldier");
    CloseOtherUI();
    SetFrameRate(true);
    SetBattleMode(BattleMode::PLACRSOLDIER);
    inSea = false;
    LoadBattleScene(kModesGrassPlain, {});
}

// Spawns no enemy and installs no AI: this mode only lets the player arrange soldiers.
void BattleManager::OnLoadScene_PlaceSoldier() {
    UIMgr::Instance()->CloseUI("UI_TeacherFriend", false);
    OpenBattleFormation();
    ModesPlayBattleMusic();
}

void BattleManager::ExitFromPlaceSoldier() {
    LoadMainFromBattle([] {
        ModesOpen("UI_World");
        ModesOpen("UI_TeacherFriend");
        UIMgr::Instance()->DisposeUI("UI_BattleFormation_New");
        RefreshGIFAnima();
    });
}

// ---- expedition

void BattleManager::EnterCrusade(const std::string& sceneID, const CrusadeLevelData& crusadeLevel, int level,
                                 const BigNumber& propRate) {
    CloseOtherUI();
    SetFrameRate(true);
    SetBattleMode(BattleMode::CRUSADE);
    Fennick::LogMgr::LogNormal("battleEnemy = " + crusadeLevel.battleEnemy);
    std::shared_ptr<BattleEnemyConfig> army =
        AssetsManager::Instance()->FindBattleEnemy(crusadeLevel.battleEnemy);
    if (!army) {
        RefuseEntry("没有此敌人组配置文件：" + crusadeLevel.battleEnemy);
        return;
    }
    inSea = army->inSea;
    // The handler reads these by position: level data, army, level, rate. Changing the order or a
    // type here makes its casts return null and stops the set-up.
    LoadBattleScene(BattleHelper::FromatBattleSceneStr(sceneID, army->battleSceneType),
                    {crusadeLevel, *army, level, propRate});
}

// Rebuilds the enemy as the last attempt left it, or in full on a first try. If no unit is left
// standing, the level is won at once without a fight.
void BattleManager::onLoadScene_Crusade(const std::vector<std::any>& ps) {
    const auto* crusadeLevel = ModesArg<CrusadeLevelData>(ps, 0);
    const auto* army = ModesArg<BattleEnemyConfig>(ps, 1);
    const auto* level = ModesArg<int>(ps, 2);
    const auto* rate = ModesArg<BigNumber>(ps, 3);
    if (!crusadeLevel || !army || !level || !rate) {
        Fennick::LogMgr::LogError("onLoadScene_Crusade: the entry's data is missing");
        return;
    }
    // The open may finish after a cleared level's win: the screen then stays closed.
    auto cleared = std::make_shared<bool>(false);
    const bool sea = inSea;
    UIMgr::TryAsyncOpen<UI_ExpeditionFormation>("", [cleared, sea](UI_ExpeditionFormation* screen) {
        if (!screen) return;
        if (*cleared)
            UIMgr::Instance()->CloseUI("UI_ExpeditionFormation", false);
        else
            screen->Refresh(sea);
    });
    countableDeadEnemy.SyncInit(crusadeLevel->cacheCountableDeadEnemy);
    ModesPlayArmyMusic(crusadeLevel->battleEnemy);

    // The index given to a soldier is its place in soldiersInfo, not its spawn order. With saved
    // healths 50, 0 and 80, the two spawned units get 0 and 2, so they still match their save
    // entries.
    auto spawn = [&](size_t i) {
        const SoldierInfo& info = army->soldiersInfo[i];
        BaseSoldier* soldier =
            GenerateSoldier_AI_ByBattleEnemy(EnumExtension::GetName(info.soldierType), info.soldierPosition,
                                             info.soldierToward, *level, *rate);
        if (soldier) BattleExtention::GetSoldierIndex(soldier)->SetIndex(static_cast<int32_t>(i));
        return soldier;
    };
    // Units that stand; a missing template does not turn a fight into a free win.
    int standing = 0;
    // Without saved data the level counts as untouched, and the else branch spawns the whole army
    // at its own health.
    if (crusadeLevel->enemySerializeDatas) {
        const std::vector<EnemySerializeData>& saves = *crusadeLevel->enemySerializeDatas;
        // Saves and soldiers pair up by position, and the shorter list sets the limit: with 3
        // saves for 5 soldiers, only the first 3 are considered.
        for (size_t i = 0; i < saves.size() && i < army->soldiersInfo.size(); ++i) {
            const BigNumber hp = ModesSavedHealth(saves[i]);
            if (!(hp > BigNumber::Zero())) continue;
            ++standing;
            // Saved health is applied after spawning, to replace the health the unit was created
            // with.
            if (BaseSoldier* soldier = spawn(i); soldier && soldier->soldierProperty)
                soldier->soldierProperty->SetCurHealth(hp);
        }
    } else {
        for (size_t i = 0; i < army->soldiersInfo.size(); ++i) {
            ++standing;
            spawn(i);
        }
    }
    if (standing > 0) return;
    *cleared = true;
    // Closes a screen that is already open; the shared flag covers one that finishes opening
    // later.
    UIMgr::Instance()->CloseUI("UI_ExpeditionFormation", false);
    EndBattle();
    onBattleWin();
}

void BattleManager::ExitFromCrusade(bool isWin) {
    UIMgr* ui = UIMgr::Instance();
    ui->CloseUI("UI_Battle", true);
    ui->CloseUI("UI_ExpeditionFormation", true);
    // Only the result screen that matches the outcome is disposed of.
    ui->DisposeUI(isWin ? "UI_ExpeditionWin" : "UI_ExpeditionLose");
    LoadMainFromBattle([] {
        if (UI_Main* main = UI_Main::Find()) main->RefreshButtonState();
        ModesOpen("UI_World");
        ModesOpen("UI_Expedition");
        RefreshGIFAnima();
        GuideManager::Instance()->ShowGuide();
    });
}

// ---- crossover

void BattleManager::EnterLinkage(const std::string& sceneID,
                                 const std::shared_ptr<BattleEnemyConfig>& battleEnemy, int enemyExLevel,
                                 const std::vector<int>& skills) {
    CloseOtherUI();
    SetFrameRate(true);
    SetBattleMode(BattleMode::LINKAGE);
    inSea = false;
    Fennick::LogMgr::LogNormal("battleEnemy = " + LinkageManager::Instance()->GetLinkageData()->enemyGroup);
    if (!battleEnemy) {
        RefuseEntry("联动：没有敌人组配置");
        return;
    }
    auto config = engine::Resources::Load<LinkageConfig>(LinkageConfig::AssetPath);
    // The same epoch lookup is repeated after the load. Testing it here lets the entry be refused
    // while the player is still in the menus.
    if (!config || !config->GetEpochProperty(static_cast<int>(battleEnemy->enemyEcoph))) {
        RefuseEntry("联动：没有第" + std::to_string(static_cast<int>(battleEnemy->enemyEcoph)) +
                    "时代的配置");
        return;
    }
    LoadBattleScene(BattleHelper::FromatBattleSceneStr(sceneID, battleEnemy->battleSceneType),
                    {*battleEnemy, enemyExLevel, skills});
}

void BattleManager::onLoadScene_Linkage(const std::vector<std::any>& ps) {
    ModesPlayBattleMusic();
    BattleGameScene* scene = GameSceneRoot();
    // The player's hero is placed by the code below at a configured position.
    if (scene) scene->HidePlaceArea();
    const auto* army = ModesArg<BattleEnemyConfig>(ps, 0);
    const auto* exLevel = ModesArg<int>(ps, 1);
    const auto* skills = ModesArg<std::vector<int>>(ps, 2);
    auto config = engine::Resources::Load<LinkageConfig>(LinkageConfig::AssetPath);
    const EpochProperty* epoch =
        army && config ? config->GetEpochProperty(static_cast<int>(army->enemyEcoph)) : nullptr;
    if (!epoch || !exLevel || !skills) {
        Fennick::LogMgr::LogError("onLoadScene_Linkage: the entry's data is missing");
        return;
    }
    // The enemy's level is the sum of both parts: an extra level of 3 with an epoch level of 10
    // gives 13. The rate stays 1.
    GenerateSoldierAll_AI_ByBattlenemy(*army, *exLevel + epoch->soldierLevel, BigNumber::One());
    if (BaseSoldier* hero = GenerateSoldier_PC("_VizoreRod", config->varkelPosition, -1, false)) {
        hero->SetSoldierAtk(BigNumber(epoch->varkelAtk));
        hero->SetSoldierHp(BigNumber(epoch->varqelHp));
        // Health is reset after the new maximum is set; in the other order it would be based on
        // the old one.
        if (hero->soldierProperty) hero->soldierProperty->ResetHealth();
    }
    // A copy, because skills points into ps, which may be gone when the screen finishes opening.
    const std::vector<int> skillList = *skills;
    UIMgr::TryAsyncOpen<UI_LinkagePrebattle>("", [skillList](UI_LinkagePrebattle* screen) {
        if (screen) screen->SetSkillList(skillList);
    });
}

void BattleManager::ExitFromLinkage(bool /*isWin*/) {
    LoadMainFromBattle([] {
        ModesOpen("UI_Main");
        if (UI_Main* main = UI_Main::Find()) main->RefreshButtonState();
        ModesOpen("UI_Linkage");
        // The state arrives through a callback, so the screen is looked up again at that moment
        // and skipped if it is no longer there. openState must be set before Refresh.
        LinkageManager::Instance()->GetPlayerVedOzIdorActivityState([](const LinkageOpenState& state) {
            if (UI_Linkage* screen = UIMgr::Instance()->FindUI<UI_Linkage>()) {
                screen->openState = state;
                screen->Refresh();
            }
        });
        RefreshGIFAnima();
    });
}

// ---- replay

bool BattleManager::EnterReplay(const std::string& sceneID, std::function<void()> enterCallback) {
    const std::vector<std::string> scenes = BattleGameScene::SceneNames();
    if (std::find(scenes.begin(), scenes.end(), sceneID) == scenes.end()) {
        // A replay's scene comes from a recording: only battle scenes load.
        Fennick::LogMgr::LogError("EnterReplay: not a battle scene: " + sceneID);
        return false;
    }
    CloseOtherUI();
    SetFrameRate(true);
    SetBattleMode(BattleMode::REPLAY);
    // Bypasses LoadBattleScene, so onLoadBattleScene is not called from here; enterCallback has to
    // set up the replay.
    LoadSceneManager::Instance()->LoadScene(sceneID, std::move(enterCallback), true);
    return true;
}
