// Goblins building health by id.
// Asset "REFU/BuildingHp".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Two parallel columns: the health at one index belongs to the id at the same index, so both must
// grow together. With id {1, 2}, Get_hp(2) reads hp[1].
class BuildingHp : public KeyedColumnTable<BuildingHp, int> {
public:
    static constexpr const char* AssetPath = "REFU/BuildingHp";

    std::vector<int> id;
    std::vector<double> hp;

    const std::vector<int>& KeyColumn() const { return id; }
    int Get_id(int key) { return Lookup(id, key); }
    double Get_hp(int key) { return Lookup(hp, key); }

    ENGINE_FIELDS(id, hp)
};
