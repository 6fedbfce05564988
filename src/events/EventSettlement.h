// The settlement screen both ranked events share: the reward of the player's final rank and every
// pass reward still unclaimed (merged by kind), claimed together with one button once the event
// server has handed the settlement out; the gold pass is offered while the player lacks it. Each
// event's screen supplies its manager's answers through the hooks below. The claim goes through
// the change journal under one id: its reply pays the rank's and the pass's rewards and marks the
// pass levels in one commit, whether or not the screen is still there.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/passes/BattlePassType.h"
#include "ui/UIBase.h"

class EventSettlement : public UIBase {
public:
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
    void RefreshRankReward();
    // Redraws both pass tracks and the upgrade button; the gold pass's pack handler calls it.
    void RefreshBPReward();
    void ClaimAllReward();
    // The track's unclaimed rewards up to the open pass level, merged by kind in first-seen order
    // (the first of a kind keeps its param); levels gets the pass levels they cover.
    std::vector<RewardConfig> GetUnClaimBPConfig(BattlePassType type, std::vector<int>& levels) const;

    // One pass row as the event's table holds it.
    struct PassRow {
        int level = 0;
        const RewardConfig* free = nullptr;
        const RewardConfig* gold = nullptr;
    };

    // What tells the events apart: names, and their manager's answers. Kept in static storage,
    // so the claim's callbacks may use it after the screen is gone.
    struct Traits {
        const char* uiName;
        const char* rankCell;
        const char* goldPassProduct;
        const char* rankGetType;
        const char* passGetType;
        // Whether an empty rank reward also shows the rank tip (and a refill clears old cells).
        bool rankTipWhenEmpty;
        // The pass rows in level order, or nullopt while the event has no record or no table.
        std::optional<std::vector<PassRow>> (*passRows)();
        int (*unlockedPassLevel)();
        bool (*canClaimPass)(int level, BattlePassType type);
        bool (*ownsGoldPass)();
        std::optional<std::vector<RewardConfig>> (*rankRewards)(int rank);
        // Whether the event's record is there for the claim's device part.
        bool (*hasRecord)();
        // Asks the event server to hand the settlement out, through the journal with the action.
        void (*receive)(std::function<void(bool)> done, const std::string& action,
                        nlohmann::ordered_json part);
        void (*claimPassLevel)(int level, BattlePassType type);
        // After every pass level is claimed: counters and saving.
        void (*afterClaim)(int rank);
    };

    virtual const Traits& SettlementTraits() const = 0;
    // Each event's traits by their screen's name, for a claim settled after its screen is gone;
    // answers true, for static registration.
    static bool RegisterTraits(const Traits& traits);

    // The answers both events' managers give alike, for their traits.
    template <class Manager>
    static int UnlockedPassLevelOf() {
        auto record = Manager::Instance()->ActivityData();
        return record ? record->unlockBPLevel : 0;
    }
    template <class Manager>
    static bool OwnsGoldPassOf() {
        auto record = Manager::Instance()->ActivityData();
        return record && record->isGoldBP;
    }
    template <class Manager>
    static bool HasRecordOf() {
        return Manager::Instance()->ActivityData() != nullptr;
    }
    template <class Manager>
    static bool CanClaimPassOf(int level, BattlePassType type) {
        return Manager::Instance()->CanClaimBPReward(level, type);
    }
    template <class Manager>
    static std::optional<std::vector<RewardConfig>> RankRewardsOf(int rank) {
        return Manager::Instance()->GetRankRewardConfig(rank);
    }

private:
    void FillPassCells(engine::Transform* parent, const std::vector<RewardConfig>& list);
};
