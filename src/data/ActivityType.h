// The kinds of activity notices; the player record counts them by the value's name.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class ActivityType { IMActivity = 0, Boss = 1, VedOzIdor = 2, Goblin = 3, BlackFive = 4 };

std::span<const EnumMember<ActivityType>> EnumMembers(ActivityType);
