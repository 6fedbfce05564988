// The remote publish configuration that the platform layer downloads at start-up, as far as
// the game utilities read it so far; the platform services complete it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct RemotePayCfg {
    bool iosShow = false;  ///< selling is shown on iOS
    ENGINE_FIELDS(iosShow)
};

struct RemotePublishCfg {
    std::optional<std::vector<std::string>> debugUserIdList;  ///< player ids that get the debug console
    bool isEnableShopping = false;                            ///< the shop is open
    RemotePayCfg payCfg;
    int autoPushSaveDataTimeS = 60;  ///< seconds between automatic cloud pushes
    bool isNotRestartGame = false;   ///< a restart reruns the start in place instead of quitting
    ENGINE_FIELDS(debugUserIdList, isEnableShopping, payCfg, autoPushSaveDataTimeS, isNotRestartGame)
};
