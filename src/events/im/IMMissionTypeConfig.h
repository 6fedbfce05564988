// The IM mission types "Config/IMMissionType": their groups, texts and how they repeat.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct IMMissionTypeItem {
    std::string missionType;
    std::string missionGroup;
    std::string missionDesc;  ///< word key, a format with {0} and {1}
    bool canRepeat = false;
    bool addSameFirst = false;
    bool addDiffFirst = false;

    std::string MissionDescLocalization() const;

    ENGINE_FIELDS(missionType, missionGroup, missionDesc, canRepeat, addSameFirst, addDiffFirst)
};

class IMMissionTypeConfig {
public:
    static constexpr const char* AssetPath = "Config/IMMissionType";

    std::vector<IMMissionTypeItem> itemList;

    ENGINE_FIELDS(itemList)
};
