// The land armies of the battle benchmarks and tests, shared so the fingerprint plays exactly the
// battle that BM_LandBattle times.
#pragma once

#include <string>
#include <vector>

#include "battle/GroupSerializeData.h"

namespace battletest {

// The mix of the land types built so far, in turn along the rows.
inline const std::vector<std::string>& LandMix() {
    static const std::vector<std::string> types = {"A1", "A2", "B1", "C12", "B3", "D21"};
    return types;
}

// The siege engines and salvo launchers built so far, one in every 20 units of the mix.
inline const std::vector<std::string>& SiegeTypes() {
    static const std::vector<std::string> types = {"B4", "C41", "E42", "F21", "D42", "F41"};
    return types;
}

// N soldiers of the types in turn (every 20th a siege engine, with `siege`), in rows of `perRow`
// (34 unless told), 1 m apart, the front row 20 m before the middle of the field (both groups' local frames
// put it there), so the two fronts stand 40 m apart.
inline GroupSerializeData LandArmy(int n, const std::vector<std::string>& types, bool siege,
                                   int perRow = 34) {
    GroupSerializeData army;
    for (int i = 0; i < n; ++i) {
        SoldierSerializeData s;
        s.soliderID = siege && i % 20 == 19 ? SiegeTypes()[static_cast<size_t>(i / 20) % SiegeTypes().size()]
                                            : types[static_cast<size_t>(i) % types.size()];
        const int col = i % perRow, row = i / perRow;
        s.soliderPos = std::to_string(col - (perRow - 1) / 2.0) + ",0," + std::to_string(-10.0 - row);
        s.soliderAtk = 9;
        s.soliderHp = 70;
        s.soldierLevel = 1;
        s.soldierAtkSpd = 1;
        army.soldierDatas.push_back(s);
    }
    return army;
}

}  // namespace battletest
