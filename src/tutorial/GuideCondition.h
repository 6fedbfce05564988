// The conditions that open the forced guides; the record keeps the names of those reached.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class GuideCondition {
    None = 0,
    UnlcokThree = 1,
    UnlcokFour = 2,
    UnlockFive = 3,
    UnlockSix = 4,
    UnlockSeven = 5,
    UnlockEight = 6,
    UnlockNine = 7,
    UnlockTen = 8,
    FirstFinishBattle = 9,
    PassLevel1 = 10,
    PassLevel5 = 11,
    ReachRevolutionCondition = 12,
    ReachEpoch2 = 13,
    PassLevel3 = 14,
};
std::span<const EnumMember<GuideCondition>> EnumMembers(GuideCondition);
