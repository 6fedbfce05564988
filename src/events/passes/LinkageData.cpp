/*
 * Changes the player's crossover record and saves it after each change. ResetData clears the daily
 * counters and the enemy group, then has InitTodayMissionMap draw new missions; linkagePoint and
 * skillList stay as they are.
 */
#include "events/passes/LinkageData.h"

#include "core/SaveDataMgr.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"
#include "events/passes/LinkageConfig.h"
#include "events/passes/LinkageHelper.h"

SAVE_JSON_DATA_IMPL(LinkageData)

std::shared_ptr<SaveJsonData> LinkageData::GetDefault() const {
    // If the config asset can't be loaded, the new record keeps its own default skillList.
    auto data = std::make_shared<LinkageData>();
    if (auto config = engine::Resources::Load<LinkageConfig>(LinkageConfig::AssetPath))
        data->skillList = config->initSkillList;
    return data;
}

void LinkageData::ResetData() {
    todayChallengeCount = 0;
    dailyAddBattleCount = 0;
    refreshCount = 0;
    enemyGroup.clear();
    InitTodayMissionMap();
    SaveDataMgr::Instance()->SavePlayerData(*this);
}

void LinkageData::InitTodayMissionMap() {
    // Drawn before the map is cleared, so the helper still sees the previous missions in this
    // record.
    const std::vector<std::string> drawn = LinkageHelper::GetTodayMissionId_New(*this);
    todayMissionMap.clear();
    for (const std::string& id : drawn) todayMissionMap.insert_or_assign(id, false);
    SaveDataMgr::Instance()->SavePlayerData(*this);
}

void LinkageData::SyncTodayMissionMap(const std::string& missionId) {
    auto it = todayMissionMap.find(missionId);
    // An id outside today's draw is ignored, not added.
    if (it != todayMissionMap.end()) it->second = true;
    SaveDataMgr::Instance()->SavePlayerData(*this);
}

void LinkageData::SyncLinkagePoint(int point) {
    // Replaces the stored total; the argument is not an increment.
    linkagePoint = point;
    SaveDataMgr::Instance()->SavePlayerData(*this);
}

void LinkageData::SyncEnemyGroup(const std::string& group) {
    enemyGroup = group;
    SaveDataMgr::Instance()->SavePlayerData(*this);
}
