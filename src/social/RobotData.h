// One arena robot as the game server lists it: a named army that stands in the arena like a
// player. The arena reads its army from `detail`.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Reflect.h"
#include "social/ArenaArmy.h"

class GroupSerializeData;

struct RobotData {
    std::string id;
    std::string name;
    std::string arenaId;
    int arenaRank = 0;
    int arenaScore = 0;
    double arenaPower = 0;
    std::string detail;  ///< the army JSON
    bool isDeleted = false;

    // The army of `detail`, parsed once and kept; none while `detail` is empty.
    std::shared_ptr<const GroupSerializeData> GetModel() const { return Model.Get(detail); }

    ENGINE_FIELDS(id, name, arenaId, arenaRank, arenaScore, arenaPower, detail, isDeleted)

private:
    ArenaArmy Model;
};
