// One skill icon of the world-boss challenge screen: the skill's picture, where its detail pop-up
// stands, and the skill it shows on a click.
#pragma once

#include "data/WorldBossConfig.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

class Item_BossSkill : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_BossSkill";

    engine::Ref<engine::Image> imgSkill;
    engine::Ref<engine::Transform> detailPos;  ///< where the detail pop-up is placed
    SkillInfo skillInfo;

    // Shows the skill's icon (when it has one) and remembers the skill for the click.
    void SetUp(const SkillInfo& skill);

    ENGINE_COMPONENT_FIELDS(Item_BossSkill, engine::MonoBehaviour, imgSkill, detailPos)
};
