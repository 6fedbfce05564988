/*
 * Gives each target kind its own list of claimed steps and reports a completed kind to the counter
 * once. The lists are handed out by reference, so GainReward and the mission manager work on the
 * same data. The manager empties them when a new epoch begins.
 */
#include "economy/MainMissionData.h"

#include <algorithm>

#include "core/EnumExtension.h"
#include "economy/MainMissionUtils.h"
#include "engine/base/JsonReflect.h"
#include "platform/Counter.h"

SAVE_JSON_DATA_IMPL(MainMissionData)

std::vector<int>& MainMissionData::GetRewardList(MainMissionType type) {
    switch (type) {
        case MainMissionType::Tech:
            return inReward;
        case MainMissionType::RevolutionCount:
            return revReward;
        case MainMissionType::UnlockMiricle:
            return mirReward;
        default:
            // Emptied at each call, so nothing a caller wrote through the reference shows up for
            // the next one.
            noReward_.clear();
            return noReward_;
    }
}

void MainMissionData::GainReward(MainMissionType type, int step) {
    if (type == MainMissionType::Null) return;
    std::vector<int>& claimed = GetRewardList(type);
    // A repeated step returns before SetDirty, so a list holds each step once and the record is
    // not marked for nothing.
    if (std::find(claimed.begin(), claimed.end(), step) != claimed.end()) return;
    claimed.push_back(step);
    SetDirty();
}

void MainMissionData::sendCounter(MainMissionType type) {
    // Noted before the completion check, so requests for unfinished targets are in the list too.
    sentCounterRequests_.push_back(type);
    if (!MainMissionUtils::IsComplete(type)) return;
    const std::string name = EnumExtension::GetName(type);
    if (std::find(hasSendCounterType.begin(), hasSendCounterType.end(), name) != hasSendCounterType.end())
        return;
    hasSendCounterType.push_back(name);
    Counter::onEvent("mainTask", Counter::Properties{{"age", MainMissionUtils::CurEpoch()},
                                                     {"item_1", name},
                                                     {"type_1", "达成指标"},
                                                     {"schedle", MainMissionUtils::GetTotalProgress()}});
}
