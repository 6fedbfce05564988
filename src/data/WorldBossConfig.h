// One world boss ("Config/WorldBoss/" + its soldier type name, or "WorldBoss" + the activity id):
// its army, skills and the properties of each step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/SoldierType.h"
#include "data/BattleEnemyConfig.h"
#include "engine/base/Reflect.h"

struct CustomData {
    std::string identity;
    std::string parameter;
    ENGINE_FIELDS(identity, parameter)
};

struct SkillInfo {
    std::string skillName;
    std::string skillDes;
    std::string skillIcon;   ///< sprite path
    std::string skillState;  ///< the boss AI state that uses the skill ("SkillState2")
    float skillCD = 10;      ///< seconds
    std::vector<CustomData> customDatas;
    ENGINE_FIELDS(skillName, skillDes, skillIcon, skillState, skillCD, customDatas)
};

struct SummonData {
    std::string SummonID;
    std::string summonerData;  ///< the template whose SummonerData holds the summon points
    std::string hp_bm;
    std::string atk_bm;
    ENGINE_FIELDS(SummonID, summonerData, hp_bm, atk_bm)
};

struct WorldBossProperty {
    std::string propertyName;
    std::string hp_bm;
    std::vector<std::string> hp_bm_levels;
    std::vector<std::string> atk_bm_levels;
    int skillCount = 0;
    std::vector<SummonData> summonerDatas;
    std::vector<CustomData> customDatas;

    // The first summon record with that id, or none.
    const SummonData* FindSummonData(std::string_view summonId) const;

    ENGINE_FIELDS(propertyName, hp_bm, hp_bm_levels, atk_bm_levels, skillCount, summonerDatas, customDatas)
};

struct WorldBossConfig {
    static constexpr const char* Folder = "Config/WorldBoss/";

    SoldierType soldierType = SoldierType::Invalid;
    std::string battleSceneName = "grass";
    BattleEnemyConfig bossEnemyConfig;
    std::string Icon;  ///< sprite path
    std::vector<SkillInfo> skills;
    std::vector<WorldBossProperty> worldBossProperties;

    // The first skill of that AI state, or none.
    const SkillInfo* FindSkillInfo(std::string_view stateName) const;
    // The properties of step `step` (from 0), or none at or past the list's end.
    const WorldBossProperty* FindProperty(int step) const;

    ENGINE_FIELDS(soldierType, battleSceneName, bossEnemyConfig, Icon, skills, worldBossProperties)
};
