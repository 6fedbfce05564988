/*
 * Builds the lookup maps of the friend and teacher tables from their lists, and checks the teacher
 * rewards for gaps. The maps store pointers to the list elements, so a list that grows or is
 * replaced after Init leaves them dangling until Init runs again.
 */
#include "social/TFConfig.h"

#include "boot/AssetsLoaderMgr.h"
#include "data/ConfigManager.h"
#include "data/DataInvariant.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER_ASSET(TFConfig);

namespace {
// On a repeated key the first entry wins; the later one is reported with its list index and stays
// out of the map.
template <class Map, class List, class KeyOf>
void Index(Map& map, const List& list, KeyOf key, const char* what) {
    map.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        auto k = key(list[i]);
        if (map.contains(k)) {
            DataInvariant::Broken(TFConfig::AssetPath, static_cast<int>(i), what);
            continue;
        }
        map.insert_or_assign(std::move(k), &list[i]);
    }
}
}  // namespace

template <class TaskType>
std::shared_ptr<engine::Sprite> TFTaskData<TaskType>::GetIcon() const {
    return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(icon);
}
// GetIcon's body is visible just here, so each task type needs its own instantiation for other
// sources to link.
template struct TFTaskData<TeacherTaskType>;
template struct TFTaskData<FriendTaskType>;

const TFConfig* TFConfig::Held() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs ? configs->tfConfig.get() : nullptr;
}

void TFConfig::Init() {
    Index(
        teacherRewardMap, teacherRewardList, [](const TeacherReward& r) { return r.epoch; },
        "epoch repeated in teacherRewardList");
    Index(
        friendTaskMap, friendTaskList, [](const FriendTaskData& t) { return t.id; },
        "id repeated in friendTaskList");
    Index(
        teacherTaskMap, teacherTaskList, [](const TeacherTaskData& t) { return t.id; },
        "id repeated in teacherTaskList");
}

std::vector<std::string> TFConfig::Problems() const {
    std::vector<std::string> problems;
    // The disciple progress bar divides by teacherRewardAmount - 1.
    if (teacherRewardAmount < 2) problems.push_back("teacherRewardAmount is below 2");
    // Each epoch from 1 to the amount needs a reward: amount 3 with epochs 1 and 3 listed reports
    // epoch 2.
    for (int epoch = 1; epoch <= teacherRewardAmount; ++epoch) {
        bool listed = false;
        for (const TeacherReward& r : teacherRewardList) listed = listed || r.epoch == epoch;
        if (!listed) problems.push_back("teacherRewardList lacks epoch " + std::to_string(epoch));
    }
    return problems;
}
