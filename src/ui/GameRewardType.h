// The kinds of reward the game grants; tables name them by member name or number.
#pragma once

#include <span>

#include "core/EnumExtension.h"

// The numbers are written out because data may refer to them: give a new member an unused number
// and leave the existing ones as they are.
enum class GameRewardType {
    Coin = 0,
    Diamond = 1,
    Iron = 2,
    Giant = 3,
    GiantPoint = 4,
    ExpeditionPoint = 5,
    ArenaPoint = 6,
    GoldBucket = 7,
    CommonBucket = 8,
    AdTicket = 9,
    God = 10,
    LinakgeSkill1 = 11,
    LinakgeSkill2 = 12,
    // Sits between the second and third skill, so skill numbers cannot be computed by counting on
    // from 11: the third is 14, not 13.
    LinkagePoint = 13,
    LinakgeSkill3 = 14,
    LinakgeSkill4 = 15,
    SkipAdTime = 16,
    GodChoice = 17,
    SSRChoice = 18,
    GiantProp = 19,
    PropTicket = 20,
    LowPropChoiceTicket = 21,
    HighPropChoiceTicket = 22,
    IMTurntableKey = 23,
    IMExpPoint = 24,
    AvatarFrame = 25,
    SkyDrawTicket = 26,
    CoinAdd = 27,
    Decorate = 28,
    GroundDrawTicket = 29,
    AlogyExp = 30,
    AlogyRelic = 31,
};

std::span<const EnumMember<GameRewardType>> EnumMembers(GameRewardType);
