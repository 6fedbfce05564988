// The enemy waves of a level: one timed wave slot of a level row, its entries, and one enemy
// waiting in the spawn queue.
#pragma once

#include <vector>

namespace MiniGame::Cogmarch {

// One entry of a wave: how many enemies of one table id.
struct SoldierData {
    int id = 6;
    int count = 2;
};

struct WaveData {
    float time = 0;  ///< the slot's delay after the release of the wave before, in game seconds
    std::vector<SoldierData> soldiers;
    int num = 2;
    int id = 0;
};

// One enemy waiting to appear.
struct TroopWaveData {
    int troopID = 0;
    int waveID = 0;  ///< its running number within its wave, from 1

    TroopWaveData() = default;
    // The count of released waves and the controller's spawn number are not kept.
    TroopWaveData(int troopId, int i, int /*i1*/, int /*i2*/) : troopID(troopId), waveID(i) {}

    int GetSpawnDelay() const { return 1; }
    int GetTroopCount() const { return 2; }
};

}  // namespace MiniGame::Cogmarch
