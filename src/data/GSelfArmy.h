// The Goblins player army's attack by level.
// Asset "REFU/GSelfArmy".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Stores the table by column, with lv[i] and atk[i] forming one row; the key passed to a getter is
// a level from lv, not a row index.
class GSelfArmy : public KeyedColumnTable<GSelfArmy, int> {
public:
    static constexpr const char* AssetPath = "REFU/GSelfArmy";

    std::vector<int> lv;
    std::vector<float> atk;

    const std::vector<int>& KeyColumn() const { return lv; }
    int Get_lv(int key) { return Lookup(lv, key); }
    float Get_atk(int key) { return Lookup(atk, key); }

    ENGINE_FIELDS(lv, atk)
};
