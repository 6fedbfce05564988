// The least count of skills of a rarity a miracle re-roll guarantees.
// Asset "REFU/MiracleMinimumSkillConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

class MiracleMinimumSkillConfig : public KeyedColumnTable<MiracleMinimumSkillConfig, int> {
public:
    static constexpr const char* AssetPath = "REFU/MiracleMinimumSkillConfig";

    std::vector<int> targetRarity;
    std::vector<int> count;

    const std::vector<int>& KeyColumn() const { return targetRarity; }
    int Get_targetRarity(int key) { return Lookup(targetRarity, key); }
    int Get_count(int key) { return Lookup(count, key); }

    ENGINE_FIELDS(targetRarity, count)
};
