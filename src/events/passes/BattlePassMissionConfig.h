// One row of the battle pass's mission table: the mission (a main-mission type by id), whether it
// is daily, and the target and points of each stage. The state rules read the pass record.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

struct BattlePassMissionConfig {
    std::string id;  ///< also the main-mission type, as decimal text
    bool isDailyMission = false;
    std::vector<int> targetNeed;  ///< per stage
    std::vector<int> gainPoint;   ///< pass points per stage
    std::shared_ptr<engine::Sprite> icon;

    // 1 done, 0 the current stage can be claimed, -1 in progress or without a progress entry.
    int GetState() const;
    // The current stage's target and points; 0 without a progress entry.
    int GetTargetNeed() const;
    int GetGainPoint() const;
};
