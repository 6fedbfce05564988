// Friends and mentors: claimed one-time missions, the last list sizes and the teacher.
#pragma once

#include <map>
#include <string>

#include "core/SaveJsonData.h"

class TFData : public SaveJsonData {
public:
    std::string teacherId;
    int friendAmount = 0;
    int discipleAmount = 0;
    std::map<std::string, bool> teacherTaskMap;
    std::map<std::string, bool> friendTaskMap;

    std::string GetFileName() const override { return "TFData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<TFData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, teacherId, friendAmount, discipleAmount, teacherTaskMap, friendTaskMap)
};
