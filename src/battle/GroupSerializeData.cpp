/*
 * Turns live soldiers into a plain army record, and that record into JSON and back. SerializeData
 * copies each soldier's id, stats, level and local position, and collects the heroes' skill ids.
 * Reading goes through a temporary army that Sanitize corrects before the caller's army is
 * replaced. Both directions share one cap, and positions are written by one helper so that their
 * text keeps a single form.
 */
#include "battle/GroupSerializeData.h"

#include <algorithm>
#include <cmath>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/HeroSkillAgent.h"
#include "battle/SoldierProperty.h"
#include "core/BigNumber.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/EnemyEcophCollection.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace {

// The writer's form of a position; the reader is Utils::StringToVector3.
std::string ArmyPositionText(engine::Vector3 p) {
    return engine::NetFormat::Format("{0},{1},{2}", p.x, p.y, p.z);
}

int ArmyPlayerEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 1;
}

}  // namespace

bool GroupSerializeData::IsSoldierId(std::string_view id) {
    std::optional<SoldierType> type = EnumExtension::FromName<SoldierType>(id);
    // Invalid and MaxCount are enum names too, so a successful name lookup alone would accept them
    // as units.
    return type && *type != SoldierType::Invalid && *type != SoldierType::MaxCount;
}

// The finite test also rejects NaN and infinity, so 0, -2 and NaN all give 1 while 0.5 stays.
double GroupSerializeData::ValidAtkSpd(double rate) {
    return std::isfinite(rate) && rate > 0 ? rate : 1;
}

int GroupSerializeData::SoldierCap() {
    auto collection = engine::Resources::Load<EnemyEcophCollection>(EnemyEcophCollection::AssetPath);
    // The asset can raise the cap but not lower it: a MaxEnemyCount of 100 gives 100, while 60 or
    // a missing asset gives 84.
    return std::max(maxPlayerSoldierCount, collection ? collection->MaxEnemyCount : maxPlayerSoldierCount);
}

GroupSerializeData GroupSerializeData::SerializeData(const std::string& sceneName,
                                                     const std::vector<BaseSoldier*>& soldiers,
                                                     bool limitCount) {
    GroupSerializeData army;
    army.hostScene = sceneName;
    army.epoch = ArmyPlayerEpoch();
    army.inSea = BattleManager::Instance()->inSea;
    const int cap = SoldierCap();
    int count = 0;
    for (BaseSoldier* soldier : soldiers) {
        if (limitCount && count >= cap) break;
        // Null entries are skipped without using up the cap, since count rises only at the end of
        // a full pass.
        if (!soldier) continue;
        SoldierSerializeData entry;
        entry.soliderID = EnumExtension::GetName(soldier->soldierType);
        entry.useBM = true;
        // A soldier without a property object is still recorded, with the entry's default stats.
        if (const SoldierProperty* property = soldier->soldierProperty.get()) {
            entry.soldierHpBM = property->Health.ToRoundString(2);
            entry.soldierAtkBM = property->Attack.ToRoundString(2);
            entry.soldierAtkSpd = property->AtkSpdModRate;
        }
        // Its place in its side's group, where a spawn puts it back: the groups stand away from
        // the scene's origin, so a world position would set the army down beyond the field.
        entry.soliderPos = ArmyPositionText(soldier->transform()->localPosition());
        entry.soldierLevel = soldier->soldierLevel();
        army.totalLevel += entry.soldierLevel;
        army.soldierDatas.push_back(std::move(entry));
        if (soldier->isHero && soldier->heroSkillAgent) {
            const auto& skills = soldier->heroSkillAgent->ids2skills_map;
            Fennick::LogMgr::Log("SerializeData count = " + std::to_string(skills.size()));
            // The ids the skills were added under: an instance of a hero without a config has no data.
            for (const auto& skill : skills) army.heroSkillData.push_back(skill.first);
        }
        ++count;
    }
    return army;
}

std::string GroupSerializeData::ToJson() const {
    std::string text = engine::ToJson(*this, engine::JsonWriteOptions{.netExponent = true});
    Fennick::LogMgr::Log("GroupSerializeData=>\n" + text);
    return text;
}

engine::JsonResult GroupSerializeData::FromJson(std::string_view json, GroupSerializeData& army) {
    // Parsing into a temporary means a text that fails halfway leaves nothing of itself in the
    // caller's army.
    GroupSerializeData parsed;
    engine::JsonResult result = engine::FromJson(json, parsed, "GroupSerializeData");
    if (!result) {
        Fennick::LogMgr::LogError("GroupSerializeData: " + result.error);
        return result;
    }
    parsed.Sanitize();
    army = std::move(parsed);
    return result;
}

void GroupSerializeData::Sanitize() {
    using Fennick::LogMgr;
    const size_t cap = static_cast<size_t>(SoldierCap());
    // The cap is applied before unknown ids are removed, so those use up places: of 90 entries
    // under a cap of 84, with 2 unknown among the first 84, 82 remain.
    if (soldierDatas.size() > cap) {
        LogMgr::LogWaring("GroupSerializeData: " + std::to_string(soldierDatas.size() - cap) +
                          " soldiers past the cap of " + std::to_string(cap) + " dropped");
        soldierDatas.resize(cap);
    }
    std::erase_if(soldierDatas, [](const SoldierSerializeData& s) {
        if (IsSoldierId(s.soliderID)) return false;
        LogMgr::LogWaring("GroupSerializeData: soldier with unknown id \"" + s.soliderID + "\" dropped");
        return true;
    });
    for (SoldierSerializeData& s : soldierDatas) {
        if (s.soldierLevel < 0 || s.soldierLevel > maxSoldierLevel) {
            LogMgr::LogWaring("GroupSerializeData: level " + std::to_string(s.soldierLevel) + " of " +
                              s.soliderID + " out of range");
            s.soldierLevel = std::clamp(s.soldierLevel, 0, maxSoldierLevel);
        }
        std::optional<engine::Vector3> pos = Utils::StringToVector3(s.soliderPos);
        engine::Vector3 kept = pos.value_or(engine::Vector3::zero());
        for (int axis = 0; axis < 3; ++axis) {
            float& part = kept[axis];
            // NaN needs its own test because clamp would pass it through. A part of 2500 becomes
            // 1000 and one of -3 stays.
            part = std::isnan(part) ? 0.0f : std::clamp(part, -maxSoldierOffset, maxSoldierOffset);
        }
        // The text is rewritten only if it could not be read or a part was changed, so a good
        // position keeps its original wording.
        if (!pos || !(kept == *pos)) {
            LogMgr::LogWaring("GroupSerializeData: position \"" + s.soliderPos + "\" of " + s.soliderID +
                              " out of range");
            s.soliderPos = ArmyPositionText(kept);
        }
        // The order of the arguments matters: max returns its first one when the comparison with
        // NaN fails, so NaN becomes 0 here.
        s.soliderAtk = std::max(0.0, s.soliderAtk);
        s.soliderHp = std::max(0.0, s.soliderHp);
        for (std::string* text : {&s.soldierAtkBM, &s.soldierHpBM}) {
            BigNumber value(*text);
            // NaN is tested separately, because it would not compare as below zero.
            if (std::isnan(value.Number) || value < BigNumber::Zero()) *text = "0e0";
        }
        // A NaN rate differs from everything, including the 1 it is mapped to, so it enters this
        // branch as well.
        if (ValidAtkSpd(s.soldierAtkSpd) != s.soldierAtkSpd) {
            LogMgr::LogWaring("GroupSerializeData: attack speed rate of " + s.soliderID + " read as 1");
            s.soldierAtkSpd = 1;
        }
    }
}

int GroupSerializeData::SoldiersAverageLv() const {
    if (soldierDatas.empty()) return 0;
    // The empty case above prevents a division by zero. The fraction is dropped: a total of 10
    // over 3 soldiers gives 3.
    return totalLevel / static_cast<int>(soldierDatas.size());
}
