// The authored research entries: id k at position k - 1.
#pragma once

#include <vector>

#include "economy/Intensify.h"
#include "engine/base/Reflect.h"

struct DevelopConfig {
    static constexpr const char* AssetPath = "Config/DevelopConfig";

    std::vector<Intensify> Intensifies;
    ENGINE_FIELDS(Intensifies)
};
