// One time-limited activity as the server sends it, and the in-memory record the activity list
// counts down. The four times are relative countdowns in seconds, not dates; the phases read in
// order: not yet open, open, reward period, waiting for the next opening.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct GameActivityEntity {
    std::string id;
    std::string activityName;
    std::string activityType;      ///< carried, read by nothing
    bool opening = false;          ///< the server's open flag
    std::string additional;        ///< carried, read by nothing
    std::string minVersion;        ///< three dotted numbers
    float expireTime = 0;          ///< seconds until it ends
    float rewardExpireTime = 0;    ///< seconds until the reward period after the end closes
    float openExpireTime = 0;      ///< seconds until it opens
    float nextOpenExpireTime = 0;  ///< seconds until the next opening

    bool IsOpen() const { return openExpireTime <= 0 && expireTime > 0; }

    ENGINE_FIELDS(id, activityName, activityType, opening, additional, minVersion, expireTime,
                  rewardExpireTime, openExpireTime, nextOpenExpireTime)
};
