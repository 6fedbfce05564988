// Static battle queries shared by the unit types, weapons, AIs and screens.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleCamp.h"
#include "battle/SoldierGroupType.h"
#include "battle/SoldierType.h"
#include "core/BigNumber.h"

class BaseSoldier;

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
    // Seconds the cards take off a type's first skill wait and off its skill cool-down (0 without
    // cards), navy effects added for a navy unit.
    static double GetGaintINITCD(SoldierType soldierType);
    static double GetGaintSKILLCD(SoldierType soldierType);

    // The side can fight: its group object holds a soldier that is, at sea, not invisible, or, on
    // land, not in the air.
    static bool isSoldierGroupValid(BattleCamp camp);
    // The heroes whose skills the cards unlock, in ascending order; at sea their sea variants.
    static std::vector<SoldierType> GetCanPlaceHeroType(bool inSea);

    // A saved soldier id the player's epoch has left behind: from epoch 5 an id of epochs A to D,
    // from epoch 7 one of A to E.
    static bool SoldierToE_ECOPH(std::string_view oldSoldier);
    static bool SoldierToG_ECOPH(std::string_view oldSoldier);
    // The id brought to the epoch its group has reached (the military record's, else the
    // player's): the id when that epoch lists it, else the epoch's first id of the group. Ids
    // of no group (heroes) stay. `oldEcoph` is not used.
    static std::string SyncEpochSoldierType(int oldEcoph, const std::string& id);
    // The soldier's side materials. The soldier asset entries carry no camp materials yet, so
    // every renderer keeps its own; the battle queries work completes it.
    static void SetBodyPVPMaterial(BaseSoldier* soldier, bool self);

private:
    static double ArmyAndNavyRate(int armyEffect, int navyEffect, SoldierType soldierType,
                                  double initValue = 1);
};
