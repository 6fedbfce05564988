/*
 * Answers questions about the current epoch's main missions by combining the configured target
 * table with the player's saved counters and claimed steps. Lookups go from the epoch to its
 * missions and then to one target's reach; the progress, completion and reward checks build on
 * them. Lifetime counters are not reset here: the earlier epochs' reach counts are subtracted
 * instead, so the table entries of past epochs still affect present progress. Only IsAllComplete
 * changes the saved record.
 */
#include "economy/MainMissionUtils.h"

#include <algorithm>

#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "economy/MainMissionManager.h"
#include "economy/MissionData.h"
#include "engine/base/NetFormat.h"
#include "platform/Counter.h"
#include "tutorial/GuideData.h"

// Falls back to 0 while there is no player data, which also leaves the sum over earlier epochs
// empty.
int MainMissionUtils::CurEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 0;
}

const MainMissionConfig::MainMission* MainMissionUtils::GetMainMission(int epoch) {
    const MainMissionConfig::MainMission* mission = MainMissionManager::Instance()->GetEpochMissions(epoch);
    if (!mission) Fennick::LogMgr::LogError("MainMissionConfig: no missions for epoch ", epoch);
    return mission;
}

// Null either when the epoch has no missions, which GetMainMission has already logged, or when it
// has no target of this type, which passes silently. A type listed twice resolves to its first
// entry.
const MainMissionReach* MainMissionUtils::GetMainMissionReach(int epoch, MainMissionType type) {
    const MainMissionConfig::MainMission* mission = GetMainMission(epoch);
    if (!mission) return nullptr;
    for (const MainMissionReach& reach : mission->MissionReachConfigs)
        if (reach.type == type) return &reach;
    return nullptr;
}

int MainMissionUtils::GetTargetEpochCount(MainMissionType type, int epoch) {
    const MainMissionReach* reach = GetMainMissionReach(epoch, type);
    return reach ? reach->reachCount : 0;
}

int MainMissionUtils::GetCurEpochCount(MainMissionType type) {
    return GetTargetEpochCount(type, CurEpoch());
}

// Epochs count from 1, so in epoch 1 nothing is summed. With Tech counts of 10 and 15 for epochs 1
// and 2, epoch 3 gives 25; an epoch without the target adds 0.
int MainMissionUtils::GetLastEpochCount(MainMissionType type) {
    int sum = 0;
    for (int epoch = 1; epoch < CurEpoch(); ++epoch) sum += GetTargetEpochCount(type, epoch);
    return sum;
}

bool MainMissionUtils::IsMiracleGained(int id) {
    return EquipmentManager::Instance()->hasGainEquip(id) ||
           EquipmentManager::Instance()->hasActivateEquip(id);
}

// Tech and revolution progress is relative: with 25 already asked for by earlier epochs, a
// lifetime count of 32 reads as 7 and one of 20 as -5. Miracles need no subtraction because only
// the ids listed for this epoch are counted.
int MainMissionUtils::GetProgress(MainMissionType type) {
    GameManager* root = GameManager::Instance();
    const MissionData* counters = root ? root->MissionData.get() : nullptr;
    switch (type) {
        case MainMissionType::Tech:
            return (counters ? counters->researchCounter : 0) - GetLastEpochCount(type);
        case MainMissionType::RevolutionCount:
            return (counters ? counters->revolutionCounter + counters->revCompensate : 0) -
                   GetLastEpochCount(type);
        case MainMissionType::UnlockMiricle: {
            const MainMissionReach* reach = GetMainMissionReach(CurEpoch(), type);
            if (!reach) return 0;
            int n = 0;
            for (const std::string& id : reach->miracleId) {
                int64_t value = 0;
                // An id that does not parse is skipped, so it can never count as gained.
                if (engine::NetFormat::TryParseInt(id, value) && IsMiracleGained(static_cast<int>(value)))
                    ++n;
            }
            return n;
        }
        default:
            return -1;
    }
}

// For miracles the step holds a miracle id, not a count, so each reward depends on its own miracle
// whatever the total; for the other types it is a threshold on the epoch's progress.
bool MainMissionUtils::IsRewardReached(MainMissionType type, const MainMissionReward& reward) {
    if (type == MainMissionType::UnlockMiricle) return IsMiracleGained(reward.step);
    return GetProgress(type) >= reward.step;
}

bool MainMissionUtils::IsComplete(MainMissionType type) {
    GameManager* root = GameManager::Instance();
    const MainMissionReach* reach = GetMainMissionReach(CurEpoch(), type);
    if (!root || !root->MainMissionData || !reach) return false;
    if (GetProgress(type) < reach->reachCount) return false;
    const std::vector<int>& claimed = root->MainMissionData->GetRewardList(type);
    // Claims are matched by step value. A target without rewards passes at once, since all_of over
    // an empty list is true, and is then complete on its count alone.
    return std::all_of(reach->MissionRewards.begin(), reach->MissionRewards.end(),
                       [&](const MainMissionReward& r) {
                           return std::find(claimed.begin(), claimed.end(), r.step) != claimed.end();
                       });
}

// More than a query: the first call that finds every target complete also changes the record,
// sends an event and saves.
bool MainMissionUtils::IsAllComplete() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || !root->MainMissionData) return false;
    const MainMissionConfig::MainMission* mission = GetMainMission(CurEpoch());
    if (!mission) return false;
    for (const MainMissionReach& reach : mission->MissionReachConfigs)
        if (!IsComplete(reach.type)) return false;
    MainMissionData& record = *root->MainMissionData;
    // The flag is set before the event and saved right after it, so later calls skip the report
    // until the flag is cleared.
    if (!record.hasSendCounter) {
        record.hasSendCounter = true;
        Counter::onEventV3(
            "quillo_game_age_finish",
            Counter::Properties{{"age_id", CurEpoch()}, {"activedays", root->PlayerData->total_active_days}});
        GameManager::Save(true);
    }
    return true;
}

// Looks at each step on its own, so a reward can be due well before its target's full reachCount
// is met.
bool MainMissionUtils::HasMMReward() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || !root->MainMissionData) return false;
    const MainMissionConfig::MainMission* mission = GetMainMission(CurEpoch());
    if (!mission) return false;
    for (const MainMissionReach& reach : mission->MissionReachConfigs) {
        const std::vector<int>& claimed = root->MainMissionData->GetRewardList(reach.type);
        for (const MainMissionReward& r : reach.MissionRewards)
            if (std::find(claimed.begin(), claimed.end(), r.step) == claimed.end() &&
                IsRewardReached(reach.type, r))
                return true;
    }
    return false;
}

float MainMissionUtils::GetTotalProgress() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || !root->MainMissionData) return 0;
    const MainMissionConfig::MainMission* mission = GetMainMission(CurEpoch());
    if (!mission) return 0;
    float sum = 0;
    for (const MainMissionReach& reach : mission->MissionReachConfigs) {
        float share = 0;
        if (!reach.MissionRewards.empty()) {
            const std::vector<int>& claimed = root->MainMissionData->GetRewardList(reach.type);
            // With rewards, the share follows claims and not progress: 2 of 4 claimed gives 0.5
            // even when the count is already reached.
            share = static_cast<float>(claimed.size()) / static_cast<float>(reach.MissionRewards.size());
        } else {
            const int progress = GetProgress(reach.type);
            // Equality is tested first so that 0 of 0 counts as full; the zero test then keeps the
            // division from a zero divisor.
            share = progress == reach.reachCount ? 1.0f
                    : reach.reachCount == 0
                        ? 0.0f
                        : static_cast<float>(progress) / static_cast<float>(reach.reachCount);
        }
        // Clamping each target keeps one from offsetting another: -5 of 10 adds 0 and 12 of 10
        // adds 1.
        sum += std::clamp(share, 0.0f, 1.0f);
    }
    // The divisor is fixed at three targets: shares of 1, 0.5 and 0 give 0.5.
    return std::clamp(sum / 3.0f, 0.0f, 1.0f);
}

bool MainMissionUtils::IsUnlockGotoButton(MainMissionType type) {
    GameManager* root = GameManager::Instance();
    const int unlocked = root && root->GuideData ? root->GuideData->unlockCount : 0;
    std::shared_ptr<Config> settings = ConfigManager::GetConfig();
    switch (type) {
        case MainMissionType::Tech:
        case MainMissionType::RevolutionCount:
            return unlocked >= settings->unlockResearchCondition;
        case MainMissionType::UnlockMiricle:
            return unlocked >= settings->unlockWarCondition;
        default:
            return false;
    }
}
