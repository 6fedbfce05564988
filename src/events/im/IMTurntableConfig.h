// The IM turntable's sectors "Config/IMTurntable".
#pragma once

#include <vector>

#include "engine/base/Reflect.h"
#include "events/im/IMRewardType.h"

struct IMTurntableItem {
    int id = 0;
    IMRewardType rewardType = IMRewardType::Key;
    int rewardCount = 0;
    int angle = 0;  ///< sector number on the wheel
    int weight = 0;
    bool showEffect = true;

    // Reflection sees only the names listed here, so a field added to the struct has to be added
    // to this list as well, or the table's rows cannot fill it.
    ENGINE_FIELDS(id, rewardType, rewardCount, angle, weight, showEffect)
};

class IMTurntableConfig {
public:
    static constexpr const char* AssetPath = "Config/IMTurntable";

    std::vector<IMTurntableItem> itemList;

    ENGINE_FIELDS(itemList)
};
