// The battle manager's spawning: enemies from an enemy army configuration, either side from army
// JSON, placed player soldiers, the placement population, replacing and clearing placed
// soldiers, and the last formation.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleConfig_AssetItem.h"
#include "battle/BattleExtention.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/FormationManager.h"
#include "battle/HeroSkillAgent.h"
#include "battle/SoldierGroup.h"
#include "battle/SoldierProperty.h"
#include "battle/UI_BattleFormation_New.h"
#include "battle/UI_BattleFormation_SoldierItem_New.h"
#include "boot/AssetsManager.h"
#include "cards/CardEffectManager.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/BattleEnemyConfig.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "military/MilitaryManager.h"
#include "ui/UIMgr.h"

namespace {

// The failing id is appended directly, so the text must end where the id begins. Enemy, army and
// placement spawning share it.
const std::string kNoSoldierTemplate = "找不到士兵对应的资源，士兵ID是 ";

// Falls back to epoch 1 without player data, so a stored formation never gets a negative epoch
// from here, which would mark it as absent.
int SpawnPlayerEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 1;
}

// A player template for the id, asked only for ids that name a unit type.
BaseSoldier* SpawnTemplate(SoldierAssetType side, const std::string& id) {
    if (!GroupSerializeData::IsSoldierId(id)) return nullptr;
    return AssetsManager::Instance()->GetSoldierAsset(side, id);
}

}  // namespace

// Finds the side's group under its scene root, inactive objects included. Null when the scene, the
// root or the group is missing, so callers must check.
SoldierGroup* BattleManager::SideGroup(bool pc) {
    BattleGameScene* scene = GameSceneRoot();
    engine::Transform* root = scene ? (pc ? scene->PCGroup.get() : scene->AIGroup.get()) : nullptr;
    return root ? root->gameObject()->GetComponentInChildren<SoldierGroup>(true) : nullptr;
}

// Spawns one configured enemy whose stats are the level's values times the rate: attack 200 at
// rate 1.5 becomes 300. Returns null, with nothing added to the group, when the group, template or
// instance is missing.
BaseSoldier* BattleManager::GenerateSoldier_AI_ByBattleEnemy(const std::string& id, engine::Vector3 position,
                                                             engine::Vector3 forward, int level,
                                                             const BigNumber& levelRate) {
    SoldierGroup* group = SideGroup(false);
    if (!group || !SpawnTemplate(SoldierAssetType::Enemy, id)) {
        Fennick::LogMgr::LogError(kNoSoldierTemplate + id);
        return nullptr;
    }
    BaseSoldier* soldier = AssetsManager::Instance()->ApplyNewSoldier(SoldierAssetType::Enemy, id);
    if (!soldier) return nullptr;
    // Parent first: the configured position is relative to the group, and the local position would
    // otherwise be set against the old parent.
    soldier->transform()->SetParent(group->transform());
    soldier->transform()->localPosition(position);
    soldier->LookAt(forward);
    group->DirectAddSoldier(soldier);
    soldier->SetSoldierLevel(level);
    MilitaryManager* military = MilitaryManager::Instance();
    soldier->SetSoldierAtk(levelRate * BigNumber(military->GetSoldierAttackByLevel(id, level)));
    soldier->SetSoldierHp(levelRate * BigNumber(military->GetSoldierHpByLevel(id, level)));
    // After the hit points are set, so the health is reset against the scaled value and not the
    // one the instance came with.
    if (soldier->soldierProperty) soldier->soldierProperty->ResetHealth();
    return soldier;
}

// The enum name of the soldier type serves as the asset id. An enemy that cannot be spawned is
// left out and the others still appear.
void BattleManager::GenerateSoldierAll_AI_ByBattlenemy(const BattleEnemyConfig& config, int level,
                                                       const BigNumber& levelRate) {
    for (const SoldierInfo& info : config.soldiersInfo)
        GenerateSoldier_AI_ByBattleEnemy(EnumExtension::GetName(info.soldierType), info.soldierPosition,
                                         info.soldierToward, level, levelRate);
}

// True says that the enemy configuration was found, not that every soldier in it was spawned.
bool BattleManager::GenerateSoldierAll_AI_PVE() {
    std::shared_ptr<BattleEnemyConfig> config = AssetsManager::Instance()->FindBattleEnemy(CurEnemyGroup);
    if (!config) return false;
    GenerateSoldierAll_AI_ByBattlenemy(*config, CurEnemyGroupLevel, CurEnemyLevelRate);
    return true;
}

bool BattleManager::GeneratePVP_AI() {
    CurPVPEnemyData.ToJson();  // logs the army
    return GenerateSoldiersByGroupData(BattleCamp::AI, CurPVPEnemyData);
}

// Builds either side from a stored army. The enemy keeps the level and stats written in the entry;
// the player's soldiers take theirs from present progress, so only type and position come from the
// data. A bad entry is skipped: of 10 with one unknown id, 9 are placed and the result is false.
bool BattleManager::GenerateSoldiersByGroupData(BattleCamp camp, const GroupSerializeData& army) {
    const bool pc = camp == BattleCamp::PC;
    SoldierGroup* group = SideGroup(pc);
    if (!group) {
        Fennick::LogMgr::LogError("GenerateSoldiersByGroupData: the scene has no group for the side");
        return false;
    }
    if (!pc) {
        ConfigManager* configs = ConfigManager::Instance();
        // A missing configuration leaves the group where the scene put it; the half turn below is
        // applied either way.
        if (configs && configs->battleConfig)
            group->transform()->position(configs->battleConfig->PVP_GroupPosition);
        group->transform()->rotation(engine::Quaternion::Euler(0, 180, 0));
        const engine::Vector3 p = group->transform()->position(), r = group->transform()->eulerAngles();
        Fennick::LogMgr::LogNormal(
            "Ai group = " +
            engine::NetFormat::Format("({0}, {1}, {2}),({3}, {4}, {5})", p.x, p.y, p.z, r.x, r.y, r.z));
    }
    bool failed = false;
    for (const SoldierSerializeData& entry : army.soldierDatas) {
        if (!SpawnTemplate(SoldierAssetType::Player, entry.soliderID)) {
            Fennick::LogMgr::LogError(kNoSoldierTemplate + entry.soliderID);
            failed = true;
            continue;
        }
        BaseSoldier* soldier =
            AssetsManager::Instance()->ApplyNewSoldier(SoldierAssetType::Player, entry.soliderID);
        if (!soldier) {
            failed = true;
            continue;
        }
        BattleHelper::SetBodyPVPMaterial(soldier, pc);
        group->DirectAddSoldier(soldier);
        // The local rotation and position below count from the group, so the parent has to be set
        // before them.
        soldier->transform()->SetParent(group->transform());
        soldier->transform()->localRotation(engine::Quaternion::identity());
        // A position text that does not parse puts the soldier at the group's origin instead of
        // dropping it.
        soldier->transform()->localPosition(
            Utils::StringToVector3(entry.soliderPos).value_or(engine::Vector3()));
        if (!pc) {
            soldier->SetSoldierLevel(entry.soldierLevel);
            // useBM selects which pair of fields holds the stats; attack and hit points must come
            // from the same pair.
            const BigNumber atk = entry.useBM ? BigNumber(entry.soldierAtkBM) : BigNumber(entry.soliderAtk);
            const BigNumber hp = entry.useBM ? BigNumber(entry.soldierHpBM) : BigNumber(entry.soliderHp);
            soldier->SetSoldierAtk(atk);
            soldier->SetSoldierHp(hp);
            // An army may come from a record, not only through the reader: its rule again.
            soldier->SetSoldierAtkSpdMod(
                static_cast<float>(GroupSerializeData::ValidAtkSpd(entry.soldierAtkSpd)));
            if (soldier->soldierProperty) soldier->soldierProperty->ResetHealth();
            // Skills are stored once per army, not per soldier, so a hero in the army receives the
            // whole list.
            if (soldier->isHero && soldier->heroSkillAgent) {
                Fennick::LogMgr::LogNormal("hero skill count = " + std::to_string(army.heroSkillData.size()));
                for (int skill : army.heroSkillData) soldier->heroSkillAgent->AddSkill(skill);
            }
        } else {
            // -1 asks Set_PS_Property to look up the type's real level. Heroes have no such lookup
            // there, so the average level is passed.
            Set_PS_Property(soldier, soldier->isHero ? CurPCAvgLv : -1);
        }
        // Comes after the local rotation was reset, which would otherwise undo the facing.
        soldier->LookAt(soldier->battleDir());
        // Reached only by soldiers that were really spawned, so failed entries take no population.
        if (pc) AddPCPopulation(entry.soliderID);
    }
    return !failed;
}

// Places one player soldier at a world position. With setProperty false it gets neither stats nor
// a population entry, so the caller must handle both. A hero ignores the given level and uses
// CurPCAvgLv.
BaseSoldier* BattleManager::GenerateSoldier_PC(const std::string& id, engine::Vector3 position, int level,
                                               bool setProperty) {
    SoldierGroup* group = SideGroup(true);
    if (!group || !SpawnTemplate(SoldierAssetType::Player, id)) {
        Fennick::LogMgr::LogError(kNoSoldierTemplate + id);
        return nullptr;
    }
    BaseSoldier* soldier = AssetsManager::Instance()->ApplyNewSoldier(SoldierAssetType::Player, id);
    if (!soldier) return nullptr;
    BattleHelper::SetBodyPVPMaterial(soldier, true);
    soldier->transform()->SetParent(group->transform());
    soldier->transform()->localRotation(engine::Quaternion::identity());
    soldier->transform()->localPosition(engine::Vector3());
    group->DirectAddSoldier(soldier);
    if (setProperty) {
        Set_PS_Property(soldier, soldier->isHero ? CurPCAvgLv : level);
        AddPCPopulation(id);
    }
    // Two steps: the world position fixes x and z, then the local height is zeroed to put the
    // soldier on the group's own plane. With an unrotated, unscaled group at height 2, the first
    // step gives local y -2 and the second lifts it to 0, world height 2.
    soldier->transform()->position({position.x, 0, position.z});
    engine::Vector3 local = soldier->transform()->localPosition();
    soldier->transform()->localPosition({local.x, 0, local.z});
    return soldier;
}

// Sets level, attack, hit points and speed modifier from the player's progress, then resets
// health, for ordinary soldiers and heroes by separate tables. Only ordinary soldiers understand
// level -1; a hero's level is used as given.
void BattleManager::Set_PS_Property(BaseSoldier* soldier, int level) {
    if (!engine::IsAlive(soldier)) return;
    MilitaryManager* military = MilitaryManager::Instance();
    const std::string name = EnumExtension::GetName(soldier->soldierType);
    if (!soldier->isHero) {
        if (level == -1) level = military->GetSoliderRealLevelById(name);
        soldier->SetSoldierLevel(level);
        soldier->SetSoldierAtk(BigNumber(military->GetSoldierAttackByLevel(name, level)));
        soldier->SetSoldierHp(BigNumber(military->GetSoldierHpByLevel(name, level)));
        // The neutral modifier: the player's rate is then the cards' rate (0 would stop attacks).
        soldier->SetSoldierAtkSpdMod(1);
        if (soldier->soldierProperty) soldier->soldierProperty->ResetHealth();
        return;
    }
    ConfigManager* configs = ConfigManager::Instance();
    // Without a configuration the hero stays as it was spawned: no level, stats or skills are set.
    if (!configs || !configs->GetHeroConfig(soldier->soldierType)) {
        Fennick::LogMgr::LogError("找不到英雄配置 " + name);
        return;
    }
    soldier->SetSoldierLevel(level);
    soldier->SetSoldierAtk(BigNumber(military->GetHeroAtkByLevel(soldier->soldierType, level)));
    soldier->SetSoldierHp(BigNumber(military->GetHeroHpByLevel(soldier->soldierType, level)));
    soldier->SetSoldierAtkSpdMod(1);
    if (soldier->soldierProperty) soldier->soldierProperty->ResetHealth();
    // The sea variant of a hero takes the land hero's card skills.
    std::string land = name;
    // Drops the four characters of the suffix, so "Name_Sea" becomes "Name". Should the shortened
    // name match no type, the hero's own type is used for the skill lookup.
    if (land.ends_with("_Sea")) land.resize(land.size() - 4);
    const SoldierType landType = EnumExtension::FromName<SoldierType>(land).value_or(soldier->soldierType);
    for (int skill : CardEffectManager::Instance()->GetSoldierSkills(landType)) {
        if (soldier->heroSkillAgent) soldier->heroSkillAgent->AddSkill(skill);
        Fennick::LogMgr::LogNormal(land + " has skill " + std::to_string(skill));
    }
}

// The crusade keeps its own population tally. ReducePCPopulation chooses by the same mode test,
// and the two must stay in step or soldiers would be added to one tally and taken from the other.
void BattleManager::AddPCPopulation(const std::string& id) {
    FormationManager* formation = FormationManager::Instance();
    if (CurBattleMode == BattleMode::CRUSADE)
        formation->AddPopulation_Expedition(id, 1);
    else
        formation->AddPopulation_New(id, 1);
}

void BattleManager::ReducePCPopulation(const std::string& id, int count) {
    FormationManager* formation = FormationManager::Instance();
    if (CurBattleMode == BattleMode::CRUSADE)
        formation->ReducePopulation_Expedition(id, count);
    else
        formation->ReducePopulation_New(id, count);
}

// Swaps placed soldiers for another type on the same spots. The old population is released in one
// go before the new soldiers add theirs one by one: five replaced means -5, then five times +1.
// The returned list holds only what was really spawned and may be shorter than the input.
std::vector<BaseSoldier*> BattleManager::ReplaceSoldiers(const std::vector<BaseSoldier*>& soldiers,
                                                         const std::string& raw_id,
                                                         const std::string& replace_id, int level) {
    if (soldiers.empty()) return soldiers;
    Fennick::LogMgr::LogNormal("切换士兵 => " + replace_id);
    ReducePCPopulation(raw_id, static_cast<int>(soldiers.size()));
    SoldierGroup* group = SideGroup(true);
    std::vector<BaseSoldier*> replaced;
    for (BaseSoldier* soldier : soldiers) {
        if (!engine::IsAlive(soldier)) continue;
        // Copied before recycling, since the instance goes back to the asset manager and its
        // transform can no longer be relied on.
        const engine::Vector3 at = soldier->transform()->position();
        // Taken out of the group first, so the group does not go on listing a soldier that has
        // been handed back.
        if (group)
            std::erase_if(group->soldiers,
                          [&](const engine::Ref<BaseSoldier>& s) { return s.get() == soldier; });
        soldier->gameObject()->SetActive(false);
        AssetsManager::Instance()->RecyleSoldier(soldier);
        if (BaseSoldier* fresh = GenerateSoldier_PC(replace_id, at, level, true)) replaced.push_back(fresh);
    }
    return replaced;
}

// Gives the placed player soldiers back and releases one unit of population for each, using the
// mode's tally.
void BattleManager::CollectPCSoldierAsset() {
    BattleGameScene* scene = GameSceneRoot();
    if (!scene || !scene->PCGroup) return;
    std::vector<SoldierGroup*> groups =
        scene->PCGroup->gameObject()->GetComponentsInChildren<SoldierGroup>(true);
    for (SoldierGroup* group : groups)
        for (const engine::Ref<BaseSoldier>& s : group->soldiers) {
            BaseSoldier* soldier = s.get();
            if (!soldier) continue;
            ReducePCPopulation(EnumExtension::GetName(soldier->soldierType), 1);
            AssetsManager::Instance()->RecyleSoldier(soldier);
        }
    // Waits until the loops are over, because clearing the list while it is being walked would
    // invalidate the iteration.
    if (!groups.empty()) groups.front()->soldiers.clear();
}

// The screen is refreshed after the soldiers are gone, so it shows the released population; when
// it is not open only the soldiers are cleared.
void BattleManager::CleanLastFormationData() {
    CollectPCSoldierAsset();
    if (UI_BattleFormation_New* screen = UIMgr::Instance()->FindUI<UI_BattleFormation_New>())
        screen->RefreshPopulation();
}

// Stores the army captured by BeginBattle, not the survivors, so the player gets back the full
// formation that was fielded. Other modes leave the stored one untouched.
void BattleManager::UpdateLastFromationData() {
    if (CurBattleMode != BattleMode::PVE && CurBattleMode != BattleMode::PVP) return;
    LastFromationData& data = lastFromationData();
    // Kept with the army so that SyncLastGroupData can later convert its soldier ids from this
    // epoch.
    data.saveEcoph = SpawnPlayerEpoch();
    data.poplation = FormationManager::Instance()->CurPopulation;
    data.groupSerializeData = lastPlayerBattleGroup.ToJson();
    lastFormation_->SetDirty();
    SaveDataMgr::Instance()->SavePlayerData(*lastFormation_);
}

// A negative epoch means that nothing was stored. Otherwise the army must parse, hold soldiers and
// match the present land or sea setting, and one soldier that either epoch check picks out rules
// out the whole formation.
bool BattleManager::CanUseLastFormation() {
    const LastFromationData& data = lastFromationData();
    if (data.saveEcoph < 0) return false;
    GroupSerializeData army;
    if (!GroupSerializeData::FromJson(data.groupSerializeData, army)) return false;
    if (army.soldierDatas.empty() || army.inSea != inSea) return false;
    for (const SoldierSerializeData& s : army.soldierDatas)
        if (BattleHelper::SoldierToE_ECOPH(s.soliderID) || BattleHelper::SoldierToG_ECOPH(s.soliderID))
            return false;
    return true;
}

// Rewrites the ids inside the army and returns the distinct ones in order of first appearance: A,
// B, A gives A, B. Ids starting with an underscore are converted but not returned.
std::vector<std::string> BattleManager::SyncLastGroupData(int save_ecoph, GroupSerializeData& army) {
    std::vector<std::string> ids;
    for (SoldierSerializeData& s : army.soldierDatas) {
        s.soliderID = BattleHelper::SyncEpochSoldierType(save_ecoph, s.soliderID);
        if (s.soliderID.starts_with("_") || std::find(ids.begin(), ids.end(), s.soliderID) != ids.end())
            continue;
        ids.push_back(s.soliderID);
    }
    return ids;
}

// Restores the stored formation: clear the field, convert the ids, point the screen's items at
// them, spawn, then refresh the population. The caller's checks belong to CanUseLastFormation;
// this method does not repeat the land or sea test.
void BattleManager::LoadLastFormationData() {
    const LastFromationData& data = lastFromationData();
    if (data.saveEcoph >= 0) {
        // Runs before the army is parsed, so the field is emptied even when the stored text turns
        // out unreadable and the popup below appears.
        CollectPCSoldierAsset();
        GroupSerializeData army;
        if (GroupSerializeData::FromJson(data.groupSerializeData, army) && !army.soldierDatas.empty()) {
            // Must precede the spawn, which reads the converted ids from the same army.
            const std::vector<std::string> ids = SyncLastGroupData(data.saveEcoph, army);
            UI_BattleFormation_New* screen = UIMgr::Instance()->FindUI<UI_BattleFormation_New>();
            if (screen) {
                // Each class offers the variant the army holds.
                for (const std::string& id : ids)
                    for (const engine::Ref<UI_BattleFormation_SoldierItem_New>& item :
                         screen->GetSoldierItemList())
                        if (item && std::find(item->soldierIdList.begin(), item->soldierIdList.end(), id) !=
                                        item->soldierIdList.end()) {
                            // The id goes to the first item that lists it; the break keeps later
                            // items unchanged.
                            item->SetCurId(id);
                            break;
                        }
                FormationManager* fm = FormationManager::Instance();
                // The selected item may just have received another id, so it is selected again to
                // bring the manager's choice in line.
                if (engine::GameObject* current = fm->CurSoldierItem.get())
                    if (auto* item = current->GetComponent<UI_BattleFormation_SoldierItem_New>())
                        fm->CurSelectSoldier(item->CurId);
                screen->RefreshSelectSoldierImage();
            }
            GenerateSoldiersByGroupData(BattleCamp::PC, army);
            // Only now are the restored soldiers counted, so an earlier refresh would show the
            // emptied field.
            if (screen) screen->RefreshPopulation();
            return;
        }
    }
    // Also reached when a stored army exists but cannot be read or holds no soldiers.
    Utils::ShowPopups("没有上次阵容数据", 150, 1, false);
}

// Rebuilds pcSoldierGroups from the scene before serializing, so it works before InitBattle but
// replaces the list as a side effect. No group gives an empty army.
GroupSerializeData BattleManager::GetPC_GSData_InGame() {
    pcSoldierGroups.clear();
    if (BattleGameScene* scene = GameSceneRoot(); scene && scene->PCGroup)
        for (SoldierGroup* g : scene->PCGroup->gameObject()->GetComponentsInChildren<SoldierGroup>(true))
            pcSoldierGroups.emplace_back(g);
    SoldierGroup* first = pcSoldierGroups.empty() ? nullptr : pcSoldierGroups.front().get();
    return first ? first->SerializeData(true) : GroupSerializeData{};
}

// Uses the group list as it is, without searching the scene. An empty optional means there is no
// group, which differs from a group whose army is empty.
std::optional<GroupSerializeData> BattleManager::GetCurPC_GSData() {
    SoldierGroup* first = pcSoldierGroups.empty() ? nullptr : pcSoldierGroups.front().get();
    if (!first) return std::nullopt;
    return first->SerializeData(true);
}

std::optional<GroupSerializeData> BattleManager::GetCurAI_GSData() {
    SoldierGroup* first = aiSoldGroups.empty() ? nullptr : aiSoldGroups.front().get();
    if (!first) return std::nullopt;
    return first->SerializeData(true);
}
