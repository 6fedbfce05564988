/*
 * Holds the claimed marks of the one-time missions with the last known list sizes and teacher.
 * Init seeds a mark for each configured mission, and a claim can only flip a mark that is already
 * there, so Init has to run on a loaded record first. Friend and teacher missions go through the
 * same two map helpers. Claims and the Sync setters save through TFMgr as soon as they have
 * changed the record.
 */
#include "social/TFData.h"

#include "core/LogMgr.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "social/TFConfig.h"
#include "social/TFMgr.h"

SAVE_JSON_DATA_IMPL(TFData)

namespace {

// An id without a mark reads as unclaimed; find keeps the query from inserting one.
bool Claimed(const engine::OrderedMap<std::string, bool>& map, const std::string& id) {
    auto it = map.find(id);
    return it != map.end() && it->second;
}

void Complete(engine::OrderedMap<std::string, bool>& map, const std::string& id, const char* missing) {
    auto it = map.find(id);
    if (it == map.end()) {
        Fennick::LogMgr::LogError(std::string(missing) + id);
        return;
    }
    it->second = true;
    GameManager::Save(true);
    // The game's save does not write this record: without its own save a claim could be made
    // again after a restart.
    TFMgr::Instance()->Save();
}

void TFSave() {
    TFMgr::Instance()->Save();
}

}  // namespace

void TFData::Init() {
    const TFConfig* config = TFConfig::Held();
    if (!config) return;
    // The contains test protects saved claims: without it each load would turn true back to false.
    for (const FriendTaskData& task : config->friendTaskList)
        if (!friendTaskMap.contains(task.id)) friendTaskMap.insert_or_assign(task.id, false);
    for (const TeacherTaskData& task : config->teacherTaskList)
        if (!teacherTaskMap.contains(task.id)) teacherTaskMap.insert_or_assign(task.id, false);
}

bool TFData::IsClaimedTask_Friend(const std::string& id) const {
    return Claimed(friendTaskMap, id);
}
bool TFData::IsClaimedTask_Teacher(const std::string& id) const {
    return Claimed(teacherTaskMap, id);
}

void TFData::CompleteFriendTask(const std::string& id) {
    Complete(friendTaskMap, id, "找不到此好友任务：");
}
void TFData::CompleteTeacherTask(const std::string& id) {
    Complete(teacherTaskMap, id, "找不到此师徒任务：");
}

void TFData::SyncFriendAmount(int amount) {
    friendAmount = amount;
    TFSave();
}
void TFData::SyncDiscipleAmount(int amount) {
    discipleAmount = amount;
    TFSave();
}
void TFData::SyncTeacherId(const std::string& id) {
    teacherId = id;
    TFSave();
}
