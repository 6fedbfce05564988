/*
 * Runs a crusade from binding to its last level. Binding fixes the player's army, average level
 * and strength rate in crusadeSave; each level then draws an enemy from a pool that shrinks as
 * enemies are used. EnterCrusade needs a bound record and a drawn enemy. Losses gather in
 * soldierLostCount during a battle and reach the record only through RealReduceSoldiers. The level
 * index, difficulty and level data live both in members and in the record, so a change must reach
 * both. Loading also reads the shop and reward tables.
 */
#include "military/CrusadeManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "battle/BaseSoldier.h"
#include "battle/BattleExtention.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/FormationManager.h"
#include "battle/SoldierGroup.h"
#include "battle/SoldierIndex.h"
#include "battle/SoldierProperty.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/AssetsManager.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/BattleEnemyConfig.h"
#include "data/CSVUtils.h"
#include "data/CrusadeLevelConfig.h"
#include "data/DataInvariant.h"
#include "data/EnemyEcophCollection.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/StateDump.h"
#include "engine/core/TextAsset.h"
#include "military/EachSoldierConfig_CSV.h"
#include "military/ExpeditionConfig.h"
#include "military/ExpeditionHelper.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"

namespace {

// Without settings the count is 0, so EnterCrusade turns away every level from 1 up.
int CrusadeLevelCount() {
    std::shared_ptr<ExpeditionConfig> settings = ExpeditionHelper::GetExpeditionConfig();
    return settings ? settings->levelCount : 0;
}

void CrusadeLogMissingGroup(SoldierGroupType group) {
    Fennick::LogMgr::LogError("找不到士兵组类型 " + EnumExtension::GetName(group) + " > " +
                              std::to_string(static_cast<int>(group)));
}

}  // namespace

void CrusadeManager::onGetInstance() {
    LoadCrusade();
}

// May run again: the record and the two config assets are loaded only while missing, but the pool
// and both tables are rebuilt.
void CrusadeManager::LoadCrusade() {
    if (!crusadeSave) crusadeSave = SaveDataMgr::Instance()->LoadPlayerData<CrusadeSaveData>();
    if (crusadeSave) {
        crusadeLevelIndex_ = crusadeSave->crusadeLevelIndex;
        // The member and the record share one level object, so a change through either shows in
        // both.
        cur_CursadeLevelData = crusadeSave->crusadeLevelData;
        curDifficulty_ = static_cast<ExpeditionDifficulty>(crusadeSave->curDifficulty);
    }
    AssetsLoaderMgr* loader = AssetsLoaderMgr::Instance();
    if (!enemyEcophCollection)
        enemyEcophCollection =
            loader->LoadAssetFromResources<EnemyEcophCollection>(EnemyEcophCollection::AssetPath);
    if (!crusadeLevelConfig)
        crusadeLevelConfig =
            loader->LoadAssetFromResources<CrusadeLevelConfig>(CrusadeLevelConfig::AssetPath);
    // Needs the record and the enemy collection, both loaded above.
    InitEnemyPool();
    if (auto text = loader->LoadAssetFromResources<engine::TextAsset>(ShopTablePath))
        ReadShopConfig(text->text());
    else
        DataInvariant::Broken(ShopTablePath, "the shop table is missing");
    // The item states are set up from shopConfig, so the shop table has to be read first.
    if (crusadeSave) crusadeSave->InitShopItemState(shopConfig);
    if (auto text = loader->LoadAssetFromResources<engine::TextAsset>(RewardTablePath))
        ReadRewardConfig(text->text());
    else
        DataInvariant::Broken(RewardTablePath, "the reward table is missing");
}

void CrusadeManager::Save() {
    // Does nothing when there is no held instance or no record.
    CrusadeManager* self = HeldInstance();
    if (self && self->crusadeSave) SaveDataMgr::Instance()->SavePlayerData(*self->crusadeSave);
}

// ---- binding

void CrusadeManager::BindExpeditionData(int epoch) {
    MilitaryManager* military = MilitaryManager::Instance();
    const std::shared_ptr<MilitaryData> record = MilitaryData::Current();
    const bool navy = epoch == 7;
    std::vector<CrusadeUseSoldiers> army;
    const int groups = military->GetTypeCount(epoch);
    for (int g = 1; g <= groups; ++g) {
        CrusadeUseSoldiers used;
        used.groupType = g;
        // Without a military record the group counts as having reached epoch 1. The reached epoch
        // is then capped by the bound one: reached 5 with epoch 3 gives 3, reached 2 gives 2.
        const int reached = record ? record->SoldierTypeEpoch(g, 1) : 1;
        used.soldierIDs = military->GetShowId(g, std::min(reached, epoch), navy);
        if (!used.soldierIDs.empty()) {
            // The first id stands for the whole group: its level and its config row give the
            // group's numbers.
            const std::string& first = used.soldierIDs.front();
            const int* level = record ? record->StoredLevel(first) : nullptr;
            used.soldierLv = level ? *level : 0;
            // The row's repPopulation is a divisor, so a zero leaves the count alone. A limit of
            // 20 with 5 extra and 4 per soldier gives 25 / 4, stored as 6 soldiers.
            if (const EachSoldierConfig_CSV* row = military->GetSoldierCsvConfigById(first);
                row && row->repPopulation)
                used.soldierCount =
                    (row->populationLimit + FormationManager::GetSingleSoldierExtraPop(g, navy)) /
                    row->repPopulation;
        }
        // A group without ids is added too, and so counts in the divisor of the average level.
        army.push_back(std::move(used));
    }
    BindCrusade(epoch, std::move(army), curDifficulty_, GetMilitaryRate());
}

void CrusadeManager::BindCrusade(int epoch, std::vector<CrusadeUseSoldiers> useSoldiers,
                                 ExpeditionDifficulty difficulty, const BigNumber& rate) {
    // A run is bound once; later calls change nothing until ResetCrusade clears the flag.
    if (!crusadeSave || crusadeSave->binded) return;
    // Checked before the first write, so an epoch without enemies leaves the record unbound and
    // unchanged.
    if (!enemyEcophCollection || !enemyEcophCollection->GetEnemyEcophData(epoch)) {
        Fennick::LogMgr::LogError("远征敌人池没有时代 " + std::to_string(epoch));
        return;
    }
    curDifficulty_ = difficulty;
    crusadeSave->curDifficulty = static_cast<int>(difficulty);
    crusadeSave->ecoph = epoch;
    int levels = 0;
    for (const CrusadeUseSoldiers& used : useSoldiers) levels += used.soldierLv;
    // Whole-number average, rounded down: levels 10, 11, 12 and 14 give 47 / 4 = 11. An empty army
    // gives 0 and avoids dividing by zero.
    crusadeSave->aveSoldierLv = useSoldiers.empty() ? 0 : levels / static_cast<int>(useSoldiers.size());
    crusadeSave->useSoldiers = std::move(useSoldiers);
    // Kept as text in the record; EnterCrusade turns it back into a BigNumber.
    crusadeSave->avePropRate = rate.ToString();
    // Must come before InitEnemyPool, which returns at once for an unbound record. GenerateEnemy
    // in turn needs the filled pool.
    crusadeSave->binded = true;
    InitEnemyPool();
    GenerateEnemy(crusadeLevelIndex_);
    Save();
}

BigNumber CrusadeManager::GetMilitaryRate() const {
    // The weights add up to 1, so the sum is a weighted mean of sqrt(attack rate * health rate).
    // If all four types have attack 4 and health 9, each root is 6 and the sum is 6; an enemyRate
    // of 0.5 makes it 3.
    static constexpr std::array<std::pair<SoldierType, double>, 4> kWeights{
        {{SoldierType::B1, 0.5}, {SoldierType::B2, 0.3}, {SoldierType::B3, 0.15}, {SoldierType::B4, 0.05}}};
    BigNumber sum = BigNumber::Zero();
    for (const auto& [type, weight] : kWeights)
        sum += BigNumber(weight) *
               BigNumber::Sqrt(BattleHelper::GetGaintAtkRate(type) * BattleHelper::GetGaintHpRate(type));
    std::shared_ptr<ExpeditionConfig> settings = ExpeditionHelper::GetExpeditionConfig();
    return BigNumber(settings ? static_cast<double>(settings->enemyRate) : 1.0) * sum;
}

// ---- the enemy pool

void CrusadeManager::InitEnemyPool() {
    if (!crusadeSave || !crusadeSave->binded) return;
    const int epoch = crusadeSave->ecoph;
    Fennick::LogMgr::LogNormal("敌人时代：" + std::to_string(epoch));
    // The pool is not saved; it is rebuilt from the epoch's list less the used names.
    enemyPool.clear();
    const EnemyEcophData* entry =
        enemyEcophCollection ? enemyEcophCollection->GetEnemyEcophData(epoch) : nullptr;
    if (!entry) return;
    // Up to epoch 6 the whole list is taken. Later epochs take only entries marked in InSea, and
    // an entry past the end of InSea counts as unmarked.
    for (size_t i = 0; i < entry->EmemyList.size(); ++i)
        if (epoch <= 6 || (i < entry->InSea.size() && entry->InSea[i]))
            enemyPool.push_back(entry->EmemyList[i]);
    // Keeps an enemy already met in this run from coming back after a reload.
    for (const std::string& used : crusadeSave->usedEnemyConfigs)
        if (auto it = std::find(enemyPool.begin(), enemyPool.end(), used); it != enemyPool.end()) {
            enemyPool.erase(it);
            Fennick::LogMgr::LogNormal("移除使用过的敌人配置 " + used);
        }
}

std::string CrusadeManager::RandomCursadeEnemy(int levelIndex) {
    // Every fifth level is a boss level: 5, 10, 15 and so on.
    const bool boss = levelIndex % 5 == 0;
    // Holds positions in enemyPool, not names, so the pick can be erased directly.
    std::vector<size_t> candidates;
    for (size_t i = 0; i < enemyPool.size(); ++i)
        if (enemyEcophCollection && enemyEcophCollection->isBoss(crusadeSave->ecoph, enemyPool[i]) == boss)
            candidates.push_back(i);
    // There is no fallback to the other kind of enemy; the empty name tells GenerateEnemy to leave
    // the level without one.
    if (candidates.empty()) {
        Fennick::LogMgr::LogError(std::string("远征敌人池没有可抽取的") + (boss ? "首领" : "普通") +
                                  "敌人，关卡 " + std::to_string(levelIndex));
        return "";
    }
    // The upper bound is left out of the draw, so three candidates give 0, 1 or 2.
    const size_t at =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    std::string name = enemyPool[at];
    // Drawn without replacement: the name leaves the pool and joins the used list, which is saved
    // at once.
    enemyPool.erase(enemyPool.begin() + static_cast<std::ptrdiff_t>(at));
    crusadeSave->usedEnemyConfigs.push_back(name);
    Save();
    return name;
}

void CrusadeManager::GenerateEnemy(int levelIndex) {
    if (!crusadeSave) return;
    // The draw saves the used name before the level data is set, so BindCrusade and
    // NextCrusadeLevel save again after this method.
    const std::string name = RandomCursadeEnemy(levelIndex);
    if (name.empty()) {
        cur_CursadeLevelData.reset();
    } else {
        cur_CursadeLevelData = std::make_shared<CrusadeLevelData>();
        cur_CursadeLevelData->battleEnemy = name;
    }
    crusadeSave->crusadeLevelData = cur_CursadeLevelData;
}

// ---- the battle

bool CrusadeManager::EnterCrusade(int levelIndex) {
    if (!Binded()) {
        Fennick::LogMgr::LogError("还未绑定远征数据，无法进入远征场景");
        return false;
    }
    // The last level is still open: with 10 levels, 10 may be entered and 11 may not.
    if (levelIndex > CrusadeLevelCount()) {
        Fennick::LogMgr::LogNormal("已通关所有远征关卡");
        return false;
    }
    if (!cur_CursadeLevelData) {
        Fennick::LogMgr::LogError("远征关卡没有敌人，无法进入远征场景");
        return false;
    }
    enterLevelIndex = levelIndex;
    // Starts both tallies afresh, so losses of an earlier battle are not taken off again after
    // this one.
    soldierBattle.clear();
    soldierLostCount.clear();
    const int enemyLevel = GetCrusadeEnemyLevel(levelIndex);
    Fennick::LogMgr::LogNormal(EnumExtension::GetName(curDifficulty_) + " Level = " +
                               std::to_string(levelIndex) + " , Enemy Lv = " + std::to_string(enemyLevel));
    // Epoch 7 and later fight at sea. Earlier epochs take the scene by level, with level 1 at
    // index 0, and use grass when the list has no entry for it.
    std::string scene = "ocean";
    if (crusadeSave->ecoph < 7) {
        std::shared_ptr<ExpeditionConfig> settings = ExpeditionHelper::GetExpeditionConfig();
        const bool listed =
            settings && levelIndex >= 1 && static_cast<size_t>(levelIndex) <= settings->SceneIDs.size();
        scene = listed ? settings->SceneIDs[static_cast<size_t>(levelIndex - 1)] : "grass";
    }
    // The rate comes from the record as fixed at binding, so upgrades made during the run do not
    // change it.
    BattleManager::Instance()->EnterCrusade(scene, *cur_CursadeLevelData, enemyLevel,
                                            BigNumber(crusadeSave->avePropRate));
    return true;
}

// The army's average level at binding plus an offset by difficulty, epoch and level: an average of
// 11 and an offset of 3 give 14. Without the config the offset is 0.
int CrusadeManager::GetCrusadeEnemyLevel(int levelIndex) const {
    if (!crusadeSave) return 0;
    const int offset = crusadeLevelConfig
                           ? crusadeLevelConfig->GetCrusadeEnemyLevelEx(static_cast<int>(curDifficulty_),
                                                                        crusadeSave->ecoph, levelIndex)
                           : 0;
    return crusadeSave->aveSoldierLv + offset;
}

void CrusadeManager::SetBattleSoldierTypes(const std::vector<SoldierType>& soldierTypes) {
    if (BattleManager::Instance()->CurBattleMode != BattleMode::CRUSADE) return;
    // The first type seen for a group stays; a later type of the same group does not replace it.
    for (SoldierType type : soldierTypes)
        soldierBattle.try_emplace(BattleHelper::SoldierType2GroupType(type), EnumExtension::GetName(type));
}

void CrusadeManager::ReduceSoldiers(SoldierGroupType groupType, int count) {
    // A negative count would lower the tally, so it is ignored.
    if (count < 0) return;
    soldierLostCount[groupType] += count;
}

// Call once per battle: the tally stays readable afterwards and is cleared only by EnterCrusade,
// so a second call would take the same losses again.
void CrusadeManager::RealReduceSoldiers() {
    for (const auto& [group, lost] : soldierLostCount) {
        CrusadeUseSoldiers* used = GetUseSoldiers(group);
        if (!used) {
            CrusadeLogMissingGroup(group);
            continue;
        }
        // Never goes below zero: 5 soldiers less 8 lost leaves 0.
        used->soldierCount = std::max(0, used->soldierCount - lost);
    }
    Save();
}

// Changes the record in memory only; the new count is written with the next Save.
void CrusadeManager::AddSoldiers(SoldierGroupType groupType, int count) {
    if (count < 0) return;
    if (CrusadeUseSoldiers* used = GetUseSoldiers(groupType))
        used->soldierCount += count;
    else
        CrusadeLogMissingGroup(groupType);
}

// The pointer leads into the record's own vector, so writes through it change the record. Do not
// keep it across a new binding, which replaces the vector.
CrusadeUseSoldiers* CrusadeManager::GetUseSoldiers(SoldierGroupType groupType) const {
    if (!crusadeSave) return nullptr;
    for (CrusadeUseSoldiers& used : crusadeSave->useSoldiers)
        if (used.groupType == static_cast<int>(groupType)) return &used;
    return nullptr;
}

int CrusadeManager::GetSoldierCount(SoldierGroupType groupType) const {
    const CrusadeUseSoldiers* used = GetUseSoldiers(groupType);
    return used ? used->soldierCount : 0;
}

int CrusadeManager::GetSoldierLostCount(SoldierGroupType groupType) const {
    auto it = soldierLostCount.find(groupType);
    return it == soldierLostCount.end() ? 0 : it->second;
}

// With no record, or an army without groups, the answer is true.
bool CrusadeManager::isLostAllSoldiers() const {
    if (crusadeSave)
        for (const CrusadeUseSoldiers& used : crusadeSave->useSoldiers)
            if (used.soldierCount >= 1) return false;
    return true;
}

// ---- levels

void CrusadeManager::NextCrusadeLevel() {
    if (!crusadeSave) return;
    // The finished level is dropped first, so past the last level no enemy remains.
    cur_CursadeLevelData.reset();
    crusadeSave->crusadeLevelData.reset();
    // One step raises the member and copies it to the record, which keeps the two equal.
    crusadeSave->crusadeLevelIndex = ++crusadeLevelIndex_;
    Fennick::LogMgr::LogNormal("当前远征关卡下标：" + std::to_string(crusadeLevelIndex_));
    const int levelCount = CrusadeLevelCount();
    // True only beyond the last level: with 10 levels, finishing 9 moves to 10 and finishing 10
    // moves to 11, which counts as passed.
    const bool passed = crusadeLevelIndex_ > levelCount;
    // Past the last level there is no battle to draw an army for.
    if (!passed) GenerateEnemy(crusadeLevelIndex_);
    const int epoch = crusadeSave->ecoph;
    CrusadeSaveData& r = *crusadeSave;
    if (passed && curDifficulty_ == ExpeditionDifficulty::Common) {
        r.completedCommonDifficulty = true;
        // Epochs 3 to 6 share one first-pass flag and epoch 7 has its own; earlier epochs set only
        // the completed flag above.
        if (!r.firstPassCommonDifficulty && epoch >= 3 && epoch <= 6)
            r.firstPassCommonDifficulty = true;
        else if (!r.firstPassEpoch7Common && epoch == 7)
            r.firstPassEpoch7Common = true;
    } else if (passed && curDifficulty_ == ExpeditionDifficulty::Difficult) {
        // On the difficult setting only epochs 6 and 7 have a first-pass flag.
        if (!r.firstPassDifficultDifficulty && epoch == 6)
            r.firstPassDifficultDifficulty = true;
        else if (!r.firstPassEpoch7Difficulty && epoch == 7)
            r.firstPassEpoch7Difficulty = true;
    }
    Save();
}

// Takes a snapshot of a battle under way: the enemy's name, the health of each of its soldiers and
// the count of dead. It replaces the level data in both the member and the record, then saves.
void CrusadeManager::SyncCursadeLevel(const std::string& battleEnemy, SoldierGroup* enemyGroup) {
    if (!crusadeSave) return;
    crusadeSave->crusadeLevelIndex = crusadeLevelIndex_;
    auto level = std::make_shared<CrusadeLevelData>();
    level->battleEnemy = battleEnemy;
    std::map<int32_t, BaseSoldier*> byIndex;
    if (enemyGroup)
        for (const engine::Ref<BaseSoldier>& s : enemyGroup->soldiers)
            if (BaseSoldier* soldier = s.get()) {
                const SoldierIndex* index = BattleExtention::GetSoldierIndex(soldier);
                // Soldiers without a valid index are left out, and of two with the same index the
                // first is kept.
                if (index && index->soldierIndex >= 0) byIndex.try_emplace(index->soldierIndex, soldier);
            }
    std::shared_ptr<BattleEnemyConfig> army = AssetsManager::Instance()->FindBattleEnemy(battleEnemy);
    std::vector<EnemySerializeData> units;
    // The configured army, not the living group, sets the number of entries, so entry k always
    // means soldier k. An unknown army gives an empty list.
    const size_t count = army ? army->soldiersInfo.size() : 0;
    for (size_t k = 0; k < count; ++k) {
        EnemySerializeData unit;
        unit.index = static_cast<int>(k);
        auto it = byIndex.find(static_cast<int32_t>(k));
        BaseSoldier* soldier = it == byIndex.end() ? nullptr : it->second;
        // A soldier no longer in the group is stored as dead, with health 0. A living one is
        // stored with at least 1, so health of 0.3 becomes 1 and cannot be taken for dead.
        if (!soldier || soldier->isDead() || !soldier->soldierProperty)
            unit.curHpBM = "0";
        else
            unit.curHpBM =
                BigNumber::Max(BigNumber::One(), soldier->soldierProperty->CurHealth()).ToRoundString(2);
        units.push_back(std::move(unit));
    }
    level->enemySerializeDatas = std::move(units);
    level->cacheCountableDeadEnemy = BattleManager::Instance()->countableDeadEnemy.Count();
    cur_CursadeLevelData = level;
    crusadeSave->crusadeLevelData = level;
    Save();
}

// The members are reset even without a record. In the record, the coins, shop states and pass
// flags are not touched and so outlast the run.
void CrusadeManager::ResetCrusade() {
    crusadeLevelIndex_ = 1;
    curDifficulty_ = ExpeditionDifficulty::Common;
    cur_CursadeLevelData.reset();
    if (!crusadeSave) return;
    CrusadeSaveData& r = *crusadeSave;
    // Opens the way for BindCrusade, which refuses a bound record.
    r.binded = false;
    r.crusadeLevelIndex = 1;
    r.crusadeLevelData.reset();
    // Gives the next run the full enemy pool again.
    r.usedEnemyConfigs.clear();
    r.curDifficulty = static_cast<int>(ExpeditionDifficulty::Common);
    r.curGifts.clear();
    r.noAdRewardCounter = 0;
    r.treasureState.clear();
    r.showRed = true;
    Save();
}

void CrusadeManager::CalculateSoldierGiftEx(BaseSoldier* soldier) {
    SoldierProperty* property = soldier ? soldier->soldierProperty.get() : nullptr;
    if (!property || !crusadeSave) return;
    // Each soldier group answers to one kind of buff; a group with none is left unchanged.
    const ExpeditionReward buff =
        ExpeditionHelper::GetSoldierGiftExID(static_cast<int>(soldier->soldierGroupType));
    if (buff == ExpeditionReward::None) return;
    // Coefficients of matching gifts are added, not multiplied: 0.1 and 0.2 give a factor of 1.3,
    // not 1.32. Gifts whose id has no row in the table are passed over.
    double s = 0;
    for (const CrusadeLevelGift& gift : crusadeSave->curGifts) {
        auto it = rewardConfig.find(gift.giftID);
        if (it != rewardConfig.end() && it->second.rewardType == buff)
            s += ExpeditionHelper::GetCoe(gift.giftID, gift.isAdReward);
    }
    const float m = static_cast<float>(1 + s);
    switch (buff) {
        case ExpeditionReward::GetBuff_Soldier1:
            soldier->SetSoldierHp(property->BaseHealth * BigNumber(m));
            // Comes after the new health is set, so that the reset works from the raised value.
            property->ResetHealth();
            break;
        case ExpeditionReward::GetBuff_Soldier2:
            soldier->SetSoldierAtkSpdMod(static_cast<float>(1 + s));
            break;
        case ExpeditionReward::GetBuff_Soldier3:
            // Multiplies the rate read back from the soldier, so a second call on the same soldier
            // would raise it again.
            BattleHelper::SetDashDamageRate(soldier, BattleHelper::GetDashDamageRate(soldier) * m);
            break;
        case ExpeditionReward::GetBuff_Soldier4:
            soldier->SetSoldierAtk(property->BaseAttack * BigNumber(m));
            break;
        default:
            break;
    }
}

// Reads the record, not the member, and gives an empty name when no level is stored.
std::string CrusadeManager::CurBattleEnemy() const {
    return crusadeSave && crusadeSave->crusadeLevelData ? crusadeSave->crusadeLevelData->battleEnemy : "";
}

bool CrusadeManager::CurLevelInSea() const {
    if (!cur_CursadeLevelData) return false;
    std::shared_ptr<BattleEnemyConfig> army =
        AssetsManager::Instance()->FindBattleEnemy(cur_CursadeLevelData->battleEnemy);
    // An army that cannot be found counts as not at sea.
    return army && army->inSea;
}

// ---- the tables

void CrusadeManager::ReadShopConfig(std::string_view text) {
    // Emptied first, so a second reading does not see its own ids as repeats.
    shopConfig.clear();
    const auto rows = CSVUtils::ParseText(text, 2);
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& f = rows[r];
        const int row = static_cast<int>(r);
        ExpeditionShopConfig c;
        int64_t price = 0, epoch = 0;
        // The type is named, never numbered.
        const bool named =
            f.size() >= 2 && !f[1].empty() && (f[1][0] < '0' || f[1][0] > '9') && f[1][0] != '-';
        // The size is tested first, so a short row never reaches the later fields. A bad row is
        // reported and skipped, and the reading goes on.
        if (f.size() < 5 || !named || !EnumExtension::TryParse(f[1], c.rewardType) ||
            !engine::NetFormat::TryParseInt(f[3], price) || !engine::NetFormat::TryParseInt(f[4], epoch)) {
            DataInvariant::Broken(ShopTablePath, row, "not id, reward type, coe, price and epoch");
            continue;
        }
        c.id = f[0];
        // The first row with an id wins; later ones are reported and skipped.
        if (shopConfig.contains(c.id)) {
            DataInvariant::Broken(ShopTablePath, row, "the id " + c.id + " is repeated");
            continue;
        }
        int64_t points = 0;
        // The amount stays text in coe. It must be a number only for giant points, and the parsed
        // value serves just as that check.
        if (c.rewardType == GameRewardType::GiantPoint && !engine::NetFormat::TryParseInt(f[2], points)) {
            DataInvariant::Broken(ShopTablePath, row, "the giant points " + f[2] + " are not a number");
            continue;
        }
        c.coe = f[2];
        c.needCoin = static_cast<int>(price);
        c.unlockCond = static_cast<int>(epoch);
        shopConfig.insert_or_assign(c.id, std::move(c));
    }
}

void CrusadeManager::ReadRewardConfig(std::string_view text) {
    rewardConfig.clear();
    rewardWeightSection.clear();
    // A second reading starts the total afresh rather than adding the table twice.
    ExpeditionHelper::totalRewardWeight = 0;
    const auto rows = CSVUtils::ParseText(text, 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& f = rows[r];
        const int row = static_cast<int>(r);
        ExpeditionRewardConfig c;
        int64_t weight = 0, isDecimal = 0, isBuff = 0;
        if (f.size() < 7 || !EnumExtension::TryParse(f[1], c.rewardType) ||
            !engine::NetFormat::TryParseInt(f[2], weight) ||
            !engine::NetFormat::TryParseInt(f[5], isDecimal) ||
            !engine::NetFormat::TryParseInt(f[6], isBuff)) {
            DataInvariant::Broken(RewardTablePath, row, "not id, type, weight, two lists and two flags");
            continue;
        }
        c.id = f[0];
        if (rewardConfig.contains(c.id)) {
            DataInvariant::Broken(RewardTablePath, row, "the id " + c.id + " is repeated");
            // A repeated id ends the reading here, while the shop table skips just the row. Rows
            // read before it stay in use.
            break;
        }
        c.weight = static_cast<int>(weight);
        // Each field is a list of numbers parted by spaces, one list for the plain reward and one
        // for the ad reward.
        c.coe_noAd = CSVUtils::GetDataArray<double>(f[3], ' ');
        c.coe_ad = CSVUtils::GetDataArray<double>(f[4], ' ');
        // Only 1 turns a flag on; other numbers read as false.
        c.coeIsDecimal = isDecimal == 1;
        c.isBuff = isBuff == 1;
        ExpeditionHelper::totalRewardWeight += c.weight;
        rewardConfig.insert_or_assign(c.id, std::move(c));
    }
    // Builds running totals in the map's own order: weights 10, 30 and 60 give 10, 40 and 100. A
    // position here matches the row at the same place in rewardConfig, and the last total equals
    // totalRewardWeight.
    int sum = 0;
    for (const auto& [id, c] : rewardConfig) rewardWeightSection.push_back(sum += c.weight);
}

void CrusadeManager::RegisterStateDump() {
    // The callback runs at dump time and asks for the instance then, so it shows the current
    // state.
    engine::StateDump::Register("crusade", [] {
        CrusadeManager* crusade = Instance();
        const CrusadeSaveData* run = crusade->GetCrusadeSaveData();
        nlohmann::ordered_json out = {{"binded", crusade->Binded()},
                                      {"levelIndex", crusade->CrusadeLevelIndex()},
                                      {"difficulty", static_cast<int>(crusade->CurDifficulty())},
                                      {"rewardRows", crusade->rewardConfig.size()},
                                      {"expeditionCoin", run ? run->expeditionCoin : 0},
                                      {"shopRows", crusade->shopConfig.size()}};
        // Without a record the dump still has each key, with 0 coins and an empty object for the
        // shop.
        out["shopState"] =
            run ? nlohmann::ordered_json(run->shopItemState) : nlohmann::ordered_json::object();
        return out.dump();
    });
}
