// The ad placements of the game's features that a micro-payment can replace; Common stands for
// every other ad.
#pragma once

#include <span>

#include "core/EnumExtension.h"

namespace Shop {

enum class VideoADName {
    Common = 0,
    MainFoodPopups = 1,
    DoubleBenefit = 2,
    SuperRevolution = 3,
    WarFoodPopups = 4,
    DoubleOfflineReward = 5,
    ResetRevolution = 6,
    SingleCardDraw = 7,
    BattleWinSkill = 8,
    DoubleDMTreasureCliam = 9,
};

std::span<const EnumMember<VideoADName>> EnumMembers(VideoADName);

}  // namespace Shop
