// The level factors of one Goblins building; one asset per building, named by BuildingTotal's detail.
// Assets "REFU/" + BD_Castle, BD_Chemical, BD_City, BD_Farm, BD_Horse, BD_Hospital, BD_Iron,
// BD_Mine, BD_Observe, BD_Smithy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

class BuildingDetail : public KeyedColumnTable<BuildingDetail, int> {
public:
    static constexpr const char* Folder = "REFU/";

    std::vector<int> id;
    std::vector<int> lv;
    std::vector<double> A;
    std::vector<double> B;
    std::vector<double> C1;
    std::vector<double> C2;

    const std::vector<int>& KeyColumn() const { return id; }
    int Get_id(int key) { return Lookup(id, key); }
    int Get_lv(int key) { return Lookup(lv, key); }
    double Get_A(int key) { return Lookup(A, key); }
    double Get_B(int key) { return Lookup(B, key); }
    double Get_C1(int key) { return Lookup(C1, key); }
    double Get_C2(int key) { return Lookup(C2, key); }

    ENGINE_FIELDS(id, lv, A, B, C1, C2)
};
