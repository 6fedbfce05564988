// The battle layout settings: where an enemy army from army JSON stands, cell capacity per
// soldier group type, painting spacing per soldier type (indexed by Init), and the layout records
// of the three formation kinds, kept as data.
#pragma once

#include <map>
#include <vector>

#include "battle/SoldierInCellCount.h"
#include "battle/SoldierType.h"
#include "data/Vector3Json.h"  // its fields travel in the asset
#include "engine/base/Reflect.h"
#include "engine/core/Math.h"

struct SoldierPlaceSpace {
    SoldierType soldierType = SoldierType::Invalid;
    float placeDistance = 1.5f;  ///< least distance between two soldiers painted one after the other
    ENGINE_FIELDS(soldierType, placeDistance)
};

// The layout of one formation kind: where its group stands and its grid of cells.
struct Formation1 {
    engine::Vector3 groupPos;
    int cellRowCount = 0;
    int cellColCount = 0;
    engine::Vector2 singleCellSize;
    ENGINE_FIELDS(groupPos, cellRowCount, cellColCount, singleCellSize)
};
using Formation2 = Formation1;
using Formation3 = Formation1;

class BattleConfig_AssetItem {
public:
    static constexpr const char* AssetPath = "Config/Battle/BattleConfig";

    engine::Vector3 PVP_GroupPosition;  ///< the enemy group's world position for an army from army JSON
    std::vector<SoldierInCellCount> soldierInCellCountConfig;
    std::vector<SoldierPlaceSpace> soldierPlaceSpaces;

    std::map<SoldierGroupType, const SoldierInCellCount*> soldierInCellCountMap;  ///< built by Init
    std::map<SoldierType, const SoldierPlaceSpace*> soldierPlaceSpaceDic;         ///< built by Init
    Formation1 formation1_pc, formation1_ai;
    std::vector<Formation2> formation2_pc, formation2_ai;
    std::vector<Formation3> formation3_pc, formation3_ai;

    // A new group map (each group type once; a repeat is reported and skipped) and the spacing
    // map, the first entry per soldier type winning.
    void Init();
    const std::map<SoldierGroupType, const SoldierInCellCount*>& GetSoldierInCellCountMap() const {
        return soldierInCellCountMap;
    }
    // 1.5 for a type without an entry.
    float GetSoldierPlaceSpace(SoldierType type) const;

    ENGINE_FIELDS(PVP_GroupPosition, soldierInCellCountConfig, soldierPlaceSpaces, formation1_pc,
                  formation2_pc, formation3_pc, formation1_ai, formation2_ai, formation3_ai)
};
