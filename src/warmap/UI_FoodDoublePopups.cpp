/*
 * Doubles the income multiplier when the player confirms, and takes the village off the map in the
 * same step. Init must supply the tile first, because the confirm handler removes the object at
 * curRow and curColumn. The icon flight outlives the pop-up, and its landing recalculates the
 * income and closes the step.
 */
#include "warmap/UI_FoodDoublePopups.h"

#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "hub/UI_Main.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"
#include "warmap/WarUtils.h"

void UI_FoodDoublePopups::Awake() {
    // The handlers hold a Ref and test it, so a click after disposal does nothing.
    engine::Ref<UI_FoodDoublePopups> self(this);
    if (confirm_btn)
        confirm_btn->onClick().AddListener([self] {
            if (self) self->OnConfirmButtonDown();
        });
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
}

void UI_FoodDoublePopups::OnEnable() {
    WarPopupSteps::OnShown(this);
}

void UI_FoodDoublePopups::Init(int row, int column, int mapType) {
    curRow = row, curColumn = column;
    if (txt) txt->text(LocalizationHelper::GetWord("全体收益翻倍"));
    if (icon_img)
        icon_img->sprite(engine::Resources::Load<engine::Sprite>(WarUtils::GetVallageIcon(mapType)));
}

void UI_FoodDoublePopups::OnConfirmButtonDown() {
    // The removal also yields the point from which the icon flies, so it comes before the flight.
    const engine::Vector3 from = WarPopupSteps::TakeObject(ObjectType::FoodDouble, curRow, curColumn);
    // Doubled and saved with the tile's removal: a quit during the flight keeps both or neither.
    if (GameManager* root = GameManager::Instance()) root->powerPerMult = root->powerPerMult * BigNumber(2.0);
    GameManager::Save(true);
    if (UI_War* war = UIMgr::Instance()->FindUI<UI_War>()) war->UpdateVillageInfoText();
    WarPopupSteps::FlyIcons(
        from, WarPopupSteps::Bar::Develop, "Prefabs/UI/UI_DoubleCoin", 1,
        [] {
            // Captures nothing of the pop-up, which is disposed of right after the flight starts.
            if (GameManager* root = GameManager::Instance()) root->ReCalculatePower();
            if (UI_Main* main = UIMgr::Instance()->FindUI<UI_Main>()) main->RefreshPowerPer();
            WarPopupSteps::CloseStep();
        },
        true);
    Dispose();
}

// Declining leaves both the tile and the multiplier as they were.
void UI_FoodDoublePopups::OnCloseButtonDown() {
    WarPopupSteps::ShowMainMask(false);
    Dispose();
}
