#include "events/passes/ActivityManager.h"

#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Time.h"
#include "net/ApiService.h"
#include "net/MonoExtension.h"

void ActivityManager::LoadAllActivity(std::function<void(const ActivityList&)> callback) {
    engine::Ref<ActivityManager> self(this);
    MonoExtension::PostRaw(
        this, ApiService::AliveActivity, nlohmann::ordered_json::object(),
        [self, callback](const HttpEnvelope& e) {
            ActivityManager* mgr = self.get();
            if (!mgr) return;
            if (e.code == ResultCode::Success) {
                std::vector<GameActivityEntity> list;
                if (e.data && !e.data->is_null()) {
                    if (engine::JsonResult r = engine::json::Read(*e.data, list, "activities"); !r) {
                        Fennick::LogMgr::LogError("ActivityManager: the activity list does not read: " +
                                                  r.error);
                        list.clear();
                    }
                }
                std::shared_ptr<Config> config = ConfigManager::GetConfig();
                mgr->ActivityDatas.clear();
                for (GameActivityEntity& entity : list) {
                    if (config && config->unlockAll) entity.opening = true;
                    mgr->ActivityDatas.push_back(std::make_shared<GameActivityEntity>(std::move(entity)));
                }
            }
            if (callback) callback(mgr->ActivityDatas);
        },
        true, false, false);
}

std::shared_ptr<GameActivityEntity> ActivityManager::GetActivityByID(const std::string& activityId) const {
    for (const std::shared_ptr<GameActivityEntity>& entity : ActivityDatas)
        if (entity && entity->id == activityId) return entity;
    return nullptr;
}

void ActivityManager::CheckActivityTime(float time) {
    for (const std::shared_ptr<GameActivityEntity>& entity : ActivityDatas) {
        if (!entity) continue;
        if (entity->openExpireTime > 0) entity->openExpireTime -= time;
        if (entity->expireTime > 0) entity->expireTime -= time;
        if (entity->rewardExpireTime > 0) entity->rewardExpireTime -= time;
        if (entity->nextOpenExpireTime > 0) entity->nextOpenExpireTime -= time;
    }
}

void ActivityManager::Update() {
    if (cacheTime > 1) {
        CheckActivityTime(cacheTime);
        cacheTime = 0;
    }
    cacheTime += engine::Time::deltaTime();
}
