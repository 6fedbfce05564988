// One card group: while all its giants are owned and the group is unlocked, its one skill counts.
#pragma once

#include <string>
#include <vector>

#include "cards/CardSkill.h"
#include "engine/base/Reflect.h"

struct CardGroup {
    std::string groupId;
    std::string name;
    std::vector<std::string> giantGroupId;  ///< the member giants
    std::vector<CardSkill> Skills;          ///< exactly one

    ENGINE_FIELDS(groupId, name, giantGroupId, Skills)
};
