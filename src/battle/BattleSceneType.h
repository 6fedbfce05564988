// The terrain variant of a battle scene; each value's description is its display text.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class BattleSceneType { PLAIN = 0, NARROW = 1, FOREST = 2, RIVER = 3 };

std::span<const EnumMember<BattleSceneType>> EnumMembers(BattleSceneType);
