// What a unit type's markers say: heroes, bosses, world bosses, units without a health bar and
// units that count as kills; and a soldier's numbered tag.
#pragma once

#include "battle/SoldierType.h"

class BaseSoldier;
class SoldierIndex;

class BattleExtention {
public:
    // A name ending in "_Sea" is read as the type without it, so sea variants of heroes are heroes.
    static bool isHero(SoldierType type);
    static bool isBoss(SoldierType type);
    static bool isHeroOrBoss(SoldierType type) { return isHero(type) || isBoss(type); }
    static bool isWorldBoss(SoldierType type);
    // False for world bosses and units marked to go without one.
    static bool HaveHpBar(SoldierType type);
    static bool isCountable(SoldierType type);
    // The soldier's SoldierIndex, attached first when it has none; null for no soldier.
    static SoldierIndex* GetSoldierIndex(BaseSoldier* soldier);
};
