/*
 * Lists each side with its name in a static table, built on the first call and viewed by the
 * returned span.
 */
#include "battle/SoldierAssetType.h"

#include <vector>

std::span<const EnumMember<SoldierAssetType>> EnumMembers(SoldierAssetType) {
    static const std::vector<EnumMember<SoldierAssetType>> table = {
        {SoldierAssetType::Player, "Player", {}},
        {SoldierAssetType::Enemy, "Enemy", {}},
        {SoldierAssetType::Max, "Max", {}},
    };
    return table;
}
