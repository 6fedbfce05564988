// The ad-show record of a rewarded video, as the ads adapter writes it at video start and the
// analytics backend reports it.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct NativeAppAdShowEventData {
    std::string adUnionType;
    std::string adPlacementId;
    std::string adSourceId;
    std::string adType;
    std::string adnType;
    int ecpm = 0;
    ENGINE_FIELDS(adUnionType, adPlacementId, adSourceId, adType, adnType, ecpm)
};
