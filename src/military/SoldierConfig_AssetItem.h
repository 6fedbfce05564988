// The soldier asset table: icon, camp materials and passive-skill text per soldier kind, indexed
// by id in Init.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/SoldierType.h"
#include "engine/base/Reflect.h"

namespace engine {
class Sprite;
}

struct EachSoldierConfig_AssetItem {
    std::string id;                          ///< the SoldierType member name
    std::string icon;                        ///< sprite path
    std::string CampPC_Mat;                  ///< material path for the player's camp
    std::string CampAI_Mat;                  ///< material path for the enemy camp
    std::vector<std::string> CampMatRender;  ///< renderer names the camp material applies to
    std::string passivityDes;                ///< passive-skill text key
    // The sprite "Sprites/Soldier/" + id in the player's language.
    std::shared_ptr<engine::Sprite> GetIconByLocalize() const;
    ENGINE_FIELDS(id, icon, CampPC_Mat, CampAI_Mat, CampMatRender, passivityDes)
};

class SoldierConfig_AssetItem {
public:
    static constexpr const char* AssetPath = "Config/Soldier/SoldierConfig";

    std::vector<EachSoldierConfig_AssetItem> soldierConfig_AssetItem;
    std::map<std::string, const EachSoldierConfig_AssetItem*> soldierConfigMap;  ///< built by Init

    // Adds each id not yet present: the first entry of an id wins.
    void Init();
    // The entry whose id is the member's name, or none.
    const EachSoldierConfig_AssetItem* GetConfig(SoldierType type) const;

    ENGINE_FIELDS(soldierConfig_AssetItem)
};
