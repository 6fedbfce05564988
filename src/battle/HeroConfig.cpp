/*
 * Registers the hero asset type and searches its two lists from the front.
 */
#include "battle/HeroConfig.h"

#include "data/Vector3Json.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(HeroConfig);

// The pointer aims into heroSkills, so changing that vector or freeing the config invalidates it.
const HeroSkillData* HeroConfig::GetSkill(int id) const {
    for (const HeroSkillData& skill : heroSkills)
        if (skill.skillID == id) return &skill;
    return nullptr;
}

const HeroPropData* HeroConfig::GetProp(Ecoph epoch) const {
    for (const HeroPropData& prop : heroProps)
        if (prop.propEpoch == epoch) return &prop;
    return nullptr;
}
