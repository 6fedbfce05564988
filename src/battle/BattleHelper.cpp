#include "battle/BattleHelper.h"

#include <algorithm>

#include "cards/CardManager.h"
#include "core/EnumExtension.h"

namespace {

// Card effect types of the soldier multipliers.
constexpr int kEffectArmyHp = 6;
constexpr int kEffectArmyAtk = 7;
constexpr int kEffectArmyAtkSpd = 8;
constexpr int kEffectNavyHp = 45;
constexpr int kEffectNavyAtk = 46;
constexpr int kEffectNavyAtkSpd = 47;

}  // namespace

SoldierGroupType BattleHelper::SoldierType2GroupType(SoldierType type) {
    return SoldierType2GroupType(EnumExtension::GetName(type));
}

SoldierGroupType BattleHelper::SoldierType2GroupType(std::string_view name) {
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'N') return SoldierGroupType::None;
    int digit = name[1] - '0';
    if (digit >= 1 && digit <= 4) return static_cast<SoldierGroupType>(digit);
    if (digit >= 5 && digit <= 8) return static_cast<SoldierGroupType>(digit - 4);
    return SoldierGroupType::None;
}

bool BattleHelper::IsNavy(std::string_view id) {
    return std::find(navyList.begin(), navyList.end(), id) != navyList.end();
}

double BattleHelper::GetMilitaryEffectRate(int effectType, SoldierType soldierType, double initValue) {
    const int group = static_cast<int>(SoldierType2GroupType(soldierType));
    double rate = initValue;
    for (const AdditionData& effect : CardManager::Instance()->GetAdditionList(effectType))
        if (std::find(effect.fixedCoe.begin(), effect.fixedCoe.end(), group) != effect.fixedCoe.end())
            rate += effect.coe1();
    return rate;
}

double BattleHelper::ArmyAndNavyRate(int armyEffect, int navyEffect, SoldierType soldierType) {
    double rate = GetMilitaryEffectRate(armyEffect, soldierType, 1);
    if (IsNavy(EnumExtension::GetName(soldierType)))
        rate += GetMilitaryEffectRate(navyEffect, soldierType, 0);
    return rate;
}

BigNumber BattleHelper::GetGaintHpRate(SoldierType soldierType) {
    return ArmyAndNavyRate(kEffectArmyHp, kEffectNavyHp, soldierType);
}

BigNumber BattleHelper::GetGaintAtkRate(SoldierType soldierType) {
    return ArmyAndNavyRate(kEffectArmyAtk, kEffectNavyAtk, soldierType);
}

double BattleHelper::GetGaintATKSPDRate(SoldierType soldierType) {
    return ArmyAndNavyRate(kEffectArmyAtkSpd, kEffectNavyAtkSpd, soldierType);
}
