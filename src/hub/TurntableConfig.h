// The lucky wheel's prizes in wheel order; asset "Config/TurntableConfig".
#pragma once

#include <vector>

#include "engine/base/Reflect.h"
#include "ui/GameRewardType.h"

struct TurnTableRewardItem {
    int Id = 0;  ///< its 1-based position in rewardList
    GameRewardType rewardType = GameRewardType::Coin;
    std::vector<int> rewardCount;  ///< the amount of epoch e at entry e - 1
    int angle = 0;                 ///< the sector, 30 degrees apart
    int weight = 0;
    bool showEffect = false;

    ENGINE_FIELDS(Id, rewardType, rewardCount, angle, weight, showEffect)
};

class TurntableConfig {
public:
    static constexpr const char* AssetPath = "Config/TurntableConfig";

    std::vector<TurnTableRewardItem> rewardList;

    ENGINE_FIELDS(rewardList)
};
