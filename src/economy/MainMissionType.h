// The kinds of main-mission target of an epoch.
#pragma once

#include "core/EnumExtension.h"

enum class MainMissionType { Null = 0, Tech = 1, UnlockMiricle = 2, RevolutionCount = 3 };
std::span<const EnumMember<MainMissionType>> EnumMembers(MainMissionType);
