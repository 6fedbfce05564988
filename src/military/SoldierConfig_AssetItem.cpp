/*
 * Indexes the soldier rows by id and finds them by enum member name.
 */
#include "military/SoldierConfig_AssetItem.h"

#include "data/LocalizationHelper.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER_ASSET(SoldierConfig_AssetItem);

void SoldierConfig_AssetItem::Init() {
    // The map stores pointers into the vector, so rows must not be added or removed after Init: a
    // reallocation would leave those pointers dangling.
    for (const EachSoldierConfig_AssetItem& row : soldierConfig_AssetItem)
        soldierConfigMap.emplace(row.id, &row);
}

const EachSoldierConfig_AssetItem* SoldierConfig_AssetItem::GetConfig(SoldierType type) const {
    auto it = soldierConfigMap.find(EnumExtension::GetName(type));
    return it == soldierConfigMap.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Sprite> EachSoldierConfig_AssetItem::GetIconByLocalize() const {
    return LocalizationHelper::GetLocalizeRes<engine::Sprite>("Sprites/Soldier/" + id);
}
