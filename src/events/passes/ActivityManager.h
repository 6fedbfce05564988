// The server's list of time-limited activities, as far as the draw screens need it so far: the
// fetch, the lookup by id, and the countdown in steps of just over a second of game time. The
// activity list work completes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "events/passes/GameActivityEntity.h"

class ActivityManager : public MonoSingleton<ActivityManager> {
public:
    static constexpr const char* kTypeName = "ActivityManager";
    using ActivityList = std::vector<std::shared_ptr<GameActivityEntity>>;

    ActivityList ActivityDatas;  ///< in server order
    float cacheTime = 0;         ///< game seconds gathered since the last countdown step

    // POST "activity/aliveActivity_v1" {}; on success the list is replaced. The callback then
    // gets the list as it stands, also after a failure.
    void LoadAllActivity(std::function<void(const ActivityList&)> callback = nullptr);
    // The first activity with the id; null when there is none. No request is made.
    std::shared_ptr<GameActivityEntity> GetActivityByID(const std::string& activityId) const;
    void CheckActivityTime(float time);

    void Update() override;

    ENGINE_COMPONENT(ActivityManager, MonoSingleton<ActivityManager>)
};
