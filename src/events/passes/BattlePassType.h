// The two tracks of a pass; the number is the track key ("1"/"2" in records, an int in bodies).
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class BattlePassType {
    Free = 1,
    Gold = 2,
};

std::span<const EnumMember<BattlePassType>> EnumMembers(BattlePassType);
