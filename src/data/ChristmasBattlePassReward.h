// The seasonal pass's free and gold rewards by level.
// Asset "REFU/ChristmasBattlePassReward".
#pragma once

#include "data/PassRewardTable.h"

class ChristmasBattlePassReward : public PassRewardTable<ChristmasBattlePassReward> {
public:
    static constexpr const char* AssetPath = "REFU/ChristmasBattlePassReward";
};
