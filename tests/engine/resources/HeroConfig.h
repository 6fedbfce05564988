// A design asset for the loader tests, read from Config/*.json.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct HeroConfig {
    int hp = 1;
    std::string title = "untitled";
    std::vector<int> drops;
    ENGINE_FIELDS(hp, title, drops)
};
