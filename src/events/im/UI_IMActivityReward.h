// The IM event's settlement screen (see EventSettlement): rank reward and unclaimed pass rewards,
// claimed once the event server has handed the rank reward out.
#pragma once

#include "events/EventSettlement.h"

class UI_IMActivityReward : public EventSettlement {
public:
    static constexpr const char* kTypeName = "UI_IMActivityReward";
    static constexpr const char* kUIName = "UI_IMActivityReward";
    static constexpr const char* kRankCell = "Prefabs/IMItem/RankRewardItem";
    static constexpr const char* kGoldPassProduct = "活动发展基金";
    static constexpr const char* kRankGetType = "发展活动结算奖励";
    static constexpr const char* kPassGetType = "发展活动结算基金奖励";

    ENGINE_COMPONENT_FIELDS(UI_IMActivityReward, UIBase, RewardGroup, txtRank, btnClaim, btnUpgrade, txtPrice,
                            itemReward, freeRewardGroup, goldRewardGroup, goldMask, noRewardTip_Rank,
                            noRewardTip_Free, noRewardTip_Gold)

protected:
    const Traits& SettlementTraits() const override;
};
