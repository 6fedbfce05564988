// The Goblins buildings by id.
// Asset "REFU/BuildingTotal".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Each building is one index across ten parallel vectors, and the id column decides which index a
// getter reads. Inserting a building in one column but not the others would shift the values of
// those behind it.
class BuildingTotal : public KeyedColumnTable<BuildingTotal, int> {
public:
    static constexpr const char* AssetPath = "REFU/BuildingTotal";

    std::vector<int> id;
    std::vector<std::string> buildingName;
    std::vector<double> base_a1;
    std::vector<double> cost_b1;
    std::vector<double> cost_b2;
    // Name of the building's BuildingDetail asset, which lies under BuildingDetail::Folder; the
    // level factors are kept there, not in this table.
    std::vector<std::string> detail;
    std::vector<int> unlock_auto_clv;
    std::vector<int> card_id;
    std::vector<double> pro_a;
    std::vector<double> pro_b;

    const std::vector<int>& KeyColumn() const { return id; }
    int Get_id(int key) { return Lookup(id, key); }
    // Returned as an optional, as is the detail name, so test it before use; the numeric getters
    // give plain values.
    std::optional<std::string> Get_buildingName(int key) { return Lookup(buildingName, key); }
    double Get_base_a1(int key) { return Lookup(base_a1, key); }
    double Get_cost_b1(int key) { return Lookup(cost_b1, key); }
    double Get_cost_b2(int key) { return Lookup(cost_b2, key); }
    std::optional<std::string> Get_detail(int key) { return Lookup(detail, key); }
    int Get_unlock_auto_clv(int key) { return Lookup(unlock_auto_clv, key); }
    int Get_card_id(int key) { return Lookup(card_id, key); }
    double Get_pro_a(int key) { return Lookup(pro_a, key); }
    double Get_pro_b(int key) { return Lookup(pro_b, key); }

    // Must list the same columns as the vectors above for reflection to cover them.
    ENGINE_FIELDS(id, buildingName, base_a1, cost_b1, cost_b2, detail, unlock_auto_clv, card_id, pro_a, pro_b)
};
