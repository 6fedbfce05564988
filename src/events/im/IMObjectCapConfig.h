// The IM items' caps "Config/IMObjectCap": per item index 1 to 10 its base output and base cost.
#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "engine/base/Reflect.h"

struct IMObjectCap {
    int id = 0;            ///< item index 1 to 10
    std::string itemName;  ///< not read
    float outputBottom = 0;
    int outputTop = 0;
    float costBottom = 0;
    int costTop = 0;
    float costA = 0;  ///< cost growth per level

    // outputBottom × 10^outputTop and costBottom × 10^costTop.
    BigNumber OutputBase() const;
    BigNumber CostBase() const;

    ENGINE_FIELDS(id, itemName, outputBottom, outputTop, costBottom, costTop, costA)
};

class IMObjectCapConfig {
public:
    static constexpr const char* AssetPath = "Config/IMObjectCap";

    std::vector<IMObjectCap> itemList;

    ENGINE_FIELDS(itemList)
};
