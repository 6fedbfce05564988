/*
 * Stores the skill and shows its icon; an empty icon path leaves the previous picture.
 */
#include "events/passes/Item_BossSkill.h"

#include "boot/AssetsLoaderMgr.h"

void Item_BossSkill::SetUp(const SkillInfo& skill) {
    skillInfo = skill;
    if (imgSkill && !skill.skillIcon.empty())
        imgSkill->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(skill.skillIcon));
}
