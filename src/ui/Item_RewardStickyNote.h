// The reward note on a claim button: the reward it pays, its amount on the label.
#pragma once

#include "economy/RewardConfig.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class Item_RewardStickyNote : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_RewardStickyNote";

    engine::Ref<engine::Text> amount_txt;
    RewardConfig reward;
    engine::Vector2 iconSize;

    void SetReward(const RewardConfig& config, engine::Vector2 size);

    ENGINE_COMPONENT_FIELDS(Item_RewardStickyNote, engine::MonoBehaviour, amount_txt)
};
