// The friends-and-mentors settings: limits, the teacher's reward per disciple epoch, and the
// friend and teacher missions, indexed in Init.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"

namespace engine {
class Sprite;
}

enum class TeacherTaskType {
    有x位徒弟到达时代y = 0,  ///< coe[0] disciples have reached epoch coe[1]
};
enum class FriendTaskType {
    累计浇水和领浇水奖励x次 = 0,  ///< pours made plus pour rewards claimed reach coe[0]
};

struct TeacherReward {
    int epoch = 0;  ///< the disciple's epoch, from 1
    std::vector<RewardConfig> rewardList;
    ENGINE_FIELDS(epoch, rewardList)
};

// The shape of both mission lists.
template <class TaskType>
struct TFTaskData {
    std::string id;  ///< unique within its list
    TaskType taskType{};
    std::string name;              ///< authored, not displayed
    std::string des;               ///< localization key of a format text with {0}, {1}
    std::vector<std::string> coe;  ///< the mission's parameters as decimal texts
    std::string icon;              ///< sprite path of the row's icon
    std::vector<RewardConfig> rewardList;

    // The icon through the asset layer; a path with no picture gives a placeholder.
    std::shared_ptr<engine::Sprite> GetIcon() const;

    ENGINE_FIELDS(id, taskType, name, des, coe, icon, rewardList)
};
using TeacherTaskData = TFTaskData<TeacherTaskType>;
using FriendTaskData = TFTaskData<FriendTaskType>;

class TFConfig {
public:
    static constexpr const char* AssetPath = "Config/Friends/TFConfig";

    int friendUL = 0;
    int discipleUL = 0;
    std::vector<TeacherReward> teacherRewardList;
    engine::OrderedMap<int, const TeacherReward*> teacherRewardMap;  ///< epoch → reward, built by Init
    int teacherRewardAmount = 0;  ///< reward buttons per disciple row: epochs 1 to this
    std::vector<TeacherTaskData> teacherTaskList;
    engine::OrderedMap<std::string, const TeacherTaskData*> teacherTaskMap;  ///< id → mission, by Init
    std::vector<FriendTaskData> friendTaskList;
    engine::OrderedMap<std::string, const FriendTaskData*> friendTaskMap;  ///< id → mission, by Init
    int reduceGrowupTime_CoinCarrot = 0;  ///< seconds one common bucket takes off a carrot's growing

    // The design-table holder's asset; null before the tables loaded.
    static const TFConfig* Held();

    // Rebuilds the three maps in list order; the first entry of an epoch or id wins, a repeat is
    // reported and skipped.
    void Init();
    // The broken rules of the whole asset (a missing epoch reward, too few epochs), one line each;
    // repeated keys are reported by Init.
    std::vector<std::string> Problems() const;

    ENGINE_FIELDS(friendUL, discipleUL, teacherRewardList, teacherRewardAmount, teacherTaskList,
                  friendTaskList, reduceGrowupTime_CoinCarrot)
};
