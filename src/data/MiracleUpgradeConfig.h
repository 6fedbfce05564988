// Miracle experience per level.
// Asset "REFU/MiracleUpgradeConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Holds the upgrade figures in parallel columns keyed by `level`. The level is a key and not a
// position: Get_exp(5) looks for the row whose level is 5 and does not read exp[5].
class MiracleUpgradeConfig : public KeyedColumnTable<MiracleUpgradeConfig, int> {
public:
    static constexpr const char* AssetPath = "REFU/MiracleUpgradeConfig";

    std::vector<int> level;
    std::vector<int> exp;
    std::vector<int> lockNeed;

    const std::vector<int>& KeyColumn() const { return level; }
    int Get_level(int key) { return Lookup(level, key); }
    int Get_exp(int key) { return Lookup(exp, key); }
    int Get_lockNeed(int key) { return Lookup(lockNeed, key); }

    ENGINE_FIELDS(level, exp, lockNeed)
};
