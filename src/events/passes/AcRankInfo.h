// One row of an activity's damage ranking as the server sends it; ranks start at 1.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Reflect.h"

struct AcRankInfo {
    std::string id;  ///< read by nothing
    std::string name;
    std::int32_t rank = 0;
    double score = 0;    ///< the damage
    std::string detail;  ///< read by nothing
    std::string avatar;  ///< avatar resource path
    std::string avatarFrame;

    ENGINE_FIELDS(id, name, rank, score, detail, avatar, avatarFrame)
};
