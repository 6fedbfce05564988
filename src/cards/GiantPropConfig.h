// The prop table "Config/GiantPropConfig": the materials that awaken giants, with their grades,
// texts, icons and draw weights, in table order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"

namespace engine {
class Sprite;
}

// One prop row.
struct GiantPropItem {
    std::string id;
    int rare = 1;               ///< 1 low-grade, 2 high-grade
    std::string name;           ///< word key
    std::string desc;           ///< word key
    std::string getWay;         ///< word key of how to get it
    int addType = 0;            ///< second sort key of the prop package
    int addId = 0;              ///< third sort key of the prop package
    std::string iconPath;       ///< below "Sprites/"
    int weight = 0;             ///< draw weight
    bool inBottomPool = false;  ///< drawn by the guarantee

    std::string LocalizationName() const;
    std::string LocalizationDesc() const;
    std::string LoaclizationGetWay() const;
    std::shared_ptr<engine::Sprite> GetIconSprite() const;

    ENGINE_FIELDS(id, rare, name, desc, getWay, addType, addId, iconPath, weight, inBottomPool)
};

class GiantPropConfig {
public:
    static constexpr const char* AssetPath = "Config/GiantPropConfig";

    std::vector<GiantPropItem> itemList;

    // The rules the rows must keep, one text per broken one: unique ids, grades 1 or 2, positive
    // weights in all and in the bottom pool, bottom-pool props of the floor grade at least, and
    // every prop a giant names (giantProps) present.
    std::vector<std::string> CheckRows(const std::vector<std::string>& giantProps, int floorRare) const;

    ENGINE_FIELDS(itemList)
};
