/*
 * Fills one effect entry from an industry's level row: the level text names the industry that must
 * reach the level, while the icon and the gain text name the industry that receives the effect,
 * which EquipmentItem works out. Widgets that are not set are skipped.
 */
#include "economy/EffectItem.h"

#include <optional>
#include <string>

#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/EquipmentItem.h"
#include "economy/IntensifyItem.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectLevelAdd.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"

void EffectItem::SetUpIndustry(int industryId, const std::shared_ptr<ObjectLevelAdd>& row) {
    if (!row) return;
    const int target = EquipmentItem::EffectTarget(industryId, *row);
    if (Icon)
        Icon->sprite(engine::Resources::Load<engine::Sprite>(std::string(IntensifyItem::ObjectIconPath) +
                                                             std::to_string(target)));
    if (TextLevel)
        TextLevel->text(
            LocalizationHelper::GetWord("x达到y级", ObjectCap::GetIndustryName(industryId), row->proLevel));
    if (TextEffectItem)
        TextEffectItem->text(LocalizationHelper::GetWord("x收益xy", ObjectCap::GetIndustryName(target),
                                                         Utils::GetNumberString(row->GetProAddNum(), 2)));
    if (!EffectIcon) return;
    std::optional<std::string> badge = EquipmentItem::BadgeWord(*row);
    // Switched in both directions before the early return, so an entry filled again with a row
    // that has no badge hides the earlier one.
    EffectIcon->SetActive(badge.has_value());
    if (!badge) return;
    if (auto* text = EffectIcon->GetComponentInChildren<engine::Text>(true)) text->text(*badge);
}
