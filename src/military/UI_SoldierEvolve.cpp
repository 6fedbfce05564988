/*
 * Shows which kinds a soldier type has now and which it gets in the next epoch, and carries out
 * the evolve on confirm. Refresh must run before the page is used, as it stores the type that the
 * confirm button later passes to MilitaryManager.
 */
#include "military/UI_SoldierEvolve.h"

#include <string>

#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/EachSoldierConfig_CSV.h"
#include "military/MilitaryManager.h"
#include "military/SoldierConfig_AssetItem.h"
#include "military/UI_Military.h"
#include "ui/SoundMgr.h"

void UI_SoldierEvolve::Awake() {
    engine::Ref<UI_SoldierEvolve> self(this);
    if (confirm_btn) {
        confirm_btn->onClick().RemoveAllListeners();
        confirm_btn->onClick().AddListener([self] {
            if (self) self->OnConfirmButtonDown();
        });
    }
    // The item is just a template for AddItem, so it is hidden and each clone is switched on.
    if (soldierItem) soldierItem->SetActive(false);
}

void UI_SoldierEvolve::OnEnable() {
    // Confirm only hides the page, so the sound plays again each time it is shown.
    SoundMgr::PlaySound("slot_cheer");
}

// Without an asset or config row the clone still appears, with the template's icon or name.
void UI_SoldierEvolve::AddItem(const std::string& id, engine::RectTransform* parent) {
    if (!soldierItem || !parent) return;
    MilitaryManager* military = MilitaryManager::Instance();
    engine::GameObject* item = engine::Instantiate(soldierItem.get(), parent);
    item->SetActive(true);
    if (const EachSoldierConfig_AssetItem* asset = military->GetSoldierAssetItemConfigById(id))
        if (auto* icon = item->GetComponent<engine::Image>()) icon->sprite(asset->GetIconByLocalize());
    if (const EachSoldierConfig_CSV* row = military->GetSoldierCsvConfigById(id))
        if (auto* name = item->GetComponentInChildren<engine::Text>())
            name->text(LocalizationHelper::GetWord(row->name));
    tempList.emplace_back(item);
}

void UI_SoldierEvolve::Refresh(int type) {
    CurSelectSoldierType = type;
    // tempList holds the clones of both columns, so both are emptied before they are refilled.
    for (engine::Ref<engine::GameObject>& item : tempList)
        if (item) engine::Object::DestroyImmediate(item.get());
    tempList.clear();
    MilitaryManager* military = MilitaryManager::Instance();
    const int epoch = military->GetSoldierTypeEpoch(type);
    // A type in epoch 3 lists its epoch 3 kinds here and its epoch 4 kinds below.
    for (const std::string& id : military->GetIdList(type, epoch)) AddItem(id, curEpoch_content.get());
    for (const std::string& id : military->GetIdList(type, epoch + 1)) AddItem(id, nextEpoch_content.get());
}

void UI_SoldierEvolve::OnConfirmButtonDown() {
    // Evolves before the screen refreshes, so that the screen reads the new epoch.
    MilitaryManager::Instance()->ConfirmEvolve(CurSelectSoldierType);
    if (UI_Military* screen = UI_Military::FindOpen()) screen->Refresh();
    gameObject()->SetActive(false);
}
