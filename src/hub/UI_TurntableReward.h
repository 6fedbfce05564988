// The wheel's prize pop-up: the prize, and a collect that flies it to the main screen (it was
// granted when the spin began).
#pragma once

#include "economy/RewardConfig.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_TurntableReward : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_TurntableReward";

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardCount;
    engine::Ref<engine::Button> clickBtn;
    engine::Ref<engine::Transform> effectRoot;  ///< the wheel screen
    RewardConfig currentReward;

    static void ShowReward(const RewardConfig& reward, engine::Transform* wheel);
    void Awake() override;
    void Show(const RewardConfig& reward, engine::Transform* wheel);
    void OnCollect();

    ENGINE_COMPONENT_FIELDS(UI_TurntableReward, UIBase, rewardIcon, rewardCount, clickBtn)
};
