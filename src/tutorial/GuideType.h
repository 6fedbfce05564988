// The forced guides in order; each one's description is the text analytics reports for it.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class GuideType {
    Guide1 = 0,
    Guide2 = 1,
    Guide3 = 2,
    Guide4 = 3,
    Guide5 = 4,
    Guide6 = 5,
    Guide7 = 6,
    Guide8 = 7,
    Guide8_1 = 8,
    Guide9 = 9,
    Guide10 = 10,
    Max = 11,
};
std::span<const EnumMember<GuideType>> EnumMembers(GuideType);
