// The weighted steps of the loading screen's bar; titles through ToCustomDescription.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class LoadingType { LoadingBundle = 0, LoadingScene = 1, LoadingCfg = 2, PullCloudData = 3 };

std::span<const EnumMember<LoadingType>> EnumMembers(LoadingType);

// The step's share of the bar: 200, 15, 50, 15 (280 in all).
int LoadingWeight(LoadingType type);
