// The crossover event's record: the points mirrored from the server, today's missions and
// challenges, today's enemy, the guest hero's skills and the open request's state.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"
#include "engine/base/OrderedMap.h"

class LinkageData : public SaveJsonData {
public:
    std::string GetFileName() const override { return "LinkageData.json"; }
    // A first start: the asset's starting skills, the rest empty.
    std::shared_ptr<SaveJsonData> GetDefault() const override;

    int linkagePoint = 0;                        ///< mirrored from the server
    std::map<std::string, bool> stageRewardMap;  ///< stored, always empty: the server holds the claims
    engine::OrderedMap<std::string, bool> todayMissionMap;  ///< today's mission ids → claimed
    int todayChallengeCount = 0;                            ///< challenges won today
    std::string enemyGroup;                                 ///< the enemy army chosen for the next challenge
    std::vector<int> skillList;                             ///< the guest hero's skills owned (ids 1 to 4)
    int challengeCount = 0;            ///< crossover battles fought in total, won or lost
    int dailyAddBattleCount = 0;       ///< extra battles paid by ads today
    int refreshCount = 0;              ///< mission redraws used today
    bool openActivityResult = false;   ///< the server confirmed the open request
    bool requestOpenActivity = false;  ///< the open request was sent

    // The daily reset: the day's counts and enemy cleared, the missions drawn anew.
    void ResetData();
    // Draws today's missions while the old map still excludes yesterday's, then replaces it.
    void InitTodayMissionMap();
    // Marks a mission of today claimed; the record is written either way.
    void SyncTodayMissionMap(const std::string& missionId);
    void SyncLinkagePoint(int point);
    void SyncEnemyGroup(const std::string& group);

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, linkagePoint, stageRewardMap, todayMissionMap, todayChallengeCount,
                       enemyGroup, skillList, challengeCount, dailyAddBattleCount, refreshCount,
                       openActivityResult, requestOpenActivity)
};
