// Friends and mentors: claimed one-time missions, the last list sizes and the teacher.
#pragma once

#include <string>

#include "core/SaveJsonData.h"
#include "engine/base/OrderedMap.h"

class TFData : public SaveJsonData {
public:
    std::string teacherId;  ///< from the last disciple list; empty: no teacher
    int friendAmount = 0;
    int discipleAmount = 0;
    engine::OrderedMap<std::string, bool> teacherTaskMap;  ///< mission id → claimed
    engine::OrderedMap<std::string, bool> friendTaskMap;   ///< mission id → claimed

    std::string GetFileName() const override { return "TFData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<TFData>(); }

    // Adds every configured mission id the maps lack as unclaimed; ids no longer configured stay.
    void Init();

    bool IsClaimedTask_Friend(const std::string& id) const;
    bool IsClaimedTask_Teacher(const std::string& id) const;
    // Marks the mission claimed and saves the game and this record; an unknown id is logged and
    // changes nothing.
    void CompleteFriendTask(const std::string& id);
    void CompleteTeacherTask(const std::string& id);

    void SyncFriendAmount(int amount);
    void SyncDiscipleAmount(int amount);
    void SyncTeacherId(const std::string& id);
    bool HaveTeacher() const { return !teacherId.empty(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, teacherId, friendAmount, discipleAmount, teacherTaskMap, friendTaskMap)
};
