// The reward kinds inside the IM event, and the two small value records its tables share.
#pragma once

#include "engine/base/Reflect.h"

enum class IMRewardType {
    Key = 0,       ///< turntable keys
    ExpPoint = 1,  ///< experience points; an amount counts minutes of the current experience rate
    Ticket = 2,    ///< card-draw tickets
    Gold = 3,      ///< the event's power
    Diamond = 4,   ///< diamonds of the main game
};

// The kind's member name ("Key", "ExpPoint", ...), as icon paths and reports spell it.
inline const char* IMRewardTypeName(IMRewardType type) {
    switch (type) {
        case IMRewardType::Key:
            return "Key";
        case IMRewardType::ExpPoint:
            return "ExpPoint";
        case IMRewardType::Ticket:
            return "Ticket";
        case IMRewardType::Gold:
            return "Gold";
        case IMRewardType::Diamond:
            return "Diamond";
    }
    return "";
}

struct IMRewardConfig {
    IMRewardType rewardType = IMRewardType::Key;
    int rewardCount = 0;

    ENGINE_FIELDS(rewardType, rewardCount)
};

struct IMCardLevelUpCondition {
    int cardCount = 0;
    int expPoint = 0;

    ENGINE_FIELDS(cardCount, expPoint)
};
