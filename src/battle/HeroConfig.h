// One hero's skill and property sets, an asset per hero type ("Config/Skills/" + type name).
#pragma once

#include <vector>

#include "battle/SkillConfig.h"
#include "battle/SoldierType.h"
#include "data/BattleEnemyConfig.h"
#include "data/Vector3Json.h"  // its fields travel in the asset
#include "engine/base/Reflect.h"

struct HeroSkillData {
    int skillID = 0;
    SoldierSkillConfig skillDetail;
    ENGINE_FIELDS(skillID, skillDetail)
};

// The coefficients of the hero's health and attack curves by level for one epoch.
struct HeroPropData {
    Ecoph propEpoch = Ecoph::Max;
    float hp_v = 0, hp_a = 0, hp_b = 0;
    float atk_v = 0, atk_a = 0, atk_b = 0;
    ENGINE_FIELDS(propEpoch, hp_v, hp_a, hp_b, atk_v, atk_a, atk_b)
};

struct HeroConfig {
    SoldierType soldierType = SoldierType::Invalid;
    engine::Vector3 heroScenePostion{0, 0, -4};
    std::vector<HeroSkillData> heroSkills;
    std::vector<HeroPropData> heroProps;

    // The first entry of that skill id, or none.
    const HeroSkillData* GetSkill(int id) const;
    // The first entry of that epoch, or none.
    const HeroPropData* GetProp(Ecoph epoch) const;

    ENGINE_FIELDS(soldierType, heroScenePostion, heroSkills, heroProps)
};
