// The gold pass screen: the price of "新黄金征战令" with its subsidy mark and top-up points, the
// gold track's rewards combined by kind, and the button that buys it.
#pragma once

#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/RechargeTip.h"
#include "ui/Item_Reward.h"
#include "ui/UIBase.h"

class UI_UpgradeBattlePass : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_UpgradeBattlePass";
    static constexpr const char* kProductName = "新黄金征战令";

    engine::Ref<Item_Reward> rewardItem;  ///< the cell template, hidden
    engine::Ref<engine::Transform> rewardItem_content;
    engine::Ref<engine::Button> upgrade_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Text> price_txt;
    engine::Ref<RechargeTip> rechargeTip;
    engine::Ref<engine::Text> additionTex;
    std::vector<RewardConfig> rewardList;

    void Awake() override;
    void OnView() override;
    void Refresh();
    void OnUpgradeBtn();
    void OnCloseBtn();

    ENGINE_COMPONENT_FIELDS(UI_UpgradeBattlePass, UIBase, rewardItem, rewardItem_content, upgrade_btn,
                            close_btn, price_txt, rechargeTip, additionTex)

private:
    std::vector<engine::Ref<Item_Reward>> cells_;
};
