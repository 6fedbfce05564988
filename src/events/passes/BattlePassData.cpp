/*
 * Changes the battle pass record and saves it, apart from SyncData, which leaves that to its
 * caller. Server values enter through SyncData, mission rows through SyncMission; claims and stage
 * steps then only alter entries that exist. UpgradePeriod empties what those two fill, so both
 * have to run again after it.
 */
#include "events/passes/BattlePassData.h"

#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "engine/base/JsonReflect.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/BattlePassMissionConfig.h"

SAVE_JSON_DATA_IMPL(BattlePassData)

namespace {

// The manager's Save, for whichever record this is (the game root's in play).
void Save(BattlePassData& record) {
    SaveDataMgr::Instance()->SavePlayerData(record);
}

}  // namespace

void BattlePassData::EachMissionData::Init(const std::string& missionId, bool daily) {
    id = missionId;
    isDaily = daily;
    Reset();
}

void BattlePassData::EachMissionData::Reset() {
    stage = 0;
    isClaim = false;
}

// With three targets the stage goes 0, 1, 2, and the next call sets isClaim while the stage stays
// at 2. A mission without a config row is left unchanged.
void BattlePassData::EachMissionData::UpdateState() {
    const BattlePassMissionConfig* config = BattlePassMgr::Instance()->GetMissionConfig(id);
    if (!config) return;
    // The cast keeps the subtraction signed: an empty target list gives -1 and the mission is
    // claimed at once, where an unsigned size would wrap round.
    if (stage < static_cast<int>(config->targetNeed.size()) - 1)
        ++stage;
    else
        isClaim = true;
    BattlePassMgr::Save();
}

void BattlePassData::Upgrade() {
    isGold = true;
    Save(*this);
}

void BattlePassData::ClaimLevelReward(BattlePassType type, int curLevel) {
    const std::string track = std::to_string(static_cast<int>(type));
    const std::string key = std::to_string(curLevel);
    auto it = levelRewardMap.find(track);
    if (it == levelRewardMap.end() || !it->second.contains(key)) {
        Fennick::LogMgr::LogError("不存在此等级奖励存档：" + EnumExtension::GetName(type) + "-" + key);
        return;
    }
    // Safe to index only after the check above, since indexing a missing level would add it.
    it->second[key] = true;
    Save(*this);
}

void BattlePassData::SyncData(int newLevel, int newPoint, bool gold, int newPeriod, const ClaimMap& freeMap,
                              const ClaimMap& goldMap) {
    level = newLevel;
    point = newPoint;
    isGold = gold;
    period = newPeriod;
    // The keys must equal the decimal text of the track's enum value, which ClaimLevelReward looks
    // up.
    levelRewardMap.insert_or_assign("1", freeMap);
    levelRewardMap.insert_or_assign("2", goldMap);
}

void BattlePassData::SyncMission(const engine::OrderedMap<std::string, BattlePassMissionConfig>* table) {
    if (!table) {
        Fennick::LogMgr::LogError("missionMap为空");
        return;
    }
    for (const auto& [id, row] : *table) {
        // Keeps the progress of known missions; entries whose row has left the table are not
        // removed either.
        if (missionMap.contains(id)) continue;
        EachMissionData entry;
        entry.Init(id, row.isDailyMission);
        missionMap.insert_or_assign(id, entry);
    }
    Save(*this);
}

void BattlePassData::ResetData() {
    for (auto& [id, entry] : missionMap)
        if (entry.isDaily) entry.Reset();
    Save(*this);
}

void BattlePassData::UpgradePeriod() {
    if (GameManager* root = GameManager::Instance(); root && root->MissionData)
        root->MissionData->ResetData();
    engine::OrderedMap<std::string, EachMissionData> kept;
    for (const auto& [id, entry] : missionMap)
        if (!entry.isDaily) kept.insert_or_assign(id, entry);
    missionMap = std::move(kept);
    // Level, points, gold flag and period keep their old values until the next SyncData.
    levelRewardMap.clear();
    Save(*this);
}
