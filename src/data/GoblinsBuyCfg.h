// Goblins purchase prices by purchase count.
// Asset "REFU/GoblinsBuyCfg".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Stores the table by column, one row per index across the four vectors, keyed by buyCount. A
// getter takes a purchase count, not a position, and hands it to Lookup with the column to read.
class GoblinsBuyCfg : public KeyedColumnTable<GoblinsBuyCfg, int> {
public:
    static constexpr const char* AssetPath = "REFU/GoblinsBuyCfg";

    std::vector<int> buyCount;
    std::vector<double> buy_init;
    std::vector<float> buy_rate;
    std::vector<int> buy_lv;

    const std::vector<int>& KeyColumn() const { return buyCount; }
    int Get_buyCount(int key) { return Lookup(buyCount, key); }
    double Get_buy_init(int key) { return Lookup(buy_init, key); }
    float Get_buy_rate(int key) { return Lookup(buy_rate, key); }
    int Get_buy_lv(int key) { return Lookup(buy_lv, key); }

    // A new column needs its vector, its getter and its name in this list.
    ENGINE_FIELDS(buyCount, buy_init, buy_rate, buy_lv)
};
