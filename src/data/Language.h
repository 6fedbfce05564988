// The five languages of the game; records store a value by its member name.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class Language { ZH_CN = -1, ZH_HK = 0, EN = 1, KO = 2, JA = 3 };

std::span<const EnumMember<Language>> EnumMembers(Language);
