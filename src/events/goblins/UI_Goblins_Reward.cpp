/*
 * Plugs the Goblins event into the shared settlement screen through one Traits table of names and
 * callbacks, most of which lead to GoblinsExtManager. The same table is registered at static
 * initialization and returned by SettlementTraits, so both routes give the base class one object.
 */
#include "events/goblins/UI_Goblins_Reward.h"

#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsSaveData.h"

namespace {

const EventSettlement::Traits& GoblinsSettlementTraits() {
    using T = UI_Goblins_Reward;
    // Filled by position, so the entries must stay in the order in which Traits declares its
    // members.
    static const EventSettlement::Traits traits{
        T::kUIName,
        T::kRankCell,
        T::kGoldPassProduct,
        T::kRankGetType,
        T::kPassGetType,
        false,
        [] {
            // Without a record the optional stays empty, which differs from a record with no pass
            // rows: that gives an empty vector.
            std::optional<std::vector<T::PassRow>> rows;
            if (!GoblinsExtManager::Instance()->ActivityData()) return rows;
            rows.emplace();
            // The pushed entries point at the rewards inside each row, so `row` must stay a
            // reference; pointers into a loop copy would dangle.
            for (const GoblinsBattlePassMission& row :
                 GoblinsExtManager::Instance()->GetBattlePassMissionList())
                rows->push_back({row.level, &row.reward_free, &row.reward_gold});
            return rows;
        },
        T::UnlockedPassLevelOf<GoblinsExtManager>,
        T::CanClaimPassOf<GoblinsExtManager>,
        T::OwnsGoldPassOf<GoblinsExtManager>,
        T::RankRewardsOf<GoblinsExtManager>,
        T::HasRecordOf<GoblinsExtManager>,
        [](std::function<void(bool)> done, const std::string& action, nlohmann::ordered_json part) {
            GoblinsExtManager::Instance()->ReceiveRankReward(GoblinsExtManager::kActivityId, std::move(done),
                                                             action, std::move(part));
        },
        [](int level, BattlePassType type) { GoblinsExtManager::Instance()->ClaimBPReward(level, type); },
        [](int rank) {
            GoblinsExtManager::Instance()->SendGoblinsCounter("结算", std::to_string(rank), 0);
            GoblinsExtManager::Instance()->SaveData();
        },
    };
    return traits;
}

[[maybe_unused]] const bool kGoblinsTraitsRegistered =
    EventSettlement::RegisterTraits(GoblinsSettlementTraits());

}  // namespace

const EventSettlement::Traits& UI_Goblins_Reward::SettlementTraits() const {
    return GoblinsSettlementTraits();
}
