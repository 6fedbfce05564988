// The reward note on a claim button: the reward's icon beside its amount.
#pragma once

#include "economy/RewardConfig.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Item_RewardStickyNote : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_RewardStickyNote";

    RewardConfig _cfg;
    engine::Ref<engine::Text> _textReward;   ///< child "TextReward"
    engine::Ref<engine::Image> _iconReward;  ///< child "TextReward/IconReward"
    engine::Vector2 _iconOriginalSize;       ///< the box the icon is fitted into

    void Awake() override;
    void SetRewardCfg(const RewardConfig& cfg, engine::Vector2 iconOriginalSize);
    void RefreshUI();

    ENGINE_COMPONENT_FIELDS(Item_RewardStickyNote, engine::MonoBehaviour)

private:
    void FindChildren();
};
