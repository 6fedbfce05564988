// One IM diamond gift of the event server's list: what it grants, its limit, the caller's
// purchases in this event window and its diamond price.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Reflect.h"
#include "events/im/IMRewardType.h"

struct IMDiamondGift {
    std::string giftId;
    std::string rewardType;  ///< an IMRewardType name
    int rewardCount = 0;
    int maxCount = 0;  ///< purchases allowed per window; negative for no limit
    int buyCount = 0;
    int price = 0;  ///< diamonds

    // rewardType read by the kind's name; none for a name that is no kind.
    std::optional<IMRewardType> RewardType() const;

    ENGINE_FIELDS(giftId, rewardType, rewardCount, maxCount, buyCount, price)
};
