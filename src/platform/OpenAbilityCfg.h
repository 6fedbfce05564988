// A reward-list record of the host rewards (the sidebar's and the shortcut's assets): award-type
// key ("Once", "OneDay") -> the rewards of that award.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"

struct OpenAbilityCfg {
    static constexpr const char* Once = "Once";      ///< a one-time award
    static constexpr const char* OneDay = "OneDay";  ///< an award taken once a day

    std::map<std::string, std::vector<RewardConfig>> RewardDict;
    ENGINE_FIELDS(RewardDict)

    // Loads the record at the address (through the asset loader) and hands it over; nothing, with
    // an error line naming the address, when there is none or its text does not read.
    static void Load(const char* address, std::function<void(OpenAbilityCfg)> onLoaded);
};
