// The seasonal decoration in force; 0 none. Each set's description is its name.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class GameActivity { None = 0, 春节活动 = 1, 春分活动 = 2, 万圣节活动 = 3, 圣诞节活动 = 4 };
std::span<const EnumMember<GameActivity>> EnumMembers(GameActivity);
