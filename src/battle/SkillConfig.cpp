/*
 * Indexes the skill rows by soldier type and answers lookups from that index, so Init has to run
 * first or no type is found.
 */
#include "battle/SkillConfig.h"

#include "core/EnumExtension.h"
#include "data/DataInvariant.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(SkillConfig);

void SkillConfig::Init() {
    if (!skillMap.empty()) return;
    for (size_t i = 0; i < soldierSkillConfigs.size(); ++i) {
        const SoldierSkillConfig& row = soldierSkillConfigs[i];
        // The map points into soldierSkillConfigs, which must not be resized afterwards. For a
        // repeated type emplace keeps the first row.
        if (!skillMap.emplace(row.soldierType, &row).second)
            DataInvariant::Broken(AssetPath, static_cast<int>(i),
                                  "soldier type repeated in soldierSkillConfigs");
    }
}

const SoldierSkillConfig* SkillConfig::GetSkillConfig(SoldierType type) const {
    auto it = skillMap.find(type);
    return it == skillMap.end() ? nullptr : it->second;
}

const SoldierSkillConfig* SkillConfig::GetSkillConfig(std::string_view soldierType) const {
    std::optional<SoldierType> type = EnumExtension::FromName<SoldierType>(soldierType);
    // An unknown name gives null, just like a type without a row.
    return type ? GetSkillConfig(*type) : nullptr;
}
