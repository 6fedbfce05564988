// The kind of battle being fought; each value's description is the "play_type" of the battle
// analytics events.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class BattleMode {
    NOT_IN_BATTLE = 0,
    PVE = 1,
    PVP = 2,
    REPLAY = 3,
    WORLDBOSS = 4,
    CRUSADE = 5,
    LINKAGE = 6,
    FRIENDBATTLE = 7,
    PLACRSOLDIER = 8,
};

std::span<const EnumMember<BattleMode>> EnumMembers(BattleMode);
