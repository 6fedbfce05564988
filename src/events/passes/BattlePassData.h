// The battle pass's save record: the server's level, points, gold flag and period as last
// reported, the claimed level rewards per track, and the progress of the pass missions.
#pragma once

#include <string>

#include "core/SaveJsonData.h"
#include "engine/base/OrderedMap.h"
#include "events/passes/BattlePassType.h"

struct BattlePassMissionConfig;

class BattlePassData : public SaveJsonData {
public:
    using ClaimMap = engine::OrderedMap<std::string, bool>;  ///< level as decimal text → claimed

    // The progress of one pass mission.
    struct EachMissionData {
        std::string id;
        int stage = 0;         ///< index of the current stage in the mission's target and point lists
        bool isClaim = false;  ///< the last stage was claimed
        bool isDaily = false;

        void Init(const std::string& missionId, bool daily);
        void Reset();
        // After the server credited the current stage: the next stage, or done after the last.
        void UpdateState();
        ENGINE_FIELDS(id, stage, isClaim, isDaily)
    };

    engine::OrderedMap<std::string, EachMissionData> missionMap;  ///< by mission id
    int level = 0;
    int point = 0;  ///< towards the next level
    bool isGold = false;
    int period = 0;
    bool enterNewBP = true;                                    ///< the old-style pass's settlement is done
    engine::OrderedMap<std::string, ClaimMap> levelRewardMap;  ///< track key "1"/"2" → claims
    int BPState = 0;  ///< 1 from the first successful pass-info read on

    // The gold pass was bought.
    void Upgrade();
    // Marks one level reward claimed; a track or level the record lacks is logged and left.
    void ClaimLevelReward(BattlePassType type, int curLevel);
    // Takes the server's values over; both claim maps are replaced whole. The caller marks dirty.
    void SyncData(int newLevel, int newPoint, bool gold, int newPeriod, const ClaimMap& freeMap,
                  const ClaimMap& goldMap);
    // Adds progress entries for the missions of the table that the record lacks yet.
    void SyncMission(const engine::OrderedMap<std::string, BattlePassMissionConfig>* table);
    // Clears the daily missions' progress; run by the daily reset.
    void ResetData();
    // A new period: non-daily progress carries over, daily entries and every claim go.
    void UpgradePeriod();

    std::string GetFileName() const override { return "BattlePassData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<BattlePassData>(); }

    ENGINE_FIELDS_BASE(SaveJsonData, missionMap, level, point, isGold, period, enterNewBP, levelRewardMap,
                       BPState)
    SAVE_JSON_DATA_DECL
};
