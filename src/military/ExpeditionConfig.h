// The expedition settings; the expedition feature reads them.
#pragma once

#include "engine/base/Reflect.h"

struct ExpeditionConfig {
    static constexpr const char* AssetPath = "Config/Expedition/ExpeditionConfig";
    ENGINE_FIELDS()
};
