// The authored research entries (id k at position k - 1) and the technology rows.
#pragma once

#include <vector>

#include "economy/Intensify.h"
#include "economy/Technology.h"
#include "engine/base/Reflect.h"

struct DevelopConfig {
    static constexpr const char* AssetPath = "Config/DevelopConfig";

    std::vector<Intensify> Intensifies;
    std::vector<Technology> Technologies;
    ENGINE_FIELDS(Intensifies, Technologies)
};
