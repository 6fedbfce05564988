// The Halloween pass's free and gold rewards by level.
// Asset "REFU/HalloweenBattlePassReward".
#pragma once

#include "data/PassRewardTable.h"

class HalloweenBattlePassReward : public PassRewardTable<HalloweenBattlePassReward> {
public:
    static constexpr const char* AssetPath = "REFU/HalloweenBattlePassReward";
};
