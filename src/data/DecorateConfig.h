// The decorations; read by walking the rows.
// Asset "REFU/DecorateConfig".
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

// Holds the decorations as parallel columns: index i across the vectors is one decoration. The row
// count is taken from id alone, so the other columns must be as long.
class DecorateConfig {
public:
    static constexpr const char* AssetPath = "REFU/DecorateConfig";

    std::vector<int> id;
    std::vector<std::string> name;
    std::vector<std::string> iconPath;
    std::vector<std::string> gainWay;

    int RowCount() const { return static_cast<int>(id.size()); }

    ENGINE_FIELDS(id, name, iconPath, gainWay)
};
