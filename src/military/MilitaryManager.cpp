/*
 * Holds the soldier tables and works out levels, stats, prices, upgrades, evolution and army power
 * from them. The tables are read on first use and kept, while the changing state (levels, epoch
 * per type, navy choice) lives in the MilitaryData record. Most questions about a type go from its
 * recorded epoch to a table row and from there to the stored level, with card bonuses added on
 * top. Upgrades run from RequestUpgrade to LevelUpgrade; evolution needs RequestEvolve to carry
 * the levels over before ConfirmEvolve raises the epoch.
 */
#include "military/MilitaryManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>

#include "battle/BattleHelper.h"
#include "battle/FormationManager.h"
#include "battle/HeroConfig.h"
#include "battle/SkillConfig.h"
#include "boot/AssetsLoaderMgr.h"
#include "cards/CardEffectHelper.h"
#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/CSVUtils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/DataInvariant.h"
#include "data/LocalizationHelper.h"
#include "data/MilitaryLevelLimit.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/StateDump.h"
#include "engine/core/TextAsset.h"
#include "military/MilitaryData.h"
#include "military/MilitaryHelper.h"
#include "military/MilitaryPowerConfig.h"
#include "military/SoldierConfig_AssetItem.h"
#include "military/SoldierEvolution.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "ui/TipsMgr.h"

namespace {

const std::string kNoSoldierOfType = "没有相同类型的士兵：";
// The card effects by number: 9 lowers the upgrade price, 10 makes an upgrade free, 11 adds levels
// to it.
constexpr int kEffectUpgradeReduce = 9;
constexpr int kEffectUpgradeFree = 10;
constexpr int kEffectUpgradeMore = 11;

PlayerData* MilitaryPlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

int MilitaryPlayerEpoch() {
    PlayerData* player = MilitaryPlayer();
    return player ? player->epoch : 1;
}

// Parses in 64 bits and checks the range before narrowing, so a number too large for an int is
// refused instead of wrapping. On failure `out` keeps its value.
bool MilitaryReadInt(const std::string& text, int& out) {
    int64_t v = 0;
    if (!engine::NetFormat::TryParseInt(text, v) || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool MilitaryReadDouble(const std::string& text, double& out) {
    return engine::NetFormat::TryParseDouble(text, out);
}

// The level offset of a soldier kind's epoch: the first level of every epoch gives exponent 0.
int SoldierEpochOffset(int epoch) {
    if (epoch == 1) return 0;
    // Epoch 3 gives -99, so its first level, 100, has the exponent 100 - 99 - 1 = 0. Epochs 5 to 7
    // start 100 levels apart instead of 50, hence their own values below.
    if (epoch > 1 && epoch < 5) return 51 - 50 * epoch;
    if (epoch == 5) return -199;
    if (epoch == 6) return -299;
    if (epoch == 7) return -399;
    return 0;
}

// Yields the same offsets as the soldiers' for epochs 1 to 7, for example 301 - 500 = -199 in
// epoch 5, but is applied with the player's epoch, as heroes have none of their own here.
int HeroEpochOffset(int epoch) {
    if (epoch == 1) return 0;
    if (epoch > 1 && epoch < 5) return 51 - 50 * epoch;
    if (epoch >= 5 && epoch <= 7) return 301 - 100 * epoch;
    return 0;
}

// The level a kind of that epoch starts at; none past epoch 8.
std::optional<int> SoldierInitialLevel(int epoch) {
    if (epoch == 1) return 1;
    // Epochs 2, 3 and 4 start at 50, 100 and 150. For epochs 1 to 7 these numbers must agree with
    // SoldierEpochOffset, or a new kind would not start at its base stats.
    if (epoch >= 2 && epoch <= 4) return 50 * epoch - 50;
    if (epoch == 5) return 200;
    if (epoch == 6) return 300;
    if (epoch == 7) return 400;
    if (epoch == 8) return 500;
    return std::nullopt;
}

// The four soldier types by their army names, as the click reports name them.
std::string MilitaryClickName(int type) {
    static const char* const names[4] = {"步兵", "远程", "骑兵", "炮兵"};
    return type >= 1 && type <= 4 ? names[type - 1] : "";
}

// Takes at most two ids beginning at `from`: of four ids, 2 gives the third and fourth. A list
// that is too short gives fewer or none.
std::vector<std::string> MilitaryPositions(const std::vector<std::string>& ids, size_t from) {
    std::vector<std::string> out;
    for (size_t i = from; i < from + 2 && i < ids.size(); ++i) out.push_back(ids[i]);
    return out;
}

}  // namespace

// The soldier table must be read before the levels are seeded, because the seeding walks its rows
// and would find none.
void MilitaryManager::Init() {
    ReadSoldierConfig();
    ReadSoldierUpgradeConditionConfig();
    InitSoldierInitLevelSaveData();
    InitSoldierTypeEpochDict();
    InitSelectNavyStateMap();
}

void MilitaryManager::LoadSoldierAssets() {
    AssetsLoaderMgr* loader = AssetsLoaderMgr::Instance();
    if (!SoldierConfig_AssetItem) {
        // The member has the same name as its type, so the type needs the leading `::` here.
        SoldierConfig_AssetItem =
            loader->LoadAssetFromResources<::SoldierConfig_AssetItem>(::SoldierConfig_AssetItem::AssetPath);
        // The design-table holder indexes the shared asset; a copy of our own is indexed here.
        if (SoldierConfig_AssetItem && SoldierConfig_AssetItem->soldierConfigMap.empty())
            SoldierConfig_AssetItem->Init();
    }
    if (!MilitaryLevelLimit)
        MilitaryLevelLimit =
            loader->LoadAssetFromResources<::MilitaryLevelLimit>(::MilitaryLevelLimit::AssetPath);
}

// An empty dictionary means not read yet. A missing table is therefore reported and tried again on
// the next call, while a filled one is kept for good.
void MilitaryManager::ReadSoldierConfig() {
    LoadSoldierAssets();
    if (!soldierConfigDict.empty()) return;
    auto text = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(SoldierTablePath);
    if (!text) {
        DataInvariant::Broken(SoldierTablePath, "the soldier table is missing");
        return;
    }
    ReadSoldierTable(text->text());
}

// Fills the dictionary from text. A row that does not hold up is reported by its index and skipped
// whole, so the other rows still load.
void MilitaryManager::ReadSoldierTable(std::string_view text) {
    if (!soldierConfigDict.empty()) return;
    const auto rows = CSVUtils::ParseText(text, 2);
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& f = rows[r];
        const int row = static_cast<int>(r);
        // Must come before the reads below, which index up to column 18 without a further check.
        if (f.size() < EachSoldierConfig_CSV::ColumnCount) {
            DataInvariant::Broken(SoldierTablePath, row, "fewer than 19 columns");
            continue;
        }
        EachSoldierConfig_CSV c;
        c.id = f[0];
        c.name = f[2];
        c.preSoldier = f[3];
        // Stops at the first number that does not read; the half-filled row is then dropped and
        // never reaches the dictionary.
        bool ok = MilitaryReadInt(f[1], c.epoch) && MilitaryReadInt(f[4], c.maxLevel) &&
                  MilitaryReadDouble(f[5], c.attack_base) && MilitaryReadDouble(f[6], c.attack_coe1) &&
                  MilitaryReadDouble(f[7], c.attack_coe2) && MilitaryReadDouble(f[8], c.hp_base) &&
                  MilitaryReadDouble(f[9], c.hp_coe1) && MilitaryReadDouble(f[10], c.hp_coe2) &&
                  MilitaryReadDouble(f[11], c.upgrade_base) && MilitaryReadDouble(f[12], c.upgrade_coe) &&
                  MilitaryReadInt(f[13], c.repPopulation) && MilitaryReadInt(f[14], c.type) &&
                  MilitaryReadInt(f[15], c.populationLimit) && MilitaryReadDouble(f[18], c.atkSpeed);
        if (!ok) {
            DataInvariant::Broken(SoldierTablePath, row, "a number does not read");
            continue;
        }
        if (f[16] == "Player")
            c.belongType = SoldierBelongType::Player;
        else if (f[16] == "Enemy")
            c.belongType = SoldierBelongType::Enemy;
        else {
            DataInvariant::Broken(SoldierTablePath, row, "belongType is neither Player nor Enemy");
            continue;
        }
        c.isNavy = f[17] == "1";
        // The first row of an id wins; a later one is reported and ignored.
        if (soldierConfigDict.contains(c.id)) {
            DataInvariant::Broken(SoldierTablePath, row, "the id " + c.id + " is repeated");
            continue;
        }
        soldierConfigDict.insert_or_assign(c.id, std::move(c));
    }
}

void MilitaryManager::ReadSoldierUpgradeConditionConfig() {
    if (!soldierUpgradeConditionList.empty()) return;
    auto text = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(ConditionTablePath);
    if (!text) {
        DataInvariant::Broken(ConditionTablePath, "the upgrade-condition table is missing");
        return;
    }
    ReadSoldierUpgradeConditionTable(text->text());
}

// Turns each line of nine numbers into four conditions, one per soldier type. Lines are collected
// first so that the list comes out grouped by type.
void MilitaryManager::ReadSoldierUpgradeConditionTable(std::string_view text) {
    if (!soldierUpgradeConditionList.empty()) return;
    std::vector<std::array<int, 9>> lines;
    const auto rows = CSVUtils::ParseText(text, 2);
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& f = rows[r];
        std::array<int, 9> v{};
        bool ok = f.size() >= v.size();
        for (size_t i = 0; ok && i < v.size(); ++i) ok = MilitaryReadInt(f[i], v[i]);
        if (!ok) {
            DataInvariant::Broken(ConditionTablePath, static_cast<int>(r), "not nine whole numbers");
            continue;
        }
        lines.push_back(v);
    }
    // The first number is the level being aimed at, followed by a target type and level for each
    // soldier type. A line starting 10, 1, 9, 2, 10 says for type 2 (t = 2, columns 3 and 4): at
    // level 9, type 2 must have reached level 9. Levels are lowered by one on both sides.
    for (int t = 1; t <= 4; ++t)
        for (const std::array<int, 9>& v : lines)
            soldierUpgradeConditionList.push_back(
                {t, v[0] - 1, v[static_cast<size_t>(2 * t - 1)], v[static_cast<size_t>(2 * t)] - 1});
}

// Gives every kind in the table a stored level without touching the ones already saved, so it may
// run at each start. A kind whose epoch is outside 1 to 8 gets no entry.
void MilitaryManager::InitSoldierInitLevelSaveData() {
    std::shared_ptr<MilitaryData> record = MilitaryData::Current();
    for (const auto& [id, row] : soldierConfigDict) {
        if (record->soldierLevelDict.contains(id)) continue;
        if (std::optional<int> level = SoldierInitialLevel(row.epoch)) record->soldierLevelDict[id] = *level;
    }
    GameManager::Save(true);
}

void MilitaryManager::InitSoldierTypeEpochDict() {
    std::shared_ptr<MilitaryData> record = MilitaryData::Current();
    // An epoch already reached is kept, since try_emplace writes only where the key is missing.
    for (int t = 1; t <= 4; ++t) record->soldierTypeEpochDict.try_emplace(std::to_string(t), StartEpoch(t));
}

void MilitaryManager::InitSelectNavyStateMap() {
    std::shared_ptr<MilitaryData> record = MilitaryData::Current();
    for (int t = 1; t <= 4; ++t) record->selectNavyStateMap.try_emplace(std::to_string(t), false);
}

// ---- tables

const EachSoldierConfig_CSV* MilitaryManager::FindRow(std::string_view id) {
    // Reads the table if needed, so the lookups built on this work before Init too. The row still
    // belongs to the dictionary, and an unknown id gives null without a log entry.
    ReadSoldierConfig();
    auto it = soldierConfigDict.find(std::string(id));
    return it == soldierConfigDict.end() ? nullptr : &it->second;
}

// For callers that expect the id to exist: the same lookup as FindRow, but a miss is logged. The
// result can still be null.
const EachSoldierConfig_CSV* MilitaryManager::GetSoldierCsvConfigById(std::string_view id) {
    const EachSoldierConfig_CSV* row = FindRow(id);
    if (!row) Fennick::LogMgr::LogError("兵种表中找不到: ", std::string(id));
    return row;
}

// Searches the asset's list from the front, so the first entry with the id is the one returned;
// null when the asset or the entry is missing.
const EachSoldierConfig_AssetItem* MilitaryManager::GetSoldierAssetItemConfigById(std::string_view id) {
    LoadSoldierAssets();
    if (SoldierConfig_AssetItem)
        for (const EachSoldierConfig_AssetItem& entry : SoldierConfig_AssetItem->soldierConfig_AssetItem)
            if (entry.id == id) return &entry;
    Fennick::LogMgr::LogError(std::string(id) + "=====");
    return nullptr;
}

// Empty when the configs are not there yet or the id has no skill, so the caller can show the
// result directly.
std::string MilitaryManager::GetActivateSkillName(std::string_view id) {
    ConfigManager* configs = ConfigManager::Instance();
    const SoldierSkillConfig* skill =
        configs && configs->skillConfig ? configs->skillConfig->GetSkillConfig(id) : nullptr;
    return skill ? skill->SkillName : std::string();
}

std::string MilitaryManager::GetActivateSkillDes(std::string_view id) {
    ConfigManager* configs = ConfigManager::Instance();
    const SoldierSkillConfig* skill =
        configs && configs->skillConfig ? configs->skillConfig->GetSkillConfig(id) : nullptr;
    return skill ? skill->SkillDes : std::string();
}

// The growth curve shared by attack and health: coe1 to the power p, times the base, plus p times
// coe2, where p counts the levels since the epoch's first. An epoch 2 kind at level 52 has p = 52
// - 49 - 1 = 2; with base 10, coe1 1.1 and coe2 3 that makes 12.1 + 6 = 18.1. An unknown id gives
// 0.
float MilitaryManager::SoldierStat(std::string_view id, int level, bool attack) {
    const EachSoldierConfig_CSV* c = FindRow(id);
    if (!c) return 0;
    const auto p = static_cast<float>(level + SoldierEpochOffset(c->epoch) - 1);
    const auto base = static_cast<float>(attack ? c->attack_base : c->hp_base);
    const auto coe1 = static_cast<float>(attack ? c->attack_coe1 : c->hp_coe1);
    const auto coe2 = static_cast<float>(attack ? c->attack_coe2 : c->hp_coe2);
    return std::pow(coe1, p) * base + p * coe2;
}

// Solves the exponent for 0: epoch 3 gives 1 + 99 = 100.
int MilitaryManager::EpochFirstLevel(int epoch) {
    return 1 - SoldierEpochOffset(epoch);
}

float MilitaryManager::GetSoldierAttackByLevel(std::string_view id, int level) {
    return SoldierStat(id, level, true);
}

float MilitaryManager::GetSoldierHpByLevel(std::string_view id, int level) {
    return SoldierStat(id, level, false);
}

// Uses the same kind of curve as SoldierStat, but with the player's epoch choosing both the offset
// and the coefficients. Without a config for the hero or the epoch the stat is 1.
float MilitaryManager::HeroStat(SoldierType heroType, int level, bool attack) {
    const int epoch = MilitaryPlayerEpoch();
    // Keeps the exponent from going negative: level 150 in epoch 5 gives -49, is raised to 1 and
    // so counts as the epoch's first level.
    const auto p = static_cast<float>(std::max(level + HeroEpochOffset(epoch), 1) - 1);
    ConfigManager* configs = ConfigManager::Instance();
    std::shared_ptr<HeroConfig> hero = configs ? configs->GetHeroConfig(heroType) : nullptr;
    const HeroPropData* prop = hero ? hero->GetProp(static_cast<Ecoph>(epoch)) : nullptr;
    if (!prop) return 1;
    const float v = attack ? prop->atk_v : prop->hp_v;
    const float a = attack ? prop->atk_a : prop->hp_a;
    const float b = attack ? prop->atk_b : prop->hp_b;
    // A hero's stat does not fall below 1, whatever the coefficients give.
    return std::max(v * std::pow(a, p) + b * p, 1.0f);
}

float MilitaryManager::GetHeroAtkByLevel(SoldierType heroType, int level) {
    return HeroStat(heroType, level, true);
}

float MilitaryManager::GetHeroHpByLevel(SoldierType heroType, int level) {
    return HeroStat(heroType, level, false);
}

// An epoch of -1 stands for the player's. Enemy kinds share the table and are filtered out.
std::vector<std::string> MilitaryManager::GetAllSoldierIdByEpoch(int epoch) {
    ReadSoldierConfig();
    if (epoch == -1) epoch = MilitaryPlayerEpoch();
    std::vector<std::string> ids;
    for (const auto& [id, c] : soldierConfigDict)
        if (c.belongType == SoldierBelongType::Player && c.epoch == epoch) ids.push_back(id);
    return ids;
}

// The ids come in the dictionary's order, and GetShowId, GetEmbattleId and IsAllMaxLevel rely on
// it by picking kinds by position.
std::vector<std::string> MilitaryManager::GetIdList(int type, int epoch) {
    ReadSoldierConfig();
    std::vector<std::string> ids;
    for (const auto& [id, c] : soldierConfigDict)
        if (c.belongType == SoldierBelongType::Player && c.type == type && c.epoch == epoch)
            ids.push_back(id);
    return ids;
}

// Epoch 7 holds two pairs per type: positions 0 and 1 are the army's, 2 and 3 the navy's. Other
// epochs show everything and ignore the flag.
std::vector<std::string> MilitaryManager::GetShowId(int type, int epoch, bool isSelectNavy) {
    std::vector<std::string> ids = GetIdList(type, epoch);
    if (epoch != 7) return ids;
    return MilitaryPositions(ids, isSelectNavy ? 2 : 0);
}

// Differs from GetShowId in two cases: navy outside epoch 7 gives nothing, and epoch 7 without
// navy gives the whole list instead of the first pair.
std::vector<std::string> MilitaryManager::GetEmbattleId(int type, int epoch, bool isSelectNavy) {
    if (epoch != 7 && isSelectNavy) return {};
    std::vector<std::string> ids = GetIdList(type, epoch);
    if (epoch == 7 && isSelectNavy) return MilitaryPositions(ids, 2);
    return ids;
}

// Collects the types in a set, so several kinds of the same type count once.
int MilitaryManager::GetTypeCount(int epoch) {
    ReadSoldierConfig();
    std::set<int> types;
    for (const auto& [id, c] : soldierConfigDict)
        if (c.belongType == SoldierBelongType::Player && c.epoch == epoch) types.insert(c.type);
    return static_cast<int>(types.size());
}

int MilitaryManager::GetTotalEpoch() {
    ReadSoldierConfig();
    int epoch = 0;
    for (const auto& [id, c] : soldierConfigDict) epoch = c.epoch;
    return epoch;
}

// ---- levels and stats

std::optional<int> MilitaryManager::TypeEpoch(int type) {
    // Keeps "no entry" apart from a real epoch, because the callers treat it differently: some
    // fall back, others refuse to go on.
    const std::shared_ptr<MilitaryData> record = MilitaryData::Current();
    auto it = record->soldierTypeEpochDict.find(std::to_string(type));
    if (it == record->soldierTypeEpochDict.end()) return std::nullopt;
    return it->second;
}

int MilitaryManager::GetSoldierTypeEpoch(int type) {
    return TypeEpoch(type).value_or(StartEpoch(type));
}

// A kind without an entry counts as level 0, which GetSoldierCurBudget and StatAtEffectiveLevel
// take to mean not owned.
int MilitaryManager::StoredLevel(const std::string& id) {
    const int* level = MilitaryData::Current()->StoredLevel(id);
    return level ? *level : 0;
}

// Finds the row that stands for a whole type in its recorded epoch. With isNavy only a navy row
// matches; without it the first row of the type and epoch does, whatever its own flag. A miss is
// logged and gives null.
const EachSoldierConfig_CSV* MilitaryManager::Representative(int type, bool isNavy) {
    ReadSoldierConfig();
    const std::optional<int> epoch = TypeEpoch(type);
    if (epoch)
        for (const auto& [id, c] : soldierConfigDict)
            if (c.type == type && c.epoch == *epoch && (!isNavy || c.isNavy)) return &c;
    Fennick::LogMgr::LogWaring(kNoSoldierOfType + std::to_string(type));
    return nullptr;
}

// -1 means that no row was found, while 0 means a row without a stored level.
int MilitaryManager::GetLevel(int type, bool isNavy) {
    const EachSoldierConfig_CSV* row = Representative(type, isNavy);
    return row ? StoredLevel(row->id) : -1;
}

// The stored level plus the levels the cards add for the type and its army or navy side. Prices
// and caps use the stored level alone, so this value must not be written back to the record.
int MilitaryManager::GetSoliderRealLevelById(std::string_view id) {
    const std::string key(id);
    const int* stored = MilitaryData::Current()->StoredLevel(key);
    if (!stored) return 0;
    const EachSoldierConfig_CSV* row = FindRow(id);
    return *stored + (row ? CardEffectHelper::GetSoldierAddLevel(row->type, BattleHelper::IsNavy(id)) : 0);
}

// Moves the effective level by delta: stored 10 with 3 from cards and a delta of -1 gives the
// stats of level 12. A kind at stored level 0 has no level before it and gives 0.
float MilitaryManager::StatAtEffectiveLevel(std::string_view id, int delta, bool attack) {
    if (delta < 0 && StoredLevel(std::string(id)) == 0) return 0;
    return SoldierStat(id, GetSoliderRealLevelById(id) + delta, attack);
}

float MilitaryManager::GetSoliderCurHp(std::string_view id) {
    return StatAtEffectiveLevel(id, 0, false);
}

float MilitaryManager::GetSoldierCurAttack(std::string_view id) {
    return StatAtEffectiveLevel(id, 0, true);
}

float MilitaryManager::GetSoliderLastHp(std::string_view id) {
    return StatAtEffectiveLevel(id, -1, false);
}

float MilitaryManager::GetSoldierLastAttack(std::string_view id) {
    return StatAtEffectiveLevel(id, -1, true);
}

// Attack at the shifted level times attack speed. The speed and attack rates are multiplied in on
// request, and only when the id is also the name of a SoldierType.
BigNumber MilitaryManager::Dps(std::string_view id, int delta, bool useAddition) {
    const EachSoldierConfig_CSV* row = FindRow(id);
    if (!row) return BigNumber::Zero();
    BigNumber value(row->atkSpeed * static_cast<double>(StatAtEffectiveLevel(id, delta, true)));
    if (useAddition)
        if (std::optional<SoldierType> unit = EnumExtension::FromName<SoldierType>(id))
            value = value * BigNumber(BattleHelper::GetGaintATKSPDRate(*unit)) *
                    BattleHelper::GetGaintAtkRate(*unit);
    return value;
}

BigNumber MilitaryManager::GetCurDPS(std::string_view id, bool useAddition) {
    return Dps(id, 0, useAddition);
}

BigNumber MilitaryManager::GetPreDPS(std::string_view id, bool useAddition) {
    return Dps(id, -1, useAddition);
}

BigNumber MilitaryManager::GetNextDPS(std::string_view id, bool useAddition) {
    return Dps(id, 1, useAddition);
}

// ---- costs and conditions

int MilitaryManager::GetSoldierCurBudget(std::string_view id) {
    const EachSoldierConfig_CSV* row = FindRow(id);
    const int level = StoredLevel(std::string(id));
    if (!row || level == 0) return 0;
    int pre = 0;
    if (row->preSoldier != EachSoldierConfig_CSV::INVAILD_SOLDIER)
        if (const EachSoldierConfig_CSV* previous = FindRow(row->preSoldier)) pre = previous->maxLevel;
    return SoldierEvolution::LevelCost(*row, pre, level);
}

// The price rises by upgrade_coe per level past the first. With a previous cap of 50, level 53
// counts two steps: base 100 and 7.3 per step give 114.6, rounded down to 114. Levels up to 51
// cost the base.
int SoldierEvolution::LevelCost(const EachSoldierConfig_CSV& row, int previousMaxLevel, int level) {
    const auto steps = static_cast<float>(std::max(level - previousMaxLevel, 1) - 1);
    return static_cast<int>(
        std::floor(steps * static_cast<float>(row.upgrade_coe) + static_cast<float>(row.upgrade_base)));
}

// Checks the table where one kind evolves into the next and returns a line for each jump that is
// out of bounds; an empty list means none was found. It covers player kinds that have a previous
// kind.
std::vector<std::string> SoldierEvolution::Problems(MilitaryManager& table) {
    table.ReadSoldierConfig();
    const auto& rows = table.soldierConfigDict;
    auto previousMax = [&](const EachSoldierConfig_CSV& row) {
        return row.preSoldier != EachSoldierConfig_CSV::INVAILD_SOLDIER && rows.contains(row.preSoldier)
                   ? rows.find(row.preSoldier)->second.maxLevel
                   : 0;
    };
    std::vector<std::string> problems;
    for (const auto& [id, row] : rows) {
        if (row.belongType != SoldierBelongType::Player ||
            row.preSoldier == EachSoldierConfig_CSV::INVAILD_SOLDIER)
            continue;
        // Has to be settled first, since the lookup after it is dereferenced without a test.
        if (!rows.contains(row.preSoldier)) {
            problems.push_back(id + ": the previous kind " + row.preSoldier + " is missing");
            continue;
        }
        const EachSoldierConfig_CSV& previous = rows.find(row.preSoldier)->second;
        // The evolution keeps the level: the previous kind's cap.
        const int level = previous.maxLevel;
        for (const bool attack : {true, false}) {
            const float before = attack ? table.GetSoldierAttackByLevel(previous.id, level)
                                        : table.GetSoldierHpByLevel(previous.id, level);
            const float after =
                attack ? table.GetSoldierAttackByLevel(id, level) : table.GetSoldierHpByLevel(id, level);
            // Written as a negated range so that a stat that is not a number is reported too; two
            // plain comparisons would both be false for it and let it through.
            if (!(after >= before && after <= 1.5f * before))
                problems.push_back(id + ": " + (attack ? "attack " : "health ") + std::to_string(after) +
                                   " at level " + std::to_string(level) + " against " + previous.id + "'s " +
                                   std::to_string(before) + " (at least as strong, at most 1.5 times)");
        }
        // The last level the old kind could buy is the one from level - 1 to its cap, hence the
        // minus one. The new kind's first price then comes out as its base, since no step has been
        // taken.
        const int last = LevelCost(previous, previousMax(previous), level - 1);
        const int first = LevelCost(row, level, level);
        // Whole-number arithmetic: after a last price of 101 the new kind may cost from 101 to
        // 126.
        if (first < last || first > last * 5 / 4)
            problems.push_back(id + ": the first level costs " + std::to_string(first) + " after " +
                               previous.id + "'s last " + std::to_string(last) +
                               " (no less, at most 1.25 times)");
    }
    return problems;
}

// The full price for a type through its representative row. -1 marks a missing row, which
// GetPaidBudget turns into 0.
int MilitaryManager::GetNeedBudget(int type, bool isNavy) {
    const EachSoldierConfig_CSV* row = Representative(type, isNavy);
    return row ? GetSoldierCurBudget(row->id) : -1;
}

// Adds up the share of each card entry that names the type: 0.2 and 0.15 make 0.35 off.
float MilitaryManager::GetUpgradeConsumeReducePercent(int type) {
    float r = 0;
    for (const AdditionData& e : CardManager::Instance()->GetAdditionList(kEffectUpgradeReduce))
        for (int t : e.fixedCoe)
            if (t == type) r += static_cast<float>(e.coe1());
    // A sum of 1 or more would make the upgrade pay the player.
    return std::clamp(r, 0.0f, 1.0f);
}

// The price after the cards' reduction, rounded up in whole iron: 115 with 0.35 off is 74.75 and
// costs 75. LevelUpgrade, IsIronEnough and GetIronBlockCount all use this figure, so what is shown
// and what is taken agree.
int MilitaryManager::GetPaidBudget(int type, bool isNavy) {
    const int need = GetNeedBudget(type, isNavy);
    if (need <= 0) return 0;
    const float r = GetUpgradeConsumeReducePercent(type);
    return static_cast<int>(std::ceil((1.0f - r) * static_cast<float>(need)));
}

bool MilitaryManager::IsIronEnough(int type, bool isNavy) {
    PlayerData* player = MilitaryPlayer();
    return player && player->budget >= GetPaidBudget(type, isNavy);
}

// The iron still lacking: with a price of 75, a budget of 30 lacks 45 and one of 80 lacks 0.
// Without a player it is the full price. The bounds are in order because the price is not
// negative.
int MilitaryManager::GetIronBlockCount(int type, bool isNavy) {
    PlayerData* player = MilitaryPlayer();
    const int paid = GetPaidBudget(type, isNavy);
    return std::clamp(paid - (player ? player->budget : 0), 0, paid);
}

// True unless a condition for the type's present level has a target type below its required level;
// a level without conditions passes.
bool MilitaryManager::IsReachUpgradeCondition(int type, bool isNavy) {
    ReadSoldierUpgradeConditionConfig();
    std::optional<int> level;
    for (const SoldierUpgradeConfig_CSV& c : soldierUpgradeConditionList) {
        if (c.curSoldierType != type) continue;
        // Read once and only when the type has a condition, because GetLevel walks the table.
        if (!level) level = GetLevel(type, isNavy);
        if (*level == c.curSoldierLevel && GetLevel(c.targetSoldierType, isNavy) < c.targetSoldierLevel)
            return false;
    }
    return true;
}

// ---- card chances and upgrades

double MilitaryManager::CardChance(int type, int effectType) {
    // The shared bonus is added once, with the first matching entry, not per card: two entries of
    // 0.1 and a bonus of 0.05 make 0.25. With no matching entry the chance stays 0 and the bonus
    // does not apply.
    double chance = 0;
    bool first = true;
    for (const AdditionData& e : CardManager::Instance()->GetAdditionList(effectType))
        for (int t : e.fixedCoe) {
            if (t != type) continue;
            chance += e.coe1();
            if (first) chance += CardUtils::Instance()->GetAdditionProbCoe();
            first = false;
        }
    return chance;
}

double MilitaryManager::GetUpgradeFreeProb(int type) {
    return CardChance(type, kEffectUpgradeFree);
}

double MilitaryManager::GetUpgradeMultProb(int type) {
    return CardChance(type, kEffectUpgradeMore);
}

// Each entry is cut to a whole number before adding, so 1.9 and 1.9 give 2 extra levels, not 3.
int MilitaryManager::GetUpgradeExtraLevel(int type) {
    int extra = 0;
    for (const AdditionData& e : CardManager::Instance()->GetAdditionList(kEffectUpgradeMore))
        for (int t : e.fixedCoe)
            if (t == type) extra += static_cast<int>(std::trunc(e.coe2()));
    return extra;
}

// Checks the condition, rolls the card chances and carries out the upgrade. False means that the
// condition stopped it and a tip was shown. Whether the iron suffices is a separate question,
// answered by IsIronEnough.
bool MilitaryManager::RequestUpgrade(int type, bool isNavy) {
    CounterHelper::PlayerDet("升级", "军事", MilitaryClickName(type), "", "", "");
    const std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // The cheat switch skips the condition only; the price is still taken below.
    const bool cheat = config && config->openCheatButton;
    if (!cheat && !IsReachUpgradeCondition(type, isNavy)) {
        Utils::ShowPopups(MilitaryHelper::GetDontReachConditionTips(type, isNavy), 2, false);
        return false;
    }
    CardUtils* cards = CardUtils::Instance();
    // Both chances are rolled up front. If both hit, the free upgrade wins and the extra levels
    // are not given.
    const bool free = CardUtils::ProbEvent(GetUpgradeFreeProb(type));
    const bool more = CardUtils::ProbEvent(GetUpgradeMultProb(type));
    if (free) {
        if (std::optional<CardCache> giant = cards->GetEffectGiantId(kEffectUpgradeFree))
            TipsMgr::ShowLuckyTips(LocalizationHelper::GetWord("此次升级免消耗"), *giant);
        LevelUpgrade(type, true, isNavy, 0);
    } else if (more) {
        const int extra = GetUpgradeExtraLevel(type);
        // The message names the whole gain, extra + 1, the same number LevelUpgrade uses as its
        // step.
        if (std::optional<CardCache> giant = cards->GetEffectGiantId(kEffectUpgradeMore))
            TipsMgr::ShowLuckyTips(LocalizationHelper::GetWord("此次升级连升x级", extra + 1), *giant);
        LevelUpgrade(type, false, isNavy, extra);
    } else {
        LevelUpgrade(type, false, isNavy, 0);
    }
    return true;
}

// Takes the price, then raises every kind of the type's epoch on the chosen side together, so
// kinds shown side by side keep one level. With several kinds, the reported levels are those of
// the last one raised.
void MilitaryManager::LevelUpgrade(int type, bool isFree, bool isNavy, int extraLevel) {
    ReadSoldierConfig();
    PlayerData* player = MilitaryPlayer();
    if (!isFree && player) {
        // Worked out before the levels change, because the price depends on the stored level.
        const int paid = GetPaidBudget(type, isNavy);
        if (paid > 0) player->ConsumeBudget(paid, "兵种升级消耗");
    }
    const int step = extraLevel + 1;
    const std::optional<int> epoch = TypeEpoch(type);
    std::shared_ptr<MilitaryData> record = MilitaryData::Current();
    int before = 0, after = 0;
    for (const auto& [id, c] : soldierConfigDict) {
        if (!epoch || c.type != type || c.epoch != *epoch || c.isNavy != isNavy) continue;
        const int cap = std::min(GetLimitMaxLevel(type, isNavy), c.maxLevel);
        // A reference into the record, so the additions below change the saved level directly; a
        // kind without an entry starts from 0.
        int& level = record->soldierLevelDict[id];
        before = level;
        // The condition picks the amount to add. At level 47 with a cap of 50, a step of 3 is
        // taken in full; at 48 it would reach 51, so a single level is added instead.
        level += level + step <= cap ? step : 1;
        after = level;
    }
    if (player) ++player->armsUpgradeCount;
    Counter::onEvent("solider_levelup",
                     Counter::Properties{{"solider_type", type}, {"solider_level", after}});
    Counter::OnLevelUp(LevelUp::soldier, type, after, before, 1);
    GameManager::Save(true);
}

// The design limit for the type plus what the cards add. The list counts from 0 and types from 1;
// a type outside the list has a base of 0.
int MilitaryManager::GetLimitMaxLevel(int type, bool /*isNavy*/) {
    LoadSoldierAssets();
    int base = 0;
    if (MilitaryLevelLimit && type >= 1 && static_cast<size_t>(type) <= MilitaryLevelLimit->LimitList.size())
        base = MilitaryLevelLimit->LimitList[static_cast<size_t>(type - 1)];
    return base + CardEffectManager::Instance()->GetSoldierLevelLimit(type);
}

// Judges by the first kind shown, since LevelUpgrade moves the kinds of a side together. Missing
// data counts as not at the cap.
bool MilitaryManager::IsEpochMaxLevel(int type, bool isNavy) {
    const std::optional<int> epoch = TypeEpoch(type);
    if (!epoch) return false;
    const std::vector<std::string> shown = GetShowId(type, *epoch, isNavy);
    if (shown.empty()) return false;
    const EachSoldierConfig_CSV* row = FindRow(shown.front());
    return row && StoredLevel(row->id) >= row->maxLevel;
}

bool MilitaryManager::IsAllMaxLevel(int type) {
    const std::optional<int> epoch = TypeEpoch(type);
    ReadSoldierConfig();
    if (!epoch || soldierConfigDict.empty()) return false;
    const std::vector<std::string> ids = GetIdList(type, *epoch);
    if (ids.empty()) return false;
    // Position 0 speaks for the army pair and position 2, from epoch 7 on, for the navy pair. A
    // position the list does not have is passed over.
    std::vector<size_t> examined{0};
    if (*epoch >= 7) examined.push_back(2);
    for (size_t i : examined) {
        if (i >= ids.size()) continue;
        const EachSoldierConfig_CSV* row = FindRow(ids[i]);
        if (!row || StoredLevel(row->id) < row->maxLevel) return false;
    }
    return true;
}

// Strictly below the player's epoch: a type that has caught up must wait for the player's next
// one.
bool MilitaryManager::IsReachEpoch(int type) {
    const std::optional<int> epoch = TypeEpoch(type);
    return epoch && *epoch < MilitaryPlayerEpoch();
}

// Hands each previous kind's stored level to its successor in the epochs after the type's own, so
// a kind capped at 50 goes on at 50. A successor whose previous kind has no stored level keeps
// what it has.
void MilitaryManager::ReCalcSoldierLevel(int type) {
    ReadSoldierConfig();
    const std::optional<int> epoch = TypeEpoch(type);
    std::shared_ptr<MilitaryData> record = MilitaryData::Current();
    if (epoch)
        for (const auto& [id, c] : soldierConfigDict) {
            if (c.type != type || c.epoch <= *epoch || c.preSoldier == EachSoldierConfig_CSV::INVAILD_SOLDIER)
                continue;
            if (const int* previous = record->StoredLevel(c.preSoldier))
                record->soldierLevelDict[id] = *previous;
        }
    GameManager::Save(true);
}

// The first half of an evolution: checks that the player is ahead and carries the levels over. The
// epoch itself stays until ConfirmEvolve.
bool MilitaryManager::RequestEvolve(int type) {
    CounterHelper::PlayerDet("进化", "军事", MilitaryClickName(type), "", "", "");
    if (!IsReachEpoch(type)) {
        Utils::ShowPopups(LocalizationHelper::GetWord("请先升级时代"), 2, false);
        return false;
    }
    ReCalcSoldierLevel(type);
    return true;
}

// Must follow RequestEvolve. The copying there covers only epochs above the recorded one, so
// raising it first would leave out the very kinds that are being unlocked.
void MilitaryManager::ConfirmEvolve(int type) {
    ++MilitaryData::Current()->soldierTypeEpochDict[std::to_string(type)];
    GameManager::Save(true);
}

// A missing entry is created as false, so the first switch turns the navy on.
void MilitaryManager::SwitchNavy(int type) {
    bool& navy = MilitaryData::Current()->selectNavyStateMap[std::to_string(type)];
    navy = !navy;
    GameManager::Save(true);
}

// Below epoch 7 there is only the army side to ask about; in epoch 7 either side is enough, and
// past it the answer is no. A type without a recorded epoch counts as 0.
bool MilitaryManager::HaveAnyoneReachUpgradeCondition(int type) {
    const int epoch = TypeEpoch(type).value_or(0);
    if (epoch < 7) return IsReachUpgradeCondition(type, false);
    if (epoch == 7) return IsReachUpgradeCondition(type, false) || IsReachUpgradeCondition(type, true);
    return false;
}

// Follows the same epoch split as HaveAnyoneReachUpgradeCondition, so the two answers can be
// combined for one type.
bool MilitaryManager::HaveAnyoneIronEnough(int type) {
    const int epoch = TypeEpoch(type).value_or(0);
    if (epoch < 7) return IsIronEnough(type, false);
    if (epoch == 7) return IsIronEnough(type, false) || IsIronEnough(type, true);
    return false;
}

// All four types must be at 7 or above; one without an entry counts as 0 and makes it false.
bool MilitaryManager::AllReachEpoch7() {
    for (int t = 1; t <= 4; ++t)
        if (TypeEpoch(t).value_or(0) <= 6) return false;
    return true;
}

// ---- power

double MilitaryManager::GetMilitaryPower() {
    // Gives each type a value from its level, epoch and bonuses, weights the values by rank, and
    // scales the sum by how far the population exceeds the epoch's own. Without the power table
    // the result is 0.
    ConfigManager* configs = ConfigManager::Instance();
    std::shared_ptr<MilitaryPowerConfig> table = configs ? configs->militaryPowerConfig : nullptr;
    if (!table) table = engine::Resources::Load<MilitaryPowerConfig>(MilitaryPowerConfig::AssetPath);
    if (!table) return 0;
    const int playerEpoch = MilitaryPlayerEpoch();
    const std::shared_ptr<MilitaryData> record = MilitaryData::Current();
    std::vector<double> values;
    bool anyNavy = false;
    for (int t = 1; t <= 4; ++t) {
        // In epoch 1 only types 1 and 2 count, which leaves two values and selects the two-entry
        // weights further down.
        if (t >= 3 && playerEpoch < 2) continue;
        const bool navy = record->SelectNavy(t);
        const int level = GetLevel(t, navy);
        const int epoch = record->SoldierTypeEpoch(t, playerEpoch);
        double c = 1;
        const std::vector<std::string> shown = GetShowId(t, epoch, navy);
        if (!shown.empty())
            if (std::optional<SoldierType> unit = EnumExtension::FromName<SoldierType>(shown.front()))
                c = (BattleHelper::GetGaintAtkRate(*unit) * BattleHelper::GetGaintHpRate(*unit)).ToDouble();
        // The root evens out the attack and health rates: 2 and 8 multiply to 16 and count as 4.
        // With a level power of 1.5 in epoch 3 that makes 4 * 1.5 * 3 * 100 = 1800.
        values.push_back(std::sqrt(c) * (table->GetLevelPower(level) * epoch * 100));
        anyNavy = anyNavy || navy;
    }
    // The weights belong to places in rising order, not to types, so the values have to be sorted
    // before they are applied.
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const int at = static_cast<int>(i);
        sum += values[i] * (values.size() == 4 ? table->GetMultList4(at) : table->GetMultList2(at));
    }
    float pop = 0;
    if (configs && playerEpoch >= 1 && static_cast<size_t>(playerEpoch) <= configs->epochConfig.size())
        pop = static_cast<float>(configs->epochConfig[static_cast<size_t>(playerEpoch - 1)].population);
    // Also keeps the division below from dividing by 0; the sum is then returned without the
    // population scale.
    if (pop <= 0) {
        Fennick::LogMgr::LogError("时代表中没有人口: ", playerEpoch);
        return sum;
    }
    float d = pop + static_cast<float>(FormationManager::GetAdditionPop());
    // Added once, however many types have the navy chosen. A population of 100 with 20 extra and
    // 10 for the navy scales the sum by 1.3.
    if (anyNavy) d += static_cast<float>(CardEffectHelper::GetExtraNavyPop());
    return sum * static_cast<double>(d / pop);
}

// Registers a callback, so the values are those at the time of the dump. Power is worked out only
// when there is a game root and is 0 otherwise.
void MilitaryManager::RegisterStateDump() {
    engine::StateDump::Register("military", [] {
        MilitaryManager* military = Instance();
        const std::shared_ptr<MilitaryData> record = MilitaryData::Current();
        nlohmann::ordered_json out = {{"typeEpochs", record->soldierTypeEpochDict},
                                      {"navy", record->selectNavyStateMap},
                                      {"levels", record->soldierLevelDict}};
        out["power"] = GameManager::Instance() ? military->GetMilitaryPower() : 0.0;
        return out.dump();
    });
}
