// The IM event's ad gifts "Config/IMADGift".
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct IMADGiftItem {
    std::string giftId;
    std::string giftName;     ///< word key
    std::string rewardType;   ///< "Ticket" or "Key"
    std::string rewardValue;  ///< an integer as text
    int dailyCount = 0;       ///< claims per day
    int cd = 0;               ///< seconds between two claims

    ENGINE_FIELDS(giftId, giftName, rewardType, rewardValue, dailyCount, cd)
};

class IMADGiftConfig {
public:
    static constexpr const char* AssetPath = "Config/IMADGift";

    std::vector<IMADGiftItem> itemList;

    ENGINE_FIELDS(itemList)
};
