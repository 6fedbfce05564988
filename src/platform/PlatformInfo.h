// The host platform's description: its system name and the factors from engine units to host
// units that native widgets placed over the UI need.
#pragma once

#include <string>

#include "engine/core/Math.h"

struct PlatformInfo {
    std::string system;                     ///< the host's system name; empty or holding "ios" on iOS
    engine::Vector2 posRatio{1.0f, 1.0f};   ///< engine screen pixels → host units, per axis
    engine::Vector2 sizeRatio{1.0f, 1.0f};  ///< UI units → host units, per axis
};
