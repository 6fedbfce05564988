// The epoch competition, as far as research and revolutions report to it so far: the points of
// each kind, kept in a list that tests read. The leaderboard work completes it (groups, the
// conversion into competition points, the reports to the server).
#pragma once

#include <utility>
#include <vector>

#include "core/Singleton.h"

enum class ECType { Rev = 0, Tech = 1, Miracle = 2, NextLevel = 3 };

class EpochComManager : public Singleton<EpochComManager> {
public:
    // Records the action; nothing is sent until the competition exists.
    void ReportScore(ECType type, int count) { reported.emplace_back(type, count); }

    std::vector<std::pair<ECType, int>> reported;  ///< every report so far, oldest first
};
