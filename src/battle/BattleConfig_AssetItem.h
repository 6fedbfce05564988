// The battle layout settings: cell capacity per soldier group type and painting spacing per
// soldier type, indexed by Init.
#pragma once

#include <map>
#include <vector>

#include "battle/SoldierInCellCount.h"
#include "battle/SoldierType.h"
#include "engine/base/Reflect.h"

struct SoldierPlaceSpace {
    SoldierType soldierType = SoldierType::Invalid;
    float placeDistance = 1.5f;  ///< least distance between two soldiers painted one after the other
    ENGINE_FIELDS(soldierType, placeDistance)
};

class BattleConfig_AssetItem {
public:
    static constexpr const char* AssetPath = "Config/Battle/BattleConfig";

    std::vector<SoldierInCellCount> soldierInCellCountConfig;
    std::vector<SoldierPlaceSpace> soldierPlaceSpaces;

    std::map<SoldierGroupType, const SoldierInCellCount*> soldierInCellCountMap;  ///< built by Init
    std::map<SoldierType, const SoldierPlaceSpace*> soldierPlaceSpaceDic;         ///< built by Init

    // A new group map (each group type once; a repeat is reported and skipped) and the spacing
    // map, the first entry per soldier type winning.
    void Init();
    const std::map<SoldierGroupType, const SoldierInCellCount*>& GetSoldierInCellCountMap() const {
        return soldierInCellCountMap;
    }
    // 1.5 for a type without an entry.
    float GetSoldierPlaceSpace(SoldierType type) const;

    ENGINE_FIELDS(soldierInCellCountConfig, soldierPlaceSpaces)
};
