// The reward result screen: a grid of reward cells sized by their number; confirming flies the
// flying kinds to the main screen's counters, and the screen closes once, at the first flight's
// end or at once when nothing flies.
#pragma once

#include <functional>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/Item_Reward.h"
#include "ui/UIBase.h"
#include "ui/UISystemType.h"

class UI_RewardShow : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_RewardShow";

    engine::Ref<Item_Reward> rewardItem;  ///< the cell template, inactive
    engine::Ref<engine::GridLayoutGroup> rewardItem_content;
    engine::Ref<engine::Button> confirm_btn;
    std::vector<RewardConfig> curRewardList;
    std::function<void()> onClose;
    bool hasCallRewardShowFinish = false;

    // Starts the flight of one reward and calls back at its end; false when the kind does not fly
    // or there is no main screen to fly to. The reward overlay and the main screen set it.
    static inline std::function<bool(UI_RewardShow&, const RewardConfig&, std::function<void()>)> StartFlight;

    void Set(const std::vector<RewardConfig>& list, UISystemType type, std::function<void()> onClose);
    void OnConfirmBtn();
    void RewardShowFinish();

    ENGINE_COMPONENT_FIELDS(UI_RewardShow, UIBase, rewardItem, rewardItem_content, confirm_btn)
};
