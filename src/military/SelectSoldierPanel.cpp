/*
 * Swaps the soldier an expedition item stands for. Refresh ties the panel to an item and wires its
 * slots; a slot click runs Choose, which writes the id to the item and to FormationManager,
 * redraws both and hides the panel.
 */
#include "military/SelectSoldierPanel.h"

#include "battle/FormationManager.h"
#include "battle/UI_BattleFormation_SelectSoldierPanel.h"
#include "engine/core/GameObject.h"
#include "military/ExpeditionSoldierItem.h"
#include "military/MilitaryManager.h"
#include "military/SoldierConfig_AssetItem.h"
#include "military/UI_ExpeditionFormation.h"
#include "ui/ButtonClick.h"

void SelectSoldierPanel::Refresh(ExpeditionSoldierItem* item) {
    // Stored even when null, so a later Choose finds no item and returns.
    CurSoldierItem = engine::Ref<ExpeditionSoldierItem>(item);
    if (!item) return;
    const std::vector<std::string>& ids = item->CurTypeSoldierData.soldierIDs;
    engine::Ref<SelectSoldierPanel> self(this);
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string id = ids[i];
        // Portraits and buttons are bounded separately: an id beyond the last portrait still gets
        // its button if one exists.
        if (i < soldierPortrait_img.size() && soldierPortrait_img[i]) {
            engine::Image* image = soldierPortrait_img[i].get();
            if (const EachSoldierConfig_AssetItem* asset =
                    MilitaryManager::Instance()->GetSoldierAssetItemConfigById(id))
                image->sprite(asset->GetIconByLocalize());
            if (engine::Transform* mark = image->transform()->Find("Selected_img"))
                mark->gameObject()->SetActive(id == item->CurSelectId);
        }
        if (i < soldier_btn.size())
            ReplaceClick(soldier_btn[i].get(), [self, id] {
                if (self) self->Choose(id);
            });
    }
    UI_BattleFormation_SelectSoldierPanel::PlaceOver(transform(), item->transform(), ids);
}

void SelectSoldierPanel::Choose(const std::string& id) {
    ExpeditionSoldierItem* item = CurSoldierItem.get();
    if (!item) return;
    item->CurSelectId = id;
    FormationManager* fm = FormationManager::Instance();
    fm->CurSoldierItem = item->gameObject();
    fm->CurSelectSoldier(id);
    // Runs once CurSelectId has changed, so the mark moves to the new slot.
    Refresh(item);
    item->RefreshSoldierProtrait();
    item->RefreshRemainPopulation();
    gameObject()->SetActive(false);
}
