/*
 * Works out a mission's state, target and points by joining its table row with the record's entry
 * of the same id. The methods find the entry through EntryOf and read the stage lists through
 * AtStage, so a missing record, entry or stage gives a fixed fallback value. Nothing is stored
 * here.
 */
#include "events/passes/BattlePassMissionConfig.h"

#include "core/LogMgr.h"
#include "economy/MissionMgr.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"

namespace {

const BattlePassData::EachMissionData* EntryOf(const std::string& id) {
    std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
    const BattlePassData::EachMissionData* entry = nullptr;
    if (record) {
        auto it = record->missionMap.find(id);
        if (it != record->missionMap.end()) entry = &it->second;
    }
    if (!entry) Fennick::LogMgr::LogError("没有此任务id" + id);
    return entry;
}

int AtStage(const std::vector<int>& list, int stage) {
    return stage >= 0 && stage < static_cast<int>(list.size()) ? list[stage] : 0;
}

}  // namespace

int BattlePassMissionConfig::GetState() const {
    const BattlePassData::EachMissionData* entry = EntryOf(id);
    if (!entry) return -1;
    if (entry->isClaim) return 1;
    std::optional<MissionConfig> mission = MissionMgr::Instance()->GetConfig(id);
    if (!mission) return -1;
    const int progress = mission->GetProgress();
    // With targets {5, 10} at stage 1 the target is 10: progress 7 gives -1 and 10 gives 0. For
    // the rank mission, rank 7 would give 0.
    const int target = AtStage(targetNeed, entry->stage);
    // The arena's best settled rank (1019): a lower number is better.
    if (mission->type == MissionType::竞技场结算达到x名) return progress <= target ? 0 : -1;
    return progress >= target ? 0 : -1;
}

int BattlePassMissionConfig::GetTargetNeed() const {
    const BattlePassData::EachMissionData* entry = EntryOf(id);
    return entry ? AtStage(targetNeed, entry->stage) : 0;
}

int BattlePassMissionConfig::GetGainPoint() const {
    const BattlePassData::EachMissionData* entry = EntryOf(id);
    return entry ? AtStage(gainPoint, entry->stage) : 0;
}
