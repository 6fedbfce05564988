// One row of a timed event's group ranking as the event server sends it.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct IMRankInfo {
    std::string id;
    std::string name;
    std::string avatar;
    std::string avatarFrame;
    int rank = 0;
    std::string detail;  ///< the score as submitted, as text
    std::string groupId;

    ENGINE_FIELDS(id, name, avatar, avatarFrame, rank, detail, groupId)
};
