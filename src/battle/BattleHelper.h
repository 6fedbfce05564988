// Static battle queries shared by the unit types, weapons, AIs and screens.
#pragma once

#include <array>
#include <string_view>

#include "battle/SoldierGroupType.h"
#include "battle/SoldierType.h"
#include "core/BigNumber.h"

class BattleHelper {
public:
    // The group a unit's name encodes: an epoch letter A to N, then the group digit (5 to 8 are
    // the sea versions of 1 to 4). Names that start otherwise, or whose second character is no
    // group digit (BossBomb, Invalid, MaxCount), give None.
    static SoldierGroupType SoldierType2GroupType(SoldierType type);
    static SoldierGroupType SoldierType2GroupType(std::string_view name);

    // The navy soldier ids.
    static constexpr std::array<std::string_view, 8> navyList = {"G51", "G52", "G61", "G62",
                                                                 "G71", "G72", "G81", "G82"};
    static bool IsNavy(std::string_view id);

    // initValue plus the first coefficients of the active card effects of that type whose
    // targets hold the unit's group.
    static double GetMilitaryEffectRate(int effectType, SoldierType soldierType, double initValue);
    // The card multipliers of a unit type (1 without cards): health, attack and attack speed by
    // their army effects, plus for a navy unit the sum of the navy effects.
    static BigNumber GetGaintHpRate(SoldierType soldierType);
    static BigNumber GetGaintAtkRate(SoldierType soldierType);
    static double GetGaintATKSPDRate(SoldierType soldierType);

private:
    static double ArmyAndNavyRate(int armyEffect, int navyEffect, SoldierType soldierType);
};
