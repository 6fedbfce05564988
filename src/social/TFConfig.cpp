#include "social/TFConfig.h"

#include "data/DataInvariant.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(TFConfig);

namespace {
template <class Map, class List, class KeyOf>
void Index(Map& map, const List& list, KeyOf key, const char* what) {
    map.clear();
    for (size_t i = 0; i < list.size(); ++i)
        if (!map.emplace(key(list[i]), &list[i]).second)
            DataInvariant::Broken(TFConfig::AssetPath, static_cast<int>(i), what);
}
}  // namespace

void TFConfig::Init() {
    Index(
        teacherRewardMap, teacherRewardList, [](const TeacherReward& r) { return r.epoch; },
        "epoch repeated in teacherRewardList");
    Index(
        teacherTaskMap, teacherTaskList, [](const TeacherTaskData& t) { return t.id; },
        "id repeated in teacherTaskList");
    Index(
        friendTaskMap, friendTaskList, [](const FriendTaskData& t) { return t.id; },
        "id repeated in friendTaskList");
}
