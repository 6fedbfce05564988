// One time-limited activity as the server sends it; the activity list counts its times down.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct GameActivityEntity {
    std::string id;
    std::string activityName;
    std::string activityType;
    bool opening = false;
    std::string additional;
    std::string minVersion;
    float expireTime = 0;          ///< seconds until it ends
    float rewardExpireTime = 0;    ///< seconds until the reward period after the end closes
    float openExpireTime = 0;      ///< seconds until it opens
    float nextOpenExpireTime = 0;  ///< seconds until the next opening

    bool IsOpen() const { return openExpireTime <= 0 && expireTime > 0; }

    ENGINE_FIELDS(id, activityName, activityType, opening, additional, minVersion, expireTime,
                  rewardExpireTime, openExpireTime, nextOpenExpireTime)
};
