// The calculations of the red-dot units (1 when the feature's badge flag is set) and the badge
// text of a result.
#pragma once

#include <cstdint>
#include <string>

#include "ui/RedDot/RedDotType.h"

namespace RedDotSystem {

class RedDotUtilities {
public:
    static int32_t CaculateNewFunc1();
    static int32_t CaculateSidebarRewardFunc();
    static int32_t CaculateShortcutRewardFunc();
    static int32_t CaculateFirstchargeDay1RewardFunc();
    static int32_t CaculateFirstchargeDay2RewardFunc();
    static int32_t CaculateFirstchargeDay3RewardFunc();

    // Empty for no result; "新" for a NEW badge, else the number for a NUMBER badge.
    static std::string GetRedDotResultText(int32_t result, RedDotType type);
};

}  // namespace RedDotSystem
