/*
 * Closes the level-clear pop-up on confirm, turns the main mask off and calls NextLevel. The
 * growth fund and link gift checks follow NextLevel, so they run after the level change has been
 * requested, not before it.
 */
#include "warmap/UI_PassLevelPopups.h"

#include "shop/GrowthFundHelper.h"
#include "shop/LinkGiftManager.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"

void UI_PassLevelPopups::Awake() {
    engine::Ref<UI_PassLevelPopups> self(this);
    if (confirm_btn)
        confirm_btn->onClick().AddListener([self] {
            if (self) self->OnConfirmButtonDown();
        });
}

void UI_PassLevelPopups::OnEnable() {
    WarPopupSteps::OnShown(this);
}

void UI_PassLevelPopups::OnDisView() {
    UIBase::OnDisView();
    WarPopupSteps::ShowMainMask(false);
}

void UI_PassLevelPopups::OnConfirmButtonDown() {
    Dispose();
    WarPopupSteps::ShowMainMask(false);
    WarManager::Instance()->NextLevel();
    GrowthFundHelper::Instance()->CheckPopGrowthFund(true);
    LinkGiftManager::Instance()->CheckGiftState();
}
