// The event server's answer to a timed event's login: the player's group, rank and stored score.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct IMActivityPlayerInfo {
    std::string groupId;
    int rank = 0;
    bool newGroup = false;  ///< the server has just placed the player into a new group
    std::string detail;     ///< the player's stored score, as text

    // The Goblins event's score: detail read as a decimal number; 0 when empty or unreadable.
    double GetGoblinsScore() const;

    ENGINE_FIELDS(groupId, rank, newGroup, detail)
};
