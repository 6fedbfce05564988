// The skill table: one skill row per soldier type, indexed by Init.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/SoldierType.h"
#include "engine/base/Reflect.h"

struct SoldierSkillConfig {
    SoldierType soldierType = SoldierType::Invalid;
    std::string skillName;
    ENGINE_FIELDS(soldierType, skillName)
};

class SkillConfig {
public:
    static constexpr const char* AssetPath = "Config/Skills/SkillConfig";

    std::vector<SoldierSkillConfig> soldierSkillConfigs;
    std::map<SoldierType, const SoldierSkillConfig*> skillMap;  ///< built by Init

    // Fills the map once (soldier types are unique; a repeat is reported and skipped); does
    // nothing when it is already filled.
    void Init();

    ENGINE_FIELDS(soldierSkillConfigs)
};
