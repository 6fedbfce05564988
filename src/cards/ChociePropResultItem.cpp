/*
 * Fills one result line from a prop id and a pick count; an unknown id leaves the widgets as they
 * were.
 */
#include "cards/ChociePropResultItem.h"

#include "cards/GiantPropManager.h"
#include "engine/ui/Sprite.h"

void ChociePropResultItem::ShowProp(const std::string& id, int count) {
    const GiantPropItem* prop = GiantPropManager::Instance()->GetPropInfo(id);
    if (!prop) return;
    if (propIcon) propIcon->sprite(prop->GetIconSprite());
    if (propName) propName->text(prop->LocalizationName());
    if (propCount) propCount->text(std::to_string(count));
}
