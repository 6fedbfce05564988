// The battle pass's claim and red-dot rules over the pass record and the manager's tables.
#pragma once

#include <string>

#include "events/passes/BattlePassType.h"

class BattlePassHelper {
public:
    // Points needed to leave `level`; -1 at the top level (the table is keyed from level 0).
    static int GetNeedPoint(int level);
    // Whether the record may claim that level's reward on that track now.
    static bool LevelRewardCanClaim(int curLevel, BattlePassType type);
    // False while there is no reward table.
    static bool HaveCanClaimLevelReward();
    static bool HaveCanClaimMissionReward();
    // Every level reward of the owned tracks is claimed.
    static bool ClaimAllReward();
    // The diamond price of missing points as shown: blank while the price per point is unread
    // (a negative cost), never a "NaN".
    static std::string DiamondCostText(int cost);
};
