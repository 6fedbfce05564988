// The epoch competition, as far as research, revolutions and epochs report to it so far: the
// registration and the points of each kind, kept for tests to read. The leaderboard work completes it
// (groups, the conversion into competition points, the reports to the server).
#pragma once

#include <utility>
#include <vector>

#include "core/Singleton.h"

enum class ECType { Rev = 0, Tech = 1, Miracle = 2, NextLevel = 3 };

class EpochComManager : public Singleton<EpochComManager> {
public:
    // Records the action; nothing is sent until the competition exists.
    void ReportScore(ECType type, int count) { reported.emplace_back(type, count); }

    // Registers the player for the competition; nothing is sent until the competition exists.
    void Register() { ++registrations; }

    std::vector<std::pair<ECType, int>> reported;  ///< every report so far, oldest first
    int registrations = 0;
};
