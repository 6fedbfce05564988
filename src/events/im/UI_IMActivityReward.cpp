#include "events/im/UI_IMActivityReward.h"

#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"

const EventSettlement::Traits& UI_IMActivityReward::SettlementTraits() const {
    static const Traits traits{
        kUIName,
        kRankCell,
        kGoldPassProduct,
        kRankGetType,
        kPassGetType,
        true,
        [] {
            std::optional<std::vector<PassRow>> rows;
            IMActivityManager* im = IMActivityManager::Instance();
            if (!im->ActivityData() || !im->BattlePassConfig) return rows;
            rows.emplace();
            for (const IMBattlePassMission& row : im->BattlePassConfig->BattlePassMissions)
                rows->push_back({row.level, &row.reward_free, &row.reward_gold});
            return rows;
        },
        UnlockedPassLevelOf<IMActivityManager>,
        CanClaimPassOf<IMActivityManager>,
        OwnsGoldPassOf<IMActivityManager>,
        RankRewardsOf<IMActivityManager>,
        [](std::function<void(bool)> done) {
            IMActivityManager::ReceiveIMRankReward(IMActivityManager::kActivityId, std::move(done));
        },
        [](int level, BattlePassType type) {
            IMActivityManager::Instance()->ClaimBPReward(level, type);
            IMActivityManager::Instance()->SendIMCounter(
                "完成任务", type == BattlePassType::Gold ? "完成任务-黄金征战令" : "完成任务-征战令", level);
        },
        [](int) {
            if (std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData())
                record->SetDirty();
        },
    };
    return traits;
}
