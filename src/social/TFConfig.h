// The friends-and-mentors settings: limits, the teacher's reward per disciple epoch, and the
// friend and teacher missions, indexed in Init.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct TeacherReward {
    int epoch = 0;  ///< the disciple's epoch, from 1
    ENGINE_FIELDS(epoch)
};

// The shape of both mission lists.
struct TeacherTaskData {
    std::string id;  ///< unique within its list
    std::string name;
    std::string des;
    ENGINE_FIELDS(id, name, des)
};
using FriendTaskData = TeacherTaskData;

class TFConfig {
public:
    static constexpr const char* AssetPath = "Config/Friends/TFConfig";

    int friendUL = 0;
    int discipleUL = 0;
    std::vector<TeacherReward> teacherRewardList;
    int teacherRewardAmount = 0;
    std::vector<TeacherTaskData> teacherTaskList;
    std::vector<FriendTaskData> friendTaskList;
    int reduceGrowupTime_CoinCarrot = 0;

    std::map<int, const TeacherReward*> teacherRewardMap;          ///< epoch → reward, built by Init
    std::map<std::string, const TeacherTaskData*> teacherTaskMap;  ///< id → mission, built by Init
    std::map<std::string, const FriendTaskData*> friendTaskMap;    ///< id → mission, built by Init

    // Rebuilds the three maps; a repeated epoch or mission id is reported and skipped.
    void Init();

    ENGINE_FIELDS(friendUL, discipleUL, teacherRewardList, teacherRewardAmount, teacherTaskList,
                  friendTaskList, reduceGrowupTime_CoinCarrot)
};
