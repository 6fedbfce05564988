// The account to adopt on the next start, stored under the preference key "CachePlayer" when
// the player switches to an account that has no cloud save.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct CachePlayer {
    std::string loginType;  ///< a LoginChannel member name
    std::string ttUserId;   ///< the account id to adopt
    std::string playerId;   ///< the game-server player id of that account

    ENGINE_FIELDS(loginType, ttUserId, playerId)
};
