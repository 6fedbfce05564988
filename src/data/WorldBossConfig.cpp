/*
 * Registers the boss configuration as an asset and searches its lists in order. The pointers
 * handed out lead into the object's own vectors, so they last only as long as those stay
 * unchanged.
 */
#include "data/WorldBossConfig.h"

#include "data/Vector3Json.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(WorldBossConfig);

const SummonData* WorldBossProperty::FindSummonData(std::string_view summonId) const {
    for (const SummonData& s : summonerDatas)
        if (s.SummonID == summonId) return &s;
    return nullptr;
}

const SkillInfo* WorldBossConfig::FindSkillInfo(std::string_view stateName) const {
    for (const SkillInfo& s : skills)
        if (s.skillState == stateName) return &s;
    return nullptr;
}

const WorldBossProperty* WorldBossConfig::FindProperty(int step) const {
    // A negative step also gives null.
    if (step < 0 || static_cast<size_t>(step) >= worldBossProperties.size()) return nullptr;
    return &worldBossProperties[static_cast<size_t>(step)];
}
