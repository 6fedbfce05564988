#include "military/MilitaryManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "battle/HeroConfig.h"
#include "boot/AssetsLoaderMgr.h"
#include "core/EnumExtension.h"
#include "data/CSVUtils.h"
#include "data/ConfigManager.h"
#include "data/DataInvariant.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/TextAsset.h"
#include "military/SoldierConfig_AssetItem.h"

namespace {

int MilitaryPlayerEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 1;
}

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
    if (epoch > 1 && epoch < 5) return 51 - 50 * epoch;
    if (epoch == 5) return -199;
    if (epoch == 6) return -299;
    if (epoch == 7) return -399;
    return 0;
}

int HeroEpochOffset(int epoch) {
    if (epoch == 1) return 0;
    if (epoch > 1 && epoch < 5) return 51 - 50 * epoch;
    if (epoch >= 5 && epoch <= 7) return 301 - 100 * epoch;
    return 0;
}

}  // namespace

void MilitaryManager::ReadSoldierConfig() {
    if (!soldierConfigDict.empty()) return;
    auto text = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(SoldierTablePath);
    if (!text) {
        DataInvariant::Broken(SoldierTablePath, "the soldier table is missing");
        return;
    }
    ReadSoldierTable(text->text());
}

void MilitaryManager::ReadSoldierTable(std::string_view text) {
    if (!soldierConfigDict.empty()) return;
    const auto rows = CSVUtils::ParseText(text, 2);
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& f = rows[r];
        const int row = static_cast<int>(r);
        if (f.size() < EachSoldierConfig_CSV::ColumnCount) {
            DataInvariant::Broken(SoldierTablePath, row, "fewer than 19 columns");
            continue;
        }
        EachSoldierConfig_CSV c;
        c.id = f[0];
        c.name = f[2];
        c.preSoldier = f[3];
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
        if (soldierConfigDict.contains(c.id)) {
            DataInvariant::Broken(SoldierTablePath, row, "the id " + c.id + " is repeated");
            continue;
        }
        soldierConfigDict.insert_or_assign(c.id, std::move(c));
    }
}

const EachSoldierConfig_CSV* MilitaryManager::GetSoldierCsvConfigById(std::string_view id) {
    ReadSoldierConfig();
    auto it = soldierConfigDict.find(std::string(id));
    return it == soldierConfigDict.end() ? nullptr : &it->second;
}

float MilitaryManager::SoldierStat(std::string_view id, int level, bool attack) {
    const EachSoldierConfig_CSV* c = GetSoldierCsvConfigById(id);
    if (!c) return 0;
    const auto p = static_cast<float>(level + SoldierEpochOffset(c->epoch) - 1);
    const auto base = static_cast<float>(attack ? c->attack_base : c->hp_base);
    const auto coe1 = static_cast<float>(attack ? c->attack_coe1 : c->hp_coe1);
    const auto coe2 = static_cast<float>(attack ? c->attack_coe2 : c->hp_coe2);
    return std::pow(coe1, p) * base + p * coe2;
}

float MilitaryManager::GetSoldierAttackByLevel(std::string_view id, int level) {
    return SoldierStat(id, level, true);
}

float MilitaryManager::GetSoldierHpByLevel(std::string_view id, int level) {
    return SoldierStat(id, level, false);
}

float MilitaryManager::HeroStat(SoldierType heroType, int level, bool attack) {
    const int epoch = MilitaryPlayerEpoch();
    const auto p = static_cast<float>(std::max(level + HeroEpochOffset(epoch), 1) - 1);
    ConfigManager* configs = ConfigManager::Instance();
    std::shared_ptr<HeroConfig> hero = configs ? configs->GetHeroConfig(heroType) : nullptr;
    const HeroPropData* prop = hero ? hero->GetProp(static_cast<Ecoph>(epoch)) : nullptr;
    if (!prop) return 1;
    const float v = attack ? prop->atk_v : prop->hp_v;
    const float a = attack ? prop->atk_a : prop->hp_a;
    const float b = attack ? prop->atk_b : prop->hp_b;
    return std::max(v * std::pow(a, p) + b * p, 1.0f);
}

float MilitaryManager::GetHeroAtkByLevel(SoldierType heroType, int level) {
    return HeroStat(heroType, level, true);
}

float MilitaryManager::GetHeroHpByLevel(SoldierType heroType, int level) {
    return HeroStat(heroType, level, false);
}

int MilitaryManager::GetSoliderRealLevelById(std::string_view id) {
    // Level 1 would give a later epoch's kind a negative exponent, and negative stats.
    const EachSoldierConfig_CSV* c = GetSoldierCsvConfigById(id);
    return c ? 1 - SoldierEpochOffset(c->epoch) : 1;
}

int MilitaryManager::GetTypeCount(int epoch) {
    ReadSoldierConfig();
    std::set<int> types;
    for (const auto& [id, c] : soldierConfigDict)
        if (c.belongType == SoldierBelongType::Player && c.epoch >= 1 && c.epoch <= epoch && c.type >= 1 &&
            c.type <= 4)
            types.insert(c.type);
    return static_cast<int>(types.size());
}

std::vector<std::string> MilitaryManager::GetEmbattleId(int type, int epoch, bool isSelectNavy) {
    std::vector<std::string> ids = GetIdList(type, epoch);
    if (!isSelectNavy) return ids;
    if (epoch != 7 || ids.size() < 4) return {};
    return {ids[2], ids[3]};
}

std::vector<std::string> MilitaryManager::GetAllSoldierIdByEpoch(int epoch) {
    ReadSoldierConfig();
    std::vector<std::string> ids;
    for (const auto& [id, c] : soldierConfigDict)
        if (c.belongType == SoldierBelongType::Player && c.epoch == epoch && c.type >= 1 && c.type <= 4)
            ids.push_back(id);
    return ids;
}

const EachSoldierConfig_AssetItem* MilitaryManager::GetSoldierAssetItemConfigById(std::string_view id) {
    ConfigManager* configs = ConfigManager::Instance();
    const std::optional<SoldierType> type = EnumExtension::FromName<SoldierType>(id);
    if (!configs || !configs->soldierConfig || !type) return nullptr;
    return configs->soldierConfig->GetConfig(*type);
}

std::vector<std::string> MilitaryManager::GetIdList(int type, int epoch) {
    ReadSoldierConfig();
    std::vector<std::string> ids;
    for (const auto& [id, c] : soldierConfigDict)
        if (c.belongType == SoldierBelongType::Player && c.type == type && c.epoch == epoch)
            ids.push_back(id);
    return ids;
}
