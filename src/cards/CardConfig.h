// The giant-card settings: giant points per star upgrade and per duplicate, and the minister
// slot rates, indexed by Init.
#pragma once

#include <map>
#include <vector>

#include "engine/base/Reflect.h"

struct RateConfig {
    int rarity = 0;  ///< the card rarity's number
    int star = 0;
    float rate = 0;
    ENGINE_FIELDS(rarity, star, rate)
};

class CardConfig {
public:
    static constexpr const char* AssetPath = "Config/Giant/CardConfig";

    std::vector<int> upgradePoint;  ///< giant points for the next star, from star 1 up; six at least
    std::vector<int> transPoint;    ///< giant points for a duplicate, for maxLevel 3 to 6
    std::vector<RateConfig> rateConfig;

    std::map<int, int> upgradeGiantPoint;          ///< star 1..6 → points, built by Init
    std::map<int, int> transGiantPoint;            ///< maxLevel 3..6 → points, built by Init
    std::map<int, std::map<int, float>> rateDict;  ///< rarity → star → rate, built by Init

    // Does nothing once the upgrade map is filled. Missing list entries are reported.
    void Init();

    ENGINE_FIELDS(upgradePoint, transPoint, rateConfig)
};
