// The app configuration the game server answers: a forced or optional update, the resource
// suffix of localized assets and the seasonal decoration set.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct GameConfig {
    std::string appVersion;        ///< the newest app version; not read
    bool force = false;            ///< the update box can only be confirmed
    std::string downloadUrl;       ///< where the new version is; non-empty: an update exists
    bool iosUpgradeState = false;  ///< not read
    bool iosForceUpgrade = false;  ///< not read
    bool redeemEnable = false;     ///< not read
    std::string resSuffix;         ///< resource-name suffix of localized assets
    int gameActivity = 0;          ///< a GameActivity value
    ENGINE_FIELDS(appVersion, force, downloadUrl, iosUpgradeState, iosForceUpgrade, redeemEnable, resSuffix,
                  gameActivity)
};
