// The class of a unit, which decides how many of it share one formation cell.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class SoldierGroupType { Near = 1, Remote = 2, Mount = 3, Machine = 4, None = 5 };

std::span<const EnumMember<SoldierGroupType>> EnumMembers(SoldierGroupType);
