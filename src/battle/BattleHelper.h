// Static battle queries shared by the unit types, weapons, AIs and screens.
#pragma once

#include <string_view>

#include "battle/SoldierGroupType.h"
#include "battle/SoldierType.h"

class BattleHelper {
public:
    // The group a unit's name encodes: an epoch letter A to N, then the group digit (5 to 8 are
    // the sea versions of 1 to 4). Names that start otherwise, or whose second character is no
    // group digit (BossBomb, Invalid, MaxCount), give None.
    static SoldierGroupType SoldierType2GroupType(SoldierType type);
    static SoldierGroupType SoldierType2GroupType(std::string_view name);
};
