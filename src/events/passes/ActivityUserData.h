// The activity server's answer to its login: only the call's success is used.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct ActivityUserData {
    std::string id;
    std::string name;
    std::string avatar;
    std::string platform;
    std::string appVersion;
    std::string deviceId;

    ENGINE_FIELDS(id, name, avatar, platform, appVersion, deviceId)
};
