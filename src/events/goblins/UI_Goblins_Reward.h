// The Goblins event's settlement screen: the reward of the player's final rank and every pass
// reward still unclaimed (merged by kind), claimed together with one button once the event
// server has marked the settlement received.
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

class UI_Goblins_Reward : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_Reward";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_Reward";
    static constexpr const char* kRankCell = "Prefabs/IMItem/RankRewardItem";
    static constexpr const char* kGoldPassProduct = "帝国军事援助";
    static constexpr const char* kRankGetType = "帝国时代活动结算奖励";
    static constexpr const char* kPassGetType = "哥布林活动结算基金奖励";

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

    void SetUp(int rank, std::function<void()> callback);
    void RefreshRankReward();
    void RefreshBPReward();
    void ClaimAllReward();
    // The track's unclaimed rewards up to the open pass level, merged by kind in first-seen order;
    // levels gets the pass levels they cover.
    std::vector<RewardConfig> GetUnClaimBPConfig(BattlePassType type, std::vector<int>& levels) const;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_Reward, UIBase, RewardGroup, txtRank, btnClaim, btnUpgrade, txtPrice,
                            itemReward, freeRewardGroup, goldRewardGroup, goldMask, noRewardTip_Rank,
                            noRewardTip_Free, noRewardTip_Gold)

private:
    void FillPassCells(engine::Transform* parent, const std::vector<RewardConfig>& list);
};
