/*
 * Fetches the activity list, answers lookups from it, counts its timers down and passes arena and
 * boss queries on to the server. ActivityDatas is the shared state: a successful load fills it,
 * and until then lookups find nothing and the countdown has nothing to lower. Update gathers frame
 * time in cacheTime and hands it to CheckActivityTime, which also marks the IM reward. The arena
 * and boss queries keep nothing here; their answers go only to the callback.
 */
#include "events/passes/ActivityManager.h"

#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Time.h"
#include "events/im/IMActivityData.h"
#include "net/ApiService.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "social/ArenaData.h"
#include "social/ArenaService.h"

namespace {

// The IM event's rank reward waits once its end has passed; the record is written with the dirty
// records.
void MarkIMRewardWaiting() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->IMActivityData) return;
    root->IMActivityData->rewardClaimState = 1;
    root->IMActivityData->SetDirty();
}

}  // namespace

void ActivityManager::LoadAllActivity(std::function<void(const ActivityList&)> callback) {
    engine::Ref<ActivityManager> self(this);
    MonoExtension::PostRaw(
        this, ApiService::AliveActivity, nlohmann::ordered_json::object(),
        [self, callback](const HttpEnvelope& e) {
            // The reply may arrive after this component is gone; then the list is left alone and
            // the callback does not run.
            ActivityManager* mgr = self.get();
            if (!mgr) return;
            if (e.code == ResultCode::Success) {
                std::vector<GameActivityEntity> list;
                if (e.data && !e.data->is_null()) {
                    if (engine::JsonResult r = engine::json::Read(*e.data, list, "activities"); !r) {
                        Fennick::LogMgr::LogError("ActivityManager: the activity list does not read: " +
                                                  r.error);
                        // Drops the rows read before the error, so an unreadable body ends like an
                        // empty one: the old list is still replaced, with nothing.
                        list.clear();
                    }
                }
                std::shared_ptr<Config> config = ConfigManager::GetConfig();
                mgr->ActivityDatas.clear();
                for (GameActivityEntity& entity : list) {
                    if (config && config->unlockAll) entity.opening = true;
                    // Each load makes new objects. A pointer kept from an earlier load stays
                    // valid, but its timers no longer move, so look the activity up again by id.
                    mgr->ActivityDatas.push_back(std::make_shared<GameActivityEntity>(std::move(entity)));
                }
            }
            // Passes the live list by reference, not a snapshot; a receiver that keeps it must
            // copy it, because the next load clears it.
            if (callback) callback(mgr->ActivityDatas);
        },
        true, false, false);
}

std::shared_ptr<GameActivityEntity> ActivityManager::GetActivityByID(const std::string& activityId) const {
    for (const std::shared_ptr<GameActivityEntity>& entity : ActivityDatas)
        if (entity && entity->id == activityId) return entity;
    return nullptr;
}

void ActivityManager::CheckActivityTime(double time) {
    const float step = static_cast<float>(time);
    for (const std::shared_ptr<GameActivityEntity>& entity : ActivityDatas) {
        if (!entity) continue;
        if (entity->openExpireTime > 0) entity->openExpireTime -= step;
        if (entity->expireTime > 0) {
            entity->expireTime -= step;
            // Reached only by a step that starts above zero, so the mark is made once per entity:
            // 0.5 less a step of 1.02 gives -0.52, and later steps skip the timer.
            if (entity->expireTime < 0 && entity->id == kIMActivityId) MarkIMRewardWaiting();
        }
        if (entity->rewardExpireTime > 0) entity->rewardExpireTime -= step;
        if (entity->nextOpenExpireTime > 0) entity->nextOpenExpireTime -= step;
    }
}

void ActivityManager::CheckArenaReward(std::function<void(std::shared_ptr<RewardData>)> callback) {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<ArenaData> arena = root ? root->GetArenaData() : nullptr;
    // Here the callback runs before this method returns, while with a season it runs on the reply;
    // callers must cope with both orders.
    if (!arena || arena->arenaId.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    ArenaService::CheckReward(this, [callback](const ResponseBody<RewardData>& reply) {
        if (!callback) return;
        // Copies the data out of the reply, so the receiver owns its own object and can keep it.
        callback(reply.IsSuccess() ? std::make_shared<RewardData>(reply.data) : nullptr);
    });
}

namespace {

// The boss calls of the manager run on the client's own runner, not on this component.
template <class T>
void PostBossCall(const char* path, const std::string& activityId,
                  std::function<void(std::optional<T>)> callback) {
    MonoExtension::Post<T>(
        HttpUtils::Instance(), path, {{"activityId", activityId}},
        [callback](const ResponseBody<T>& reply) {
            if (!callback) return;
            // An empty optional sets a failed call apart from a successful reply whose fields are
            // all zero.
            callback(reply.IsSuccess() ? std::optional<T>(reply.data) : std::nullopt);
        },
        false, false, false);
}

}  // namespace

void ActivityManager::LoadBossActivityInfo(const std::string& activityId,
                                           std::function<void(std::optional<AcTicketInfo>)> callback) {
    PostBossCall<AcTicketInfo>(ApiService::getActivityInfo, activityId, std::move(callback));
}

void ActivityManager::GetBossRewardState(const std::string& activityId,
                                         std::function<void(std::optional<CollectBtnInfo>)> callback) {
    PostBossCall<CollectBtnInfo>(ApiService::checkRewards_v2, activityId, std::move(callback));
}

void ActivityManager::Update() {
    // Compared at the 32-bit precision of the timers it lowers: sixty float steps of 1/60 s (each
    // rounded up) then make exactly one second, not more, so 60 fps steps every 61 frames.
    if (static_cast<float>(cacheTime) > 1.f) {
        // Passes the whole gathered time rather than a flat second, so the overshoot is not lost:
        // 61 frames at 60 fps lower the timers by about 1.017.
        CheckActivityTime(cacheTime);
        cacheTime = 0;
    }
    // A suspended application gathers nothing, so the timers stand still in the background.
    if (!engine::Application::isPaused()) cacheTime += engine::Time::deltaTime();
}
