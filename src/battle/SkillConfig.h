// The skill table: one skill row per soldier type (its name, icons, cool-downs, duration and free
// parameters), indexed by Init.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/HurtType.h"
#include "battle/SoldierType.h"
#include "engine/base/Reflect.h"

// A free parameter of a skill row; skills read them by position as floats.
struct SkillCustomParams {
    std::string name;
    std::string param;
    ENGINE_FIELDS(name, param)
};

struct SoldierSkillConfig {
    std::string name;  ///< the row's name
    SoldierType soldierType = SoldierType::Invalid;
    HurtType hurtType = HurtType::Near;  ///< the harm icon on the military screen
    bool HideSkillBtn = false;           ///< a passive hero skill without a HUD button
    std::string SkillName;               ///< looked up as a text by its source
    std::string SkillDes;
    std::string SkillIcon;   ///< sprite path of the HUD button
    std::string SkillIcon1;  ///< sprite path on the military screen
    float initCD = 3;        ///< seconds from the battle's begin to the first use
    float skillCD = 0;       ///< seconds after each use
    bool isContinuedSkill = false;
    float skillDuration = 0;     ///< seconds a continuous skill lasts
    bool showSkillHint = false;  ///< the HUD asks for a target point first
    std::vector<SkillCustomParams> skillCustomParams;
    ENGINE_FIELDS(name, soldierType, hurtType, HideSkillBtn, SkillName, SkillDes, SkillIcon, SkillIcon1,
                  initCD, skillCD, isContinuedSkill, skillDuration, showSkillHint, skillCustomParams)
};

class SkillConfig {
public:
    static constexpr const char* AssetPath = "Config/Skills/SkillConfig";

    std::vector<SoldierSkillConfig> soldierSkillConfigs;
    std::map<SoldierType, const SoldierSkillConfig*> skillMap;  ///< built by Init

    // Fills the map once (soldier types are unique; a repeat is reported and skipped); does
    // nothing when it is already filled.
    void Init();
    // The row of a type, or none; by name, the member of that name first.
    const SoldierSkillConfig* GetSkillConfig(SoldierType type) const;
    const SoldierSkillConfig* GetSkillConfig(std::string_view soldierType) const;

    ENGINE_FIELDS(soldierSkillConfigs)
};
