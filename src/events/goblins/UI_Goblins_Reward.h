// The Goblins event's settlement screen (see EventSettlement): rank reward and unclaimed pass
// rewards, claimed once the event server has marked the settlement received.
#pragma once

#include "events/EventSettlement.h"

class UI_Goblins_Reward : public EventSettlement {
public:
    static constexpr const char* kTypeName = "UI_Goblins_Reward";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_Reward";
    static constexpr const char* kRankCell = "Prefabs/IMItem/RankRewardItem";
    static constexpr const char* kGoldPassProduct = "帝国军事援助";
    static constexpr const char* kRankGetType = "帝国时代活动结算奖励";
    static constexpr const char* kPassGetType = "哥布林活动结算基金奖励";

    ENGINE_COMPONENT_FIELDS(UI_Goblins_Reward, UIBase, RewardGroup, txtRank, btnClaim, btnUpgrade, txtPrice,
                            itemReward, freeRewardGroup, goldRewardGroup, goldMask, noRewardTip_Rank,
                            noRewardTip_Free, noRewardTip_Gold)

protected:
    const Traits& SettlementTraits() const override;
};
