// How the host launched the game: its scene code and the launch query (an invitation or a feed
// entry), in the order the host gave it.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"

namespace Fennick {

struct LaunchOptions {
    std::string scene;  ///< the host's launch scene code
    engine::OrderedMap<std::string, std::string> query;
    ENGINE_FIELDS(scene, query)
};

}  // namespace Fennick
