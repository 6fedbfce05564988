// The reward row of a mail: one child cell per reward (copies of the first as needed), each with
// an "Icon", a "Count" and a received mark "Tip".
#pragma once

#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/MonoBehaviour.h"

class Item_EmailReward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_EmailReward";

    void Set(const std::vector<RewardConfig>& list, bool isReceive);

    ENGINE_COMPONENT(Item_EmailReward, engine::MonoBehaviour)
};
