// The server's list of time-limited activities: the one place that fetches it, answers lookups by
// id and counts its timers down in steps of just over a second of scaled game time. Screens ask
// it by id instead of the server; a refetch replaces every entity.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "events/passes/AcTicketInfo.h"
#include "events/passes/GameActivityEntity.h"
#include "social/ArenaBodies.h"

class ActivityManager : public MonoSingleton<ActivityManager> {
public:
    static constexpr const char* kTypeName = "ActivityManager";
    static constexpr const char* kIMActivityId = "3";
    using ActivityList = std::vector<std::shared_ptr<GameActivityEntity>>;

    ActivityList ActivityDatas;  ///< in server order
    double cacheTime = 0;        ///< scaled game seconds gathered since the last countdown step

    // POST "activity/aliveActivity_v1" {} (tips on, loading and retry off); on success the list is
    // replaced, every `opening` set under Config.unlockAll. The callback then gets the list as it
    // stands, also after a failure.
    void LoadAllActivity(std::function<void(const ActivityList&)> callback = nullptr);
    // The first activity with the id; null when there is none. No request is made.
    std::shared_ptr<GameActivityEntity> GetActivityByID(const std::string& activityId) const;
    // Lowers every positive timer by `time`; the IM event's end passing below zero marks its rank
    // reward as waiting.
    void CheckActivityTime(double time);
    // Whether an arena season reward waits: with an arena season (the record's `arenaId`) POSTs
    // "arena/user/checkReward" {} (tips, loading and retry off) and calls back with the reply's
    // state, null on failure; without one calls back null at once and sends nothing.
    void CheckArenaReward(std::function<void(std::shared_ptr<RewardData>)> callback);
    // The weekly boss's standing of the player: POST "activity/getActivityInfo_v2" {activityId}
    // (tips and loading off); the reply's info, none on failure.
    void LoadBossActivityInfo(const std::string& activityId,
                              std::function<void(std::optional<AcTicketInfo>)> callback);
    // The collect state of the boss's two shares: POST "activity/checkRewards_v2" {activityId}
    // (tips and loading off); none on failure.
    void GetBossRewardState(const std::string& activityId,
                            std::function<void(std::optional<CollectBtnInfo>)> callback);

    void Update() override;

    ENGINE_COMPONENT(ActivityManager, MonoSingleton<ActivityManager>)
};
