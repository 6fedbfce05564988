// The festival pass's free and gold rewards by level.
// Asset "REFU/NewYearBattlePassReward".
#pragma once

#include "data/PassRewardTable.h"

class NewYearBattlePassReward : public PassRewardTable<NewYearBattlePassReward> {
public:
    static constexpr const char* AssetPath = "REFU/NewYearBattlePassReward";
};
