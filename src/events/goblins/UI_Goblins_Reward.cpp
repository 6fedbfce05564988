#include "events/goblins/UI_Goblins_Reward.h"

#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsSaveData.h"

const EventSettlement::Traits& UI_Goblins_Reward::SettlementTraits() const {
    static const Traits traits{
        kUIName,
        kRankCell,
        kGoldPassProduct,
        kRankGetType,
        kPassGetType,
        false,
        [] {
            std::optional<std::vector<PassRow>> rows;
            if (!GoblinsExtManager::Instance()->ActivityData()) return rows;
            rows.emplace();
            for (const GoblinsBattlePassMission& row :
                 GoblinsExtManager::Instance()->GetBattlePassMissionList())
                rows->push_back({row.level, &row.reward_free, &row.reward_gold});
            return rows;
        },
        UnlockedPassLevelOf<GoblinsExtManager>,
        CanClaimPassOf<GoblinsExtManager>,
        OwnsGoldPassOf<GoblinsExtManager>,
        RankRewardsOf<GoblinsExtManager>,
        [](std::function<void(bool)> done) {
            GoblinsExtManager::Instance()->ReceiveRankReward(GoblinsExtManager::kActivityId, std::move(done));
        },
        [](int level, BattlePassType type) { GoblinsExtManager::Instance()->ClaimBPReward(level, type); },
        [](int rank) {
            GoblinsExtManager::Instance()->SendGoblinsCounter("结算", std::to_string(rank), 0);
            GoblinsExtManager::Instance()->SaveData();
        },
    };
    return traits;
}
