/*
 * Fills one loss row; an id without a soldier asset keeps the icon already shown, while the count
 * is still written, 3 as "-3".
 */
#include "military/ExpeditionLossItem.h"

#include "military/MilitaryManager.h"
#include "military/SoldierConfig_AssetItem.h"

void ExpeditionLossItem::Refresh(const std::string& soldierId, int lossCount) {
    if (soldierPortrait_img)
        if (const EachSoldierConfig_AssetItem* asset =
                MilitaryManager::Instance()->GetSoldierAssetItemConfigById(soldierId))
            soldierPortrait_img->sprite(asset->GetIconByLocalize());
    if (lossCount_txt) lossCount_txt->text("-" + std::to_string(lossCount));
}
