// One stage reward row of the settings asset; held only.
#pragma once

#include <string>
#include <vector>

#include "data/ExcelWorksheet.h"
#include "engine/base/Reflect.h"

struct StageReward {
    std::string stageLevel;
    std::string RewardType;
    std::string rewardPar;

    // Rows 3 to the sheet's last: columns 1 stageLevel, 2 RewardType, 3 rewardPar.
    static std::vector<StageReward> makeFromWorkSheet(const ExcelWorksheet& sheet);

    ENGINE_FIELDS(stageLevel, RewardType, rewardPar)
};
