#include "battle/BattleHelper.h"

#include "core/EnumExtension.h"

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
