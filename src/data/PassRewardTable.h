// The columns of a pass's free and gold rewards by level, shared by the passes' tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Holds a pass's rewards as parallel columns, where one row index stands for one level across the
// vectors. The getters pass the wanted column and a key to the inherited Lookup, so the columns
// must keep the same row order. A concrete table names itself as Self and adds its asset path.
template <class Self>
class PassRewardTable : public KeyedColumnTable<Self, int> {
public:
    std::vector<int> level;
    std::vector<std::string> type_free;
    std::vector<int> num_free;
    std::vector<std::string> param_free;
    std::vector<std::string> type_gold;
    std::vector<int> num_gold;
    std::vector<std::string> param_gold;
    std::vector<int> exp;

    // Makes a key a pass level, not a row index.
    const std::vector<int>& KeyColumn() const { return level; }
    int Get_level(int key) { return this->Lookup(level, key); }
    // The optional result can tell an absent text from an empty one.
    std::optional<std::string> Get_type_free(int key) { return this->Lookup(type_free, key); }
    int Get_num_free(int key) { return this->Lookup(num_free, key); }
    std::optional<std::string> Get_param_free(int key) { return this->Lookup(param_free, key); }
    std::optional<std::string> Get_type_gold(int key) { return this->Lookup(type_gold, key); }
    int Get_num_gold(int key) { return this->Lookup(num_gold, key); }
    std::optional<std::string> Get_param_gold(int key) { return this->Lookup(param_gold, key); }
    int Get_exp(int key) { return this->Lookup(exp, key); }

    ENGINE_FIELDS(level, type_free, num_free, param_free, type_gold, num_gold, param_gold, exp)
};
