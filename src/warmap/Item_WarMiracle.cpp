/*
 * Fills a map tile from a miracle id: Set stores the id and loads the icon, and the name is looked
 * up again from that id, falling back to the bare number for an unknown miracle.
 */
#include "warmap/Item_WarMiracle.h"

#include "data/LocalizationHelper.h"
#include "economy/EquipmentManager.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"

void Item_WarMiracle::Set(int miracleId) {
    _MiracleId = miracleId;
    const MiracleInfo* info = EquipmentManager::Instance()->GetMiracle(miracleId);
    if (imgMiracle && info) imgMiracle->sprite(engine::Resources::Load<engine::Sprite>(info->icon));
    RefreshMiracleName();
}

void Item_WarMiracle::RefreshMiracleName() {
    if (!tvMiracle) return;
    const MiracleInfo* info = EquipmentManager::Instance()->GetMiracle(_MiracleId);
    tvMiracle->text(info ? LocalizationHelper::GetWord(info->Name) : std::to_string(_MiracleId));
}
