// The expedition's difficulties; each carries its text key, which analytics labels use.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class ExpeditionDifficulty { Common = 1, Difficult = 2 };

std::span<const EnumMember<ExpeditionDifficulty>> EnumMembers(ExpeditionDifficulty);
