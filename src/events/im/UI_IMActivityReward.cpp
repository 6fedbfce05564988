/*
 * Supplies the IM event's side of the shared settlement screen: its names and reward types, plus
 * callbacks that read pass rows, claim rewards and save through IMActivityManager. EventSettlement
 * reaches all of it through one Traits object, which is registered at static initialisation and
 * also returned by SettlementTraits.
 */
#include "events/im/UI_IMActivityReward.h"

#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"

namespace {

const EventSettlement::Traits& ImSettlementTraits() {
    using T = UI_IMActivityReward;
    // Built on first use, so the registration below gets a complete object whatever the order of
    // static initialisation, and every caller shares the same one.
    static const EventSettlement::Traits traits{
        T::kUIName,
        T::kRankCell,
        T::kGoldPassProduct,
        T::kRankGetType,
        T::kPassGetType,
        true,
        [] {
            std::optional<std::vector<T::PassRow>> rows;
            IMActivityManager* im = IMActivityManager::Instance();
            // No value means the record or pass table is not there yet, which differs from a
            // present but empty list.
            if (!im->ActivityData() || !im->BattlePassConfig) return rows;
            rows.emplace();
            for (const IMBattlePassMission& row : im->BattlePassConfig->BattlePassMissions)
                rows->push_back({row.level, &row.reward_free, &row.reward_gold});
            return rows;
        },
        T::UnlockedPassLevelOf<IMActivityManager>,
        T::CanClaimPassOf<IMActivityManager>,
        T::OwnsGoldPassOf<IMActivityManager>,
        T::RankRewardsOf<IMActivityManager>,
        T::HasRecordOf<IMActivityManager>,
        [](std::function<void(bool)> done, const std::string& action, nlohmann::ordered_json part) {
            IMActivityManager::ReceiveIMRankReward(IMActivityManager::kActivityId, std::move(done), action,
                                                   std::move(part));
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

[[maybe_unused]] const bool kImTraitsRegistered = EventSettlement::RegisterTraits(ImSettlementTraits());

}  // namespace

const EventSettlement::Traits& UI_IMActivityReward::SettlementTraits() const {
    return ImSettlementTraits();
}
