// The Goblins treasures by id.
// Asset "REFU/GoblinsTreasureConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Stores treasures by column, with index i across the six vectors making one treasure. KeyColumn
// names id as the key, so the getters take a treasure id and not a position in the vectors.
class GoblinsTreasureConfig : public KeyedColumnTable<GoblinsTreasureConfig, int> {
public:
    static constexpr const char* AssetPath = "REFU/GoblinsTreasureConfig";

    std::vector<int> id;
    std::vector<std::string> treasureName;
    std::vector<int> treasureImg;
    // The two bounds are separate columns; read both with the same id to get the range of one
    // treasure.
    std::vector<int> minExpPoint;
    std::vector<int> maxExpPoint;
    std::vector<int> cardCount;

    const std::vector<int>& KeyColumn() const { return id; }
    int Get_id(int key) { return Lookup(id, key); }
    std::optional<std::string> Get_treasureName(int key) { return Lookup(treasureName, key); }
    int Get_treasureImg(int key) { return Lookup(treasureImg, key); }
    int Get_minExpPoint(int key) { return Lookup(minExpPoint, key); }
    int Get_maxExpPoint(int key) { return Lookup(maxExpPoint, key); }
    int Get_cardCount(int key) { return Lookup(cardCount, key); }

    ENGINE_FIELDS(id, treasureName, treasureImg, minExpPoint, maxExpPoint, cardCount)
};
