// The rules of the friend and teacher missions: lookups, descriptions, progress from the service's
// last replies and completion. Progress is 0 while a list is being refetched.
#pragma once

#include <string>

#include "social/TFConfig.h"

class TFHelper {
public:
    // None, with an error line, for an id the configuration lacks.
    static const FriendTaskData* GetFriendTaskData(const std::string& id);
    static std::string GetFriendTaskDes(const std::string& id);
    static int GetFriendTaskProgress(const std::string& id);
    static bool IsCompleteFriendTask(const std::string& id);
    // True also for an empty map.
    static bool FriendTaskAllCompleted();

    static const TeacherTaskData* GetTeacherTaskData(const std::string& id);
    static std::string GetTeacherTaskDes(const std::string& id);
    static int GetTeacherTaskProgress(const std::string& id);
    static bool IsCompleteTeacherTask(const std::string& id);
    static bool TeacherTaskAllCompleted();

    // coe[index] as a whole decimal number; 0 when missing or not a number.
    static int CoeInt(const std::vector<std::string>& coe, size_t index);
};
