// The card effect queries without state: sums over one effect type's entries.
#pragma once

#include "battle/SoldierType.h"

class CardEffectHelper {
public:
    static int GetExtraSingleDrawCount();
    // The extra levels of a soldier type: effect 51 for navy, else 35.
    static int GetSoldierAddLevel(int soldierType, bool isNavy);
    static double GetMealRewardMulti();
    static int GetMealDiamond();
    static int GetDiamondCarrotCount();
    // Whether the cards let the unit's group ignore terrain.
    static bool IgnoreTerrain(SoldierType soldierType);
    // The ad-ticket cap's extra, the day's free ad gifts included.
    static int GetExtraAdTicketLimitCount();
    static int GetExtraSuperRevolutionGiantPoint();
    static double getRevolutionBaseAddition();
    static int GetExtraExpeditionPoint();
    static double GetExpeditionRewardM();
    // Seconds the common bucket cuts in addition.
    static int GetExCommonBucketReduceSec();
    static int GetExtraNavyPop();
    static int GetExtraRevCDCount();
};
