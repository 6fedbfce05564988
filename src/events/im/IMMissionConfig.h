// The IM missions "Config/IMMission".
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"
#include "events/im/IMRewardType.h"

struct IMMissionItem {
    std::string missionId;
    std::string missionType;          ///< one letter "a" to "j"
    std::vector<float> missionValue;  ///< parameters by type
    IMRewardType rewardType = IMRewardType::Key;
    int rewardValue = 0;

    ENGINE_FIELDS(missionId, missionType, missionValue, rewardType, rewardValue)
};

class IMMissionConfig {
public:
    static constexpr const char* AssetPath = "Config/IMMission";

    std::vector<IMMissionItem> itemList;

    ENGINE_FIELDS(itemList)
};
