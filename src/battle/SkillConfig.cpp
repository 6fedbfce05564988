#include "battle/SkillConfig.h"

#include "data/DataInvariant.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(SkillConfig);

void SkillConfig::Init() {
    if (!skillMap.empty()) return;
    for (size_t i = 0; i < soldierSkillConfigs.size(); ++i) {
        const SoldierSkillConfig& row = soldierSkillConfigs[i];
        if (!skillMap.emplace(row.soldierType, &row).second)
            DataInvariant::Broken(AssetPath, static_cast<int>(i),
                                  "soldier type repeated in soldierSkillConfigs");
    }
}
