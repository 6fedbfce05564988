/*
 * Adds a "more" button to the diamond bag panel: it disposes the pop-up, presses the main screen's
 * shop button and then turns the shop, if found, to kDiamondShopPage.
 */
#include "shop/UI_DiamondPop.h"

#include "hub/UI_Main.h"
#include "shop/UI_Shopping.h"
#include "ui/UIMgr.h"

void UI_DiamondPop::Awake() {
    DiamondBagPanel::Awake();
    if (!more_btn) return;
    engine::Ref<UI_DiamondPop> self(this);
    more_btn->onClick().AddListener([self] {
        if (self) self->OnMoreClick();
    });
}

void UI_DiamondPop::OnMoreClick() {
    Dispose();
    if (UI_Main* main = UI_Main::Find()) main->OnShoppingButtonDown();
    if (UI_Shopping* shop = UIMgr::Instance()->FindUI<UI_Shopping>()) shop->ShowTargetPage(kDiamondShopPage);
}
