// One step of a rewarded video, as the host reports it.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

namespace Fennick {

struct ShowVideoAdRes {
    // 0 show requested; 1 load result, or no ad at all; 2 playback started (isSuc, data = the
    // ad's show data as JSON) or failed or not ready (an error text); 3 closed, isSuc = rewarded.
    int adStep = 0;
    bool isSuc = false;
    std::string data;  ///< ad data or an error text
    ENGINE_FIELDS(adStep, isSuc, data)
};

}  // namespace Fennick
