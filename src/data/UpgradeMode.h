// Levels bought per upgrade tap; the main screen's button cycles through them. The descriptions
// are the button's texts.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class UpgradeMode { Single = 0, Ten = 1, Hundred = 2, Max = 3 };

std::span<const EnumMember<UpgradeMode>> EnumMembers(UpgradeMode);
