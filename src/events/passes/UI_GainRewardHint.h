// The rewards just received for a common crossover stage.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

struct RewardListConfig;

class UI_GainRewardHint : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GainRewardHint";

    engine::Ref<engine::GameObject> rewardItem;  ///< row with "Reward_img" and "RewardAmount_txt"
    engine::Ref<engine::Transform> rewardContent;
    engine::Ref<engine::Button> confirm_btn;
    std::vector<engine::Ref<engine::GameObject>> tempCache;

    void Awake() override;
    // The rows made before destroyed, one row per reward.
    void Set(const RewardListConfig& config);

    ENGINE_COMPONENT_FIELDS(UI_GainRewardHint, UIBase, rewardItem, rewardContent, confirm_btn)
};
