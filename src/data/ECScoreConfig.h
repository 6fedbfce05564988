// Epoch competition scores by epoch.
// Asset "REFU/ECScoreConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Holds the competition scores as parallel columns, where one index across them is one epoch's
// row. KeyColumn gives the keyed base class the epoch column to search, and each getter passes the
// column it wants with the key to the base's Lookup. A new score needs its column, its getter and
// an entry in ENGINE_FIELDS.
class ECScoreConfig : public KeyedColumnTable<ECScoreConfig, int> {
public:
    static constexpr const char* AssetPath = "REFU/ECScoreConfig";

    std::vector<int> epoch;
    std::vector<int> score_rev;
    std::vector<int> score_tech;
    std::vector<int> score_miracle;
    std::vector<int> score_nextLevel;

    const std::vector<int>& KeyColumn() const { return epoch; }
    int Get_epoch(int key) { return Lookup(epoch, key); }
    int Get_score_rev(int key) { return Lookup(score_rev, key); }
    int Get_score_tech(int key) { return Lookup(score_tech, key); }
    int Get_score_miracle(int key) { return Lookup(score_miracle, key); }
    int Get_score_nextLevel(int key) { return Lookup(score_nextLevel, key); }

    ENGINE_FIELDS(epoch, score_rev, score_tech, score_miracle, score_nextLevel)
};
