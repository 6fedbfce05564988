// The milestones of one IM item, "Config/IMObjectLevelAdd1" to "Config/IMObjectLevelAdd10", in
// ascending addLevel.
#pragma once

#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "engine/base/Reflect.h"

struct IMObjectItemConfigItem {
    int addLevel = 0;
    float outputA = 0;  ///< growth factor per level of the segment below addLevel
    float outputBBottom = 0;
    int outputBTop = 0;
    float addNumBottom = 0;
    int addNumTop = 0;
    int stage = 0;

    // outputBBottom × 10^outputBTop and addNumBottom × 10^addNumTop.
    BigNumber OutputB() const;
    BigNumber AddNum() const;

    ENGINE_FIELDS(addLevel, outputA, outputBBottom, outputBTop, addNumBottom, addNumTop, stage)
};

class IMObjectItemConfig {
public:
    static constexpr const char* AssetPathFormat = "Config/IMObjectLevelAdd{0}";
    // The asset of item index n.
    static std::string AssetPath(int n);

    std::vector<IMObjectItemConfigItem> itemList;

    ENGINE_FIELDS(itemList)
};
