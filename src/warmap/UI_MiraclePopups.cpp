/*
 * Shows one miracle and, on confirm, takes it off the map and unlocks it. Init has to run before
 * the confirm button is used, since it stores the cell and id that confirm works with.
 */
#include "warmap/UI_MiraclePopups.h"

#include <algorithm>

#include "data/LocalizationHelper.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"

void UI_MiraclePopups::Awake() {
    engine::Ref<UI_MiraclePopups> self(this);
    if (confirm_btn)
        confirm_btn->onClick().AddListener([self] {
            if (self) self->OnConfirmButtonDown();
        });
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
}

void UI_MiraclePopups::OnEnable() {
    WarPopupSteps::OnShown(this);
}

void UI_MiraclePopups::OnDisView() {
    UIBase::OnDisView();
    WarPopupSteps::ShowMainMask(false);
}

void UI_MiraclePopups::Init(int row, int column, int miracleId) {
    // Stored before the lookup, so the cell and id are set even when no info is found and the text
    // and picture stay unchanged.
    curRow = row, curColumn = column, miracleIndex = miracleId;
    const MiracleInfo* info = EquipmentManager::Instance()->GetMiracle(miracleId);
    if (!info) return;
    if (txt) txt->text(LocalizationHelper::GetWord(info->Name));
    if (miracle_img) miracle_img->sprite(engine::Resources::Load<engine::Sprite>(info->icon));
}

void UI_MiraclePopups::OnConfirmButtonDown() {
    // No flight: the map's switches stay as they are.
    WarManager* map = WarManager::Instance();
    if (engine::GameObject* obj = map->GetCurAreaMiracle(curRow, curColumn)) {
        // The entry leaves the list before the object is destroyed, so the list holds no reference
        // to a destroyed marker.
        std::erase_if(map->miracleList,
                      [obj](const engine::Ref<engine::GameObject>& o) { return o.get() == obj; });
        engine::Object::Destroy(obj);
    }
    GameManager* root = GameManager::Instance();
    if (std::shared_ptr<WarData> war = root ? root->getWarData() : nullptr)
        war->miracleTransDict.erase(std::to_string(curRow) + "-" + std::to_string(curColumn));
    EquipmentManager::Instance()->UnlockEquipment(miracleIndex);
    // Saving comes after both the erase and the unlock, so one save covers the two changes.
    GameManager::Save(true);
    if (UI_War* screen = UIMgr::Instance()->FindUI<UI_War>()) screen->UpdateMiracleInfoText();
    Dispose();
    WarPopupSteps::ArrowsAndPassCheck();
}

// Closing unlocks nothing and leaves the marker and its saved entry in place.
void UI_MiraclePopups::OnCloseButtonDown() {
    Dispose();
    WarPopupSteps::ShowMainMask(false);
}
