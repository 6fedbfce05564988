// The old-style pass's settlement panel: the unclaimed free and gold rewards, each combined by
// kind, and one button that grants them all.
#pragma once

#include <functional>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/passes/BattlePassType.h"
#include "ui/Item_Reward.h"
#include "ui/UIBase.h"

class UI_BattlePassRewardPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_BattlePassRewardPanel";
    static constexpr const char* kSettleReason = "旧征战令结算奖励";

    engine::Ref<Item_Reward> itemReward;  ///< the cell template, hidden
    engine::Ref<engine::Transform> freeRewardGroup;
    engine::Ref<engine::Transform> goldRewardGroup;
    engine::Ref<engine::GameObject> goldMask;
    engine::Ref<engine::GameObject> noRewardTip_Free;
    engine::Ref<engine::GameObject> noRewardTip_Gold;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Text> txtPrice;  ///< nothing fills it
    std::function<void()> closeCbk;
    std::vector<RewardConfig> freeConfigs;
    std::vector<RewardConfig> goldConfigs;

    void SetUp(const std::vector<RewardConfig>& freeList, const std::vector<RewardConfig>& goldList,
               std::function<void()> onClose);
    void RefreshBPReward();
    void ClaimAllReward();
    // The IM event pass's claimable rewards of a track up to its unlocked level, summed by kind;
    // their levels go into `levels`. No caller.
    static std::vector<RewardConfig> GetUnClaimBPConfig(BattlePassType type, std::vector<int>& levels);

    ENGINE_COMPONENT_FIELDS(UI_BattlePassRewardPanel, UIBase, itemReward, freeRewardGroup, goldRewardGroup,
                            goldMask, noRewardTip_Free, noRewardTip_Gold, btnClaim, btnUpgrade, txtPrice)
};
