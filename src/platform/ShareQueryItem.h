// One share launch received from the mini-game host: who shared, of which type, with what data.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

namespace Fennick {

struct ShareQueryItem {
    std::string openId;
    std::string type;
    std::string data;
    ENGINE_FIELDS(openId, type, data)
};

}  // namespace Fennick
