// The daily missions and the liveness chests, indexed in Init.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct EachDailyMission {
    std::string name;
    int type = 0;  ///< the DailyMissonType number
    int reachCount = 0;
    int liveness = 0;  ///< points granted when claimed
    std::string icon;
    ENGINE_FIELDS(name, type, reachCount, liveness, icon)
};

class DailyMissionConfig_AssetItem {
public:
    static constexpr const char* AssetPath = "Config/DailyMission/DailyMissionConfig";

    std::vector<EachDailyMission> eachDailyMission;
    std::string claim_sprite;    ///< a chest after its claim
    std::string unclaim_sprite;  ///< a chest before its claim
    std::vector<int> award;      ///< diamonds of chest i + 1
    std::vector<int> liveness;   ///< entry k opens chest k; entry 0 is the bar's start

    std::map<int, const EachDailyMission*> dailyMissionDict;  ///< type → mission, built by Init
    std::map<std::string, int> livenessAwardDict;             ///< liveness text → award, built by Init

    // The first entry per type, and per liveness text, wins.
    void Init();

    ENGINE_FIELDS(eachDailyMission, claim_sprite, unclaim_sprite, award, liveness)
};
