// The event server's group ranking: the rows in its order and the caller's own row.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Reflect.h"
#include "events/im/IMRankInfo.h"

struct IMRankBody {
    std::vector<IMRankInfo> rankList;
    std::optional<IMRankInfo> player;  ///< missing when the server sends none

    ENGINE_FIELDS(rankList, player)
};
