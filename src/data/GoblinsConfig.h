// Goblins event settings by set name.
// Asset "REFU/GoblinsConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Stores settings by column, one row per set, with a text key instead of the integer that the
// other Goblins tables mostly use. The getters hand the set name and the wanted column to Lookup,
// so one name selects the values of a whole set.
class GoblinsConfig : public KeyedColumnTable<GoblinsConfig, std::string> {
public:
    static constexpr const char* AssetPath = "REFU/GoblinsConfig";

    std::vector<std::string> setName;
    std::vector<int> MaxMergeLevel;
    std::vector<double> buy_cost_b1;
    std::vector<double> buy_cost_b2;
    std::vector<int> army_limit;
    std::vector<int> buy_lv_up;

    const std::vector<std::string>& KeyColumn() const { return setName; }
    // Only this getter can answer none by its type; the numeric ones return a plain value.
    std::optional<std::string> Get_setName(const std::string& key) { return Lookup(setName, key); }
    int Get_MaxMergeLevel(const std::string& key) { return Lookup(MaxMergeLevel, key); }
    double Get_buy_cost_b1(const std::string& key) { return Lookup(buy_cost_b1, key); }
    double Get_buy_cost_b2(const std::string& key) { return Lookup(buy_cost_b2, key); }
    int Get_army_limit(const std::string& key) { return Lookup(army_limit, key); }
    int Get_buy_lv_up(const std::string& key) { return Lookup(buy_lv_up, key); }

    // Holds the members' exact names, so a renamed column must be renamed here too.
    ENGINE_FIELDS(setName, MaxMergeLevel, buy_cost_b1, buy_cost_b2, army_limit, buy_lv_up)
};
