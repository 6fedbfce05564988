// The daily missions, as far as the features that count them need so far: the day's counter of
// each kind. The daily-mission work completes it (the screen, the claims, the chests).
#pragma once

#include "core/Singleton.h"
#include "hub/DailyMissonType.h"

class DailyMissionManager : public Singleton<DailyMissionManager> {
public:
    // Adds to the day's counter of a kind 1 to 19 (other kinds add nothing) and marks the record
    // dirty; counters are not capped at their targets.
    void SaveDailyMissionData(DailyMissonType type, int addCount);
};
