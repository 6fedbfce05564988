// One row of the expedition shop table "Config/Expedition/ExpeditionShop": what it sells (a giant,
// giant points or a giant prop), for how many expedition points, from which epoch on.
#pragma once

#include <string>

#include "ui/GameRewardType.h"

struct ExpeditionShopConfig {
    std::string id;
    GameRewardType rewardType = GameRewardType::Giant;
    std::string coe;  ///< the giant id, the number of giant points, or the prop id
    int needCoin = 0;
    int unlockCond = 0;  ///< the first epoch the row is offered in

    bool ReachUnlockCond(int epoch) const { return epoch >= unlockCond; }
};
