// Miracle skills by id.
// Asset "REFU/MiracleSkillConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Keeps miracle skills in parallel columns with `id` as the key. A getter looks the key up and
// reads its own column at the row found, so inserting or removing a row means changing all the
// vectors at the same index.
class MiracleSkillConfig : public KeyedColumnTable<MiracleSkillConfig, int> {
public:
    static constexpr const char* AssetPath = "REFU/MiracleSkillConfig";

    std::vector<int> id;
    std::vector<std::string> skill;
    std::vector<std::string> fixcode;
    std::vector<std::string> param;
    std::vector<int> unit;
    // std::vector<bool> packs its elements as bits and gives no real bool reference, so code
    // generic over columns must take this one by value.
    std::vector<bool> random;
    std::vector<int> weight;
    std::vector<int> skillRarity;

    const std::vector<int>& KeyColumn() const { return id; }
    int Get_id(int key) { return Lookup(id, key); }
    std::optional<std::string> Get_skill(int key) { return Lookup(skill, key); }
    std::optional<std::string> Get_fixcode(int key) { return Lookup(fixcode, key); }
    std::optional<std::string> Get_param(int key) { return Lookup(param, key); }
    int Get_unit(int key) { return Lookup(unit, key); }
    bool Get_random(int key) { return Lookup(random, key); }
    int Get_weight(int key) { return Lookup(weight, key); }
    int Get_skillRarity(int key) { return Lookup(skillRarity, key); }

    ENGINE_FIELDS(id, skill, fixcode, param, unit, random, weight, skillRarity)
};
