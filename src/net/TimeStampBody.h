// The data part of the "game/getTimeStamp" reply.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Reflect.h"

namespace HttpBodyData {

struct TimeStampBody {
    int64_t timeStamp = 0;  ///< the server's Unix seconds
    std::string timeZone;
    ENGINE_FIELDS(timeStamp, timeZone)
};

}  // namespace HttpBodyData
