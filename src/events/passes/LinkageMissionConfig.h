// One row of the crossover's daily mission table; its id, as a number, is the mission counter
// read for progress.
#pragma once

#include <string>

struct EachLinkageMissionConfig {
    std::string id;
    int finishAmount = 0;
    int gainLinkagePoint = 0;
    int weight = 0;
    std::string iconPath;
    std::string missionDesc;  ///< localisation key

    // The counter's value now; 0 for an id that is no counter.
    int GetProgress() const;
    bool IsFinish() const { return GetProgress() >= finishAmount; }
};
