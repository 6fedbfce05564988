// A mail attachment as the mail service sends it: a named bundle of reward lines, each an item
// (by its reward key) and a quantity.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct RewardConfig;

// The reward an attachment line grants.
struct Reward_Item {
    std::string code;  ///< the reward key ("coins", "diamonds", "GiantProp", ...)
    std::string description;
    std::string extra;  ///< the item's parameter, such as a card id
    std::string icon;
    std::string name;
    bool plural = false;
    ENGINE_FIELDS(code, description, extra, icon, name, plural)
};

// One line of an attachment.
struct GameRewards {
    std::string extra;
    Reward_Item item;
    int quantity = 0;
    ENGINE_FIELDS(extra, item, quantity)
};

struct Pack {
    std::string description;
    std::vector<GameRewards> items;
    std::string name;
    ENGINE_FIELDS(description, items, name)

    // The lines as reward rows, in order; a line whose code is not a reward key is skipped with a log.
    std::vector<RewardConfig> GetRewardConfig() const;
};
