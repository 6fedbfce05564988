// The mission tracker, as far as the ad flow counts so far: the counter of each type, with a save
// of every record on each count. The mission tracker's work completes it (the type table, the
// counters of the mission record, the daily reset).
#pragma once

#include <map>

#include "core/MonoSingleton.h"
#include "economy/MissionType.h"

class MissionMgr : public MonoSingleton<MissionMgr> {
public:
    static constexpr const char* kTypeName = "MissionMgr";

    // Adds to the counter of the type, then saves every record at once.
    void UpdateProgress(MissionType type, int count);
    int GetProgress(MissionType type) const;

private:
    std::map<MissionType, int> progress_;
};
