// The campaign map's settings asset: grid spacing, reveal radii, the marker's step time and the
// carrot timings. The shipped asset's values replace these code defaults.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Reflect.h"

class WarConfig {
public:
    static constexpr const char* AssetPath = "Config/War/WarConfig";

    int foodGrowupTime = 0;                       ///< seconds a carrot ripens in, before card effects
    int foodGrowupTime_diamondCarrot = 0;         ///< seconds a diamond carrot ripens in
    int getDiamondCount = 0;                      ///< diamonds per diamond-carrot harvest
    int havestCarrotCoolTime = 0;                 ///< seconds of the harvest cool-down shared by all carrots
    std::vector<int> pourNeedDiamond_CoinCarrot;  ///< price by the day's purchase count; last repeats
    int commonBucketReduceTime = 0;
    float move_time = 0;   ///< seconds per step of the walking marker
    float showRadius = 0;  ///< reveal radius around the marker, scene units
    float moveRadius = 0;  ///< radius of the border and sign operations, scene units
    float area_spaceX = 135;
    float area_spaceY = 110;
    std::array<float, 2> row_initX{-300, -230};  ///< x of column 1: odd rows, even rows
    float initY = -580;
    float area_height = 0;
    float area_weight = 0;
    float content_initHeight = 0;
    float centerPixel = 0;  ///< sprite pixels from the bottom to the tile centre on tall sprites

    ENGINE_FIELDS(foodGrowupTime, foodGrowupTime_diamondCarrot, getDiamondCount, havestCarrotCoolTime,
                  pourNeedDiamond_CoinCarrot, commonBucketReduceTime, move_time, showRadius, moveRadius,
                  area_spaceX, area_spaceY, row_initX, initY, area_height, area_weight, content_initHeight,
                  centerPixel)
};
