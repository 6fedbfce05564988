// Diamond-carrot rules shared by the farm's widgets, and the stamp reading the carrot widgets
// do every frame.
#pragma once

#include <string>

#include "engine/base/DateTime.h"

class WarHelper {
public:
    static int GetCarrotGrowupTime_Diamond();
    // Seconds left of a diamond carrot's growth begun at the stamp, clamped to 0..growth time.
    static double GetCarrotGrowupRestTime_Diamond(const std::string& beginTime);
    // Every diamond-carrot slot is ripe (true when there is none).
    static bool IsAllCarrotGrowUp_Diamond();
    // A record stamp as a date; the last few texts are kept decoded, since the carrot widgets
    // read the same stamps every frame.
    static engine::DateTime DecodeStamp(const std::string& stamp);
};
