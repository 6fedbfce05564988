// One row of the bundle list "ABCompareInfo.conf" on the CDN (field names as the file spells them).
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Reflect.h"

struct ABInfo {
    std::string Name;         ///< the bundle's name: its primary key before the last "_"
    std::int64_t Length = 0;  ///< read, compared with nothing (the facility checks the catalogue's)
    std::string MD5;          ///< read, compared with nothing
    bool First = false;       ///< loaded during start-up
    ENGINE_FIELDS(Name, Length, MD5, First)
};
