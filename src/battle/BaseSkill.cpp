/*
 * Remembers the skill's host and reads numbers from the skill row of a soldier's type. SkillParam
 * goes through SkillRow, and a missing row or a bad number ends in the caller's fallback, not in a
 * failure.
 */
#include "battle/BaseSkill.h"

#include <cmath>
#include <limits>
#include <string>

#include "battle/BaseSoldier.h"
#include "battle/SkillConfig.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "engine/base/NetFormat.h"

void BaseSkill::onUseSkill(BaseSoldier* soldier, engine::Vector3 /*targetPos*/) {
    hostSoldier = soldier;
}

const SoldierSkillConfig* BaseSkill::SkillRow(const BaseSoldier* soldier) {
    if (!soldier) return nullptr;
    ConfigManager* configs = ConfigManager::Instance();
    const SoldierSkillConfig* row = configs && configs->skillConfig
                                        ? configs->skillConfig->GetSkillConfig(soldier->soldierType)
                                        : nullptr;
    // The flag belongs to this skill object, so a skill that asks every frame logs one line.
    if (!row && !rowMissingLogged_) {
        rowMissingLogged_ = true;
        Fennick::LogMgr::LogWaring("no skill row for " + EnumExtension::GetName(soldier->soldierType) +
                                   "; the skill uses its defaults");
    }
    return row;
}

float BaseSkill::SkillParam(const BaseSoldier* soldier, size_t index, float fallback) {
    const SoldierSkillConfig* row = SkillRow(soldier);
    if (!row) return fallback;
    double value = 0;
    // The range check comes before the cast, as a double too large for a float has no defined
    // result: "1e39" yields the fallback. NaN fails the comparison too.
    if (index < row->skillCustomParams.size() &&
        engine::NetFormat::TryParseDouble(row->skillCustomParams[index].param, value) &&
        std::fabs(value) <= std::numeric_limits<float>::max())
        return static_cast<float>(value);
    // One flag serves all indices: after a bad parameter 0 is logged, a bad parameter 1 falls back
    // silently.
    if (!paramMissingLogged_) {
        paramMissingLogged_ = true;
        Fennick::LogMgr::LogWaring("skill row of " + EnumExtension::GetName(soldier->soldierType) +
                                   " has no number at parameter " + std::to_string(index) +
                                   "; the skill uses its defaults");
    }
    return fallback;
}
