// The god-card score table of the leaderboard's card score, by level.
#pragma once

#include <vector>

#include "engine/base/Reflect.h"

struct GodCardStarScoreData {
    int starLevel = 0;
    int starLevelScore = 0;
    ENGINE_FIELDS(starLevel, starLevelScore)
};

struct GodCardScoreData {
    std::vector<GodCardStarScoreData> starScoreData;
    ENGINE_FIELDS(starScoreData)
};
