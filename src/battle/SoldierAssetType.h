// The side a soldier template belongs to; a value's name is the side's folder under
// "Prefabs/Soldiers/" and the first part of a soldier pool key.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class SoldierAssetType { Player = 0, Enemy = 1, Max = 2 };

std::span<const EnumMember<SoldierAssetType>> EnumMembers(SoldierAssetType);
