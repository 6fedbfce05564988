// The atomic red-dot conditions; each registered one has a calculation that gives 0 or 1.
#pragma once

#include <cstdint>
#include <span>

#include "core/EnumExtension.h"

namespace RedDotSystem {

enum class RedDotUnit : int32_t {
    INVALIDE = 0,
    NEW_FUNC1 = 1,
    SIDEBAR_REWARD_FUNC = 2,
    SHORTCUT_REWARD_FUNC = 3,
    FIRSTCHARGE_DAY_1_REWARD_FUNC = 4,
    FIRSTCHARGE_DAY_2_REWARD_FUNC = 5,
    FIRSTCHARGE_DAY_3_REWARD_FUNC = 6,
};

// Members with their descriptions, in value order.
std::span<const EnumMember<RedDotUnit>> EnumMembers(RedDotUnit);

}  // namespace RedDotSystem
