// How a card is obtained, shown on locked cards; each value's description is its how-to-obtain text.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class GainWay {
    None = 0,
    ByDraw = 1,
    ByArenaShop = 2,
    ByExpeditionShop = 3,
    BySignin = 4,
    ByExpeditionCommon = 5,
    ByExpeditionDifficult = 6,
    ByExpeditionDifficult2 = 7,
    ByExpeditionCommon2 = 8,
    ByLinkage = 9,
    ByExpeditionShop_Epoch = 10,
    ByArenaShop_Epoch7 = 11,
    ByTeacherReward = 12,
    ByFriendReward = 13,
    ByGiftOrByDraw = 14,
    ByBattlePass1 = 15,
    ByBattlePass2 = 16,
    ByBattlePass3 = 17,
    ByBattlePass4 = 18,
    ByFriendRewardOrBattlePass2 = 19,
    ByVedOzIdorActivity = 20,
    ByDrawGod = 21,
    ByHalloweenActivity = 22,
    ByBattlePass5 = 23,
};
std::span<const EnumMember<GainWay>> EnumMembers(GainWay);
