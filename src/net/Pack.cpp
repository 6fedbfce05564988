/*
 * Turns a mail attachment into reward rows, taking each parameter from the item's extra, not the
 * line's.
 */
#include "net/Pack.h"

#include "economy/RewardConfig.h"
#include "economy/RewardH.h"

std::vector<RewardConfig> Pack::GetRewardConfig() const {
    std::vector<RewardConfig> result;
    for (const GameRewards& line : items)
        RewardH::GetRewardConfigByParams(line.item.code, line.quantity, line.item.extra, result);
    return result;
}
