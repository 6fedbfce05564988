// The numbers of one Cogmarch run; so far only the kinds and records that the player data reads.
#pragma once

#include <vector>

namespace MiniGame::Cogmarch {

class CogmarchGameData {
public:
    enum class AttributeDrugType {
        buffType01 = 0,
        buffType02 = 1,
        buffType03 = 2,
        buffType04 = 3,
        buffType05 = 4,
        buffType06 = 5,
        BuffType01 = 6,
        BuffType02 = 7,
        BuffType03 = 8,
        BuffType04 = 9,
        BuffType05 = 10,
    };

    struct TroopData {
        int id = 0;
        int num = 0;
    };

    struct TroopWave {
        float time = 0;
        std::vector<TroopData> list;
    };
};

}  // namespace MiniGame::Cogmarch
