/*
 * Fills one bag cell from the prop table; an unknown id returns before any change, so the cell
 * keeps its previous content and click.
 */
#include "cards/PropPackageItem.h"

#include "cards/GiantPropManager.h"
#include "cards/UI_PropDetail.h"
#include "engine/base/NetFormat.h"
#include "engine/ui/Sprite.h"

void PropPackageItem::ShowProp(const std::string& id, int count) {
    GiantPropManager* props = GiantPropManager::Instance();
    const GiantPropItem* prop = props->GetPropInfo(id);
    if (!prop) return;
    if (propName) propName->text(prop->LocalizationName());
    if (propIcon) propIcon->sprite(prop->GetIconSprite());
    if (propBg) propBg->sprite(props->GetPropFrame(id));
    if (countText) countText->text(engine::NetFormat::Format("x{0}", count));
    if (clickArea) {
        // Clears the listener of the prop shown before, so a reused cell opens one dialog only.
        clickArea->onClick().RemoveAllListeners();
        clickArea->onClick().AddListener([id] { UI_PropDetail::ShowPropDialog(id); });
    }
}
