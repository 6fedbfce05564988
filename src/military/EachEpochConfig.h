// One epoch of the epoch list: its name key and its cap of placed soldiers.
#pragma once

#include <string>

struct EachEpochConfig {
    std::string name;    ///< localization key shown by the screens
    int population = 0;  ///< the epoch's cap of placed soldiers
};
