/*
 * Indexes the loaded layout rows by type, so Init must run before the lookups.
 */
#include "battle/BattleConfig_AssetItem.h"

#include "data/DataInvariant.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(BattleConfig_AssetItem);

void BattleConfig_AssetItem::Init() {
    // Both maps point into the config vectors, so adding or removing rows after Init would leave
    // dangling pointers.
    soldierInCellCountMap.clear();
    for (size_t i = 0; i < soldierInCellCountConfig.size(); ++i) {
        const SoldierInCellCount& row = soldierInCellCountConfig[i];
        // emplace keeps the earlier row, and the report carries the index of the repeated one.
        if (!soldierInCellCountMap.emplace(row.soldierGroupType, &row).second)
            DataInvariant::Broken(AssetPath, static_cast<int>(i),
                                  "soldier group type repeated in soldierInCellCountConfig");
    }
    for (const SoldierPlaceSpace& row : soldierPlaceSpaces)
        soldierPlaceSpaceDic.emplace(row.soldierType, &row);
}

float BattleConfig_AssetItem::GetSoldierPlaceSpace(SoldierType type) const {
    auto it = soldierPlaceSpaceDic.find(type);
    return it == soldierPlaceSpaceDic.end() ? 1.5f : it->second->placeDistance;
}
