// The IM event's settlement screen: the reward of the player's final rank and every pass reward
// still unclaimed (merged by kind), claimed together with one button once the event server has
// handed the rank reward out; the gold pass is offered while the player lacks it.
#pragma once

#include <functional>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/passes/BattlePassType.h"
#include "ui/UIBase.h"

class UI_IMActivityReward : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMActivityReward";
    static constexpr const char* kUIName = "UI_IMActivityReward";
    static constexpr const char* kRankCell = "Prefabs/IMItem/RankRewardItem";
    static constexpr const char* kGoldPassProduct = "活动发展基金";
    static constexpr const char* kRankGetType = "发展活动结算奖励";
    static constexpr const char* kPassGetType = "发展活动结算基金奖励";

    engine::Ref<engine::GameObject> RewardGroup;
    engine::Ref<engine::Text> txtRank;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::GameObject> itemReward;
    engine::Ref<engine::Transform> freeRewardGroup, goldRewardGroup;
    engine::Ref<engine::GameObject> goldMask;
    engine::Ref<engine::GameObject> noRewardTip_Rank, noRewardTip_Free, noRewardTip_Gold;
    int curRank = 0;
    std::function<void()> closeCbk;
    std::vector<RewardConfig> freeConfigs, goldConfigs;
    std::vector<int> normalIds, goldIds;

    void SetUp(int rank, std::function<void()> onClose);
    // Redraws both pass tracks and the upgrade button; the gold pass's pack handler calls it.
    void RefreshBPReward();
    void ClaimAllReward();
    // The track's unclaimed rewards up to the open pass level, merged by kind in first-seen order
    // (the first of a kind keeps its param); levels gets the pass levels they cover.
    std::vector<RewardConfig> GetUnClaimBPConfig(BattlePassType type, std::vector<int>& levels) const;

    ENGINE_COMPONENT_FIELDS(UI_IMActivityReward, UIBase, RewardGroup, txtRank, btnClaim, btnUpgrade, txtPrice,
                            itemReward, freeRewardGroup, goldRewardGroup, goldMask, noRewardTip_Rank,
                            noRewardTip_Free, noRewardTip_Gold)

private:
    void RefreshRankReward();
    void FillPassCells(engine::Transform* parent, const std::vector<RewardConfig>& list);
};
