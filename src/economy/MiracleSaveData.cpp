/*
 * Keeps the player's miracle records: lookups and experience changes on the save object, and the
 * countdowns that decide when a miracle owes a given rarity. GetWashList fills empty counters and
 * names the due rarities; RefreshWash takes the reforged ones and builds the next counters. The
 * save object's changing methods call SetDirty, whereas the entity methods alter washAttr without
 * it.
 */
#include "economy/MiracleSaveData.h"

#include <algorithm>

#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/MiracleMinimumSkillConfig.h"
#include "economy/EquipmentManager.h"
#include "economy/MiracleInfo.h"
#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(MiracleSaveData)

std::string MiracleSKill::GetFixCoeStr() const {
    return MiracleFixCoeText(fixCoe);
}

// The type is passed as the enum member's name, and the coefficients are copied, so changing the
// result leaves the saved line as it is.
CardSkill MiracleSKill::GetCardSkill() const {
    CardSkill skill;
    skill.SkillType = EnumExtension::GetName(GetEffectType());
    skill.fixCode = fixCoe;
    skill.skillParam = coe;
    return skill;
}

// Returns the stored map itself, so edits through the reference reach the entity. Without the
// table it stays empty and the next call tries again.
engine::OrderedMap<std::string, int>& MiracleEntity::GetWashAttr() {
    if (!washAttr.empty()) return washAttr;
    std::shared_ptr<MiracleMinimumSkillConfig> table =
        EquipmentManager::Instance()->GetMiracleMinimumSkillConfig();
    if (!table) return washAttr;
    for (size_t i = 0; i < table->targetRarity.size() && i < table->count.size(); ++i)
        washAttr.insert_or_assign(std::to_string(table->targetRarity[i]), table->count[i]);
    return washAttr;
}

std::vector<int> MiracleEntity::GetWashList() {
    std::vector<int> due;
    for (const auto& [rarity, left] : GetWashAttr()) {
        if (left >= 1) continue;
        try {
            due.push_back(std::stoi(rarity));
        } catch (const std::exception&) {
            Fennick::LogMgr::LogError("洗炼保底稀有度不是数字: " + rarity);
        }
    }
    std::sort(due.rbegin(), due.rend());
    return due;
}

// Works on washAttr as it stands, so an empty map stays empty. With counters 4:1, 5:0 and 6:3, and
// rarity 5 reforged at a table count of 10, the result is 4:0, 5:10 and 6:2, which makes rarity 4
// due.
void MiracleEntity::RefreshWash(const std::vector<int>& reforged) {
    std::shared_ptr<MiracleMinimumSkillConfig> table =
        EquipmentManager::Instance()->GetMiracleMinimumSkillConfig();
    engine::OrderedMap<std::string, int> next;
    for (const auto& [rarity, left] : washAttr) {
        const bool served =
            std::any_of(reforged.begin(), reforged.end(), [&](int r) { return std::to_string(r) == rarity; });
        if (served) {
            // Without the table this stays 0, so the rarity is due again at once.
            int count = 0;
            try {
                count = table ? table->Get_count(std::stoi(rarity)) : 0;
            } catch (const std::exception&) {
            }
            next.insert_or_assign(rarity, count);
        } else if (left >= 1) {
            next.insert_or_assign(rarity, left - 1);
        }
    }
    washAttr = std::move(next);
}

MiracleEntity* MiracleSaveData::GetMiracleEntity(int id) {
    auto it = std::find_if(MiracleEntities.begin(), MiracleEntities.end(),
                           [&](const MiracleEntity& e) { return e.id == id; });
    return it == MiracleEntities.end() ? nullptr : &*it;
}

int MiracleSaveData::GetMiracleExp(int id) const {
    auto it =
        std::find_if(MiracleExps.begin(), MiracleExps.end(), [&](const MiracleExp& e) { return e.id == id; });
    return it == MiracleExps.end() ? 0 : it->exp;
}

// The first gain creates the entry that CostMiracleExp needs.
void MiracleSaveData::GainMiracleExp(int id, int exp, const std::string& reason) {
    auto it =
        std::find_if(MiracleExps.begin(), MiracleExps.end(), [&](const MiracleExp& e) { return e.id == id; });
    if (it == MiracleExps.end())
        MiracleExps.push_back({id, exp});
    else
        it->exp += exp;
    Fennick::LogMgr::LogNormal("GainMiracleExp ", id, " ", exp, " ", reason);
    SetDirty();
}

// A balance equal to the cost is enough and leaves the entry at 0. A miracle without an entry
// fails even for a cost of 0, though GetMiracleExp reports 0 for it.
bool MiracleSaveData::CostMiracleExp(int id, int exp) {
    auto it =
        std::find_if(MiracleExps.begin(), MiracleExps.end(), [&](const MiracleExp& e) { return e.id == id; });
    if (it == MiracleExps.end() || it->exp < exp) return false;
    it->exp -= exp;
    SetDirty();
    return true;
}

// The mission list is left alone, so saved missions carry over to the next day.
void MiracleSaveData::ResetDaily() {
    alogySaveData.daily_refreshed = false;
    alogySaveData.daily_add_count = 0;
    SetDirty();
}
