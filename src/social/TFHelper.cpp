/*
 * Answers what a mission says, how far it has come and whether it is done. Each question starts
 * with a lookup by id in the maps TFConfig::Init built; progress is then counted from the lists
 * TFMgr caches and compared with the goal in coe. Nothing here is stored or fetched, so answers
 * change as the caches are cleared and refilled. The two AllCompleted checks read the claimed
 * marks of the saved record instead.
 */
#include "social/TFHelper.h"

#include <charconv>
#include <vector>

#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "social/TFMgr.h"

namespace {

std::string TFHelperFormat(const std::string& key, const std::vector<std::string>& args) {
    std::vector<engine::NetFormat::Arg> list(args.begin(), args.end());
    return LocalizationHelper::GetWordList(key, list);
}

std::string TFHelperEpochName(int epoch) {
    ConfigManager* tables = ConfigManager::Instance();
    // Epochs count from 1, table entries from 0: epoch 1 reads entry 0, and with five entries
    // epoch 6 gives an empty name.
    if (!tables || epoch < 1 || epoch > static_cast<int>(tables->epochConfig.size())) return "";
    return LocalizationHelper::GetWord(tables->epochConfig[static_cast<size_t>(epoch - 1)].name);
}

}  // namespace

int TFHelper::CoeInt(const std::vector<std::string>& coe, size_t index) {
    if (index >= coe.size()) return 0;
    const std::string& text = coe[index];
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars succeeds on a leading number and stops at the first other character, so the end
    // is checked too: "12a" parses as 12 but ends before the a, and gives 0.
    if (ec != std::errc() || end != text.data() + text.size()) {
        Fennick::LogMgr::LogError("TFHelper: mission parameter is no number: " + text);
        return 0;
    }
    return value;
}

const FriendTaskData* TFHelper::GetFriendTaskData(const std::string& id) {
    const TFConfig* config = TFConfig::Held();
    if (config) {
        auto it = config->friendTaskMap.find(id);
        if (it != config->friendTaskMap.end()) return it->second;
    }
    // Reached for an unknown id and also when no configuration is held.
    Fennick::LogMgr::LogError("找不到此好友任务配置：" + id);
    return nullptr;
}

std::string TFHelper::GetFriendTaskDes(const std::string& id) {
    const FriendTaskData* task = GetFriendTaskData(id);
    return task ? TFHelperFormat(task->des, task->coe) : std::string();
}

int TFHelper::GetFriendTaskProgress(const std::string& id) {
    const FriendTaskData* task = GetFriendTaskData(id);
    if (!task || task->taskType != FriendTaskType::累计浇水和领浇水奖励x次) return 0;
    const TFMgr* mgr = TFMgr::HeldInstance();
    if (!mgr || !mgr->friendData) return 0;
    // With 3 pours made and 2 pour rewards claimed the progress is 5, which meets a coe[0] of "5".
    return mgr->friendData->pourCount + mgr->friendData->claimPourRewardCount;
}

bool TFHelper::IsCompleteFriendTask(const std::string& id) {
    const FriendTaskData* task = GetFriendTaskData(id);
    if (!task || task->taskType != FriendTaskType::累计浇水和领浇水奖励x次) return false;
    return GetFriendTaskProgress(id) >= CoeInt(task->coe, 0);
}

bool TFHelper::FriendTaskAllCompleted() {
    TFMgr* mgr = TFMgr::Instance();
    // Claimed marks count here, not progress: a mission that reached its goal but was not
    // collected still gives false.
    for (const auto& [id, claimed] : mgr->GetTFData().friendTaskMap)
        if (!claimed) return false;
    return true;
}

const TeacherTaskData* TFHelper::GetTeacherTaskData(const std::string& id) {
    const TFConfig* config = TFConfig::Held();
    if (config) {
        auto it = config->teacherTaskMap.find(id);
        if (it != config->teacherTaskMap.end()) return it->second;
    }
    Fennick::LogMgr::LogError("找不到此师徒任务配置：" + id);
    return nullptr;
}

std::string TFHelper::GetTeacherTaskDes(const std::string& id) {
    const TeacherTaskData* task = GetTeacherTaskData(id);
    if (!task) return "";
    if (task->taskType != TeacherTaskType::有x位徒弟到达时代y) return TFHelperFormat(task->des, task->coe);
    const std::string count = task->coe.empty() ? std::string() : task->coe[0];
    // {0} gets the count as authored, {1} the epoch's localized name: coe {"3", "2"} passes "3"
    // and the name in table entry 1.
    return TFHelperFormat(task->des, {count, TFHelperEpochName(CoeInt(task->coe, 1))});
}

int TFHelper::GetTeacherTaskProgress(const std::string& id) {
    const TeacherTaskData* task = GetTeacherTaskData(id);
    if (!task || task->taskType != TeacherTaskType::有x位徒弟到达时代y) return 0;
    const TFMgr* mgr = TFMgr::HeldInstance();
    if (!mgr || !mgr->teacherData) return 0;
    const int epoch = CoeInt(task->coe, 1);
    int count = 0;
    // Disciples beyond the epoch count as well: for epoch 3, disciples at 2, 3 and 5 make 2.
    for (const DiscipleItemData& d : mgr->teacherData->discipleList)
        if (d.discipleEpoch >= epoch) ++count;
    return count;
}

bool TFHelper::IsCompleteTeacherTask(const std::string& id) {
    const TeacherTaskData* task = GetTeacherTaskData(id);
    if (!task || task->taskType != TeacherTaskType::有x位徒弟到达时代y) return false;
    return GetTeacherTaskProgress(id) >= CoeInt(task->coe, 0);
}

bool TFHelper::TeacherTaskAllCompleted() {
    TFMgr* mgr = TFMgr::Instance();
    for (const auto& [id, claimed] : mgr->GetTFData().teacherTaskMap)
        if (!claimed) return false;
    return true;
}
