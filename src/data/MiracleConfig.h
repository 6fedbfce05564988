// The miracles by id.
// Asset "REFU/MiracleConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Keeps the miracles as parallel columns, where one index across the vectors makes up one row and
// `id` is the key column. Each getter passes its own column and the key to the shared Lookup: if
// id[2] is 7, Get_unit(7) reads unit[2]. The columns therefore have to stay equally long and in
// the same order.
class MiracleConfig : public KeyedColumnTable<MiracleConfig, int> {
public:
    static constexpr const char* AssetPath = "REFU/MiracleConfig";

    std::vector<int> id;
    std::vector<std::string> Name;
    std::vector<std::string> icon;
    std::vector<std::string> desc;
    std::vector<int> skillCount;
    std::vector<std::string> skill;
    std::vector<std::string> fixcode;
    std::vector<std::string> param;
    std::vector<int> unit;
    std::vector<int> skillRarity;

    const std::vector<int>& KeyColumn() const { return id; }
    int Get_id(int key) { return Lookup(id, key); }
    // The optional can tell an absent value from an empty text; the int getters have no such
    // separate result.
    std::optional<std::string> Get_Name(int key) { return Lookup(Name, key); }
    std::optional<std::string> Get_icon(int key) { return Lookup(icon, key); }
    std::optional<std::string> Get_desc(int key) { return Lookup(desc, key); }
    int Get_skillCount(int key) { return Lookup(skillCount, key); }
    std::optional<std::string> Get_skill(int key) { return Lookup(skill, key); }
    std::optional<std::string> Get_fixcode(int key) { return Lookup(fixcode, key); }
    std::optional<std::string> Get_param(int key) { return Lookup(param, key); }
    int Get_unit(int key) { return Lookup(unit, key); }
    int Get_skillRarity(int key) { return Lookup(skillRarity, key); }

    ENGINE_FIELDS(id, Name, icon, desc, skillCount, skill, fixcode, param, unit, skillRarity)
};
