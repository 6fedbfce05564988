/*
 * Runs the store as a frame around two child screens: both tab buttons go through Switch, which
 * sets the highlights, closes the other tab's screen and opens the wanted one. OnView starts on
 * the gift tab, whichever tab was open before. The diamond count and the fund tab's badge are
 * polled in FixedUpdate, so a purchase or a claim need not notify this screen.
 */
#include "events/goblins/UI_Goblins_StorePanel.h"

#include <string>

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/UI_Goblins_Store_FundPanel.h"
#include "events/goblins/UI_Goblins_Store_GiftPanel.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

UI_Goblins_StorePanel* UI_Goblins_StorePanel::Held() {
    return UIMgr::Find<UI_Goblins_StorePanel>(kUIName);
}

void UI_Goblins_StorePanel::Awake() {
    engine::Ref<UI_Goblins_StorePanel> self(this);
    ReplaceClick(closeBtn.get(), [self] {
        if (self) self->Close(false);
    });
    ReplaceClick(btnGift.get(), [self] {
        if (self) self->OpenGiftPanel();
    });
    ReplaceClick(btnBattlePass.get(), [self] {
        if (self) self->OpenBattlePassPanel();
    });
}

void UI_Goblins_StorePanel::OnView() {
    UIBase::OnView();
    OpenGiftPanel();
}

template <class Shown, class Hidden>
void UI_Goblins_StorePanel::Switch(ShopTab* on, ShopTab* off) {
    if (on) on->setSelect(true);
    if (off) off->setSelect(false);
    UIMgr* ui = UIMgr::Instance();
    // Find can return a screen that is hidden, so the active check keeps Close from running on one
    // that is already closed.
    if (Hidden* other = UIMgr::Find<Hidden>(Hidden::kUIName); other && other->gameObject()->activeSelf())
        other->Close(false);
    // Without a container the child screen goes directly under the store.
    ui->TryAsyncOpenUI2<Shown>(Shown::kUIName, Identity, container ? container.get() : transform());
}

void UI_Goblins_StorePanel::OpenGiftPanel() {
    Switch<UI_Goblins_Store_GiftPanel, UI_Goblins_Store_FundPanel>(tabGift.get(), tabBattlePass.get());
}

void UI_Goblins_StorePanel::OpenBattlePassPanel() {
    Switch<UI_Goblins_Store_FundPanel, UI_Goblins_Store_GiftPanel>(tabBattlePass.get(), tabGift.get());
}

void UI_Goblins_StorePanel::FixedUpdate() {
    GameManager* root = GameManager::Instance();
    if (txtDiamond && root && root->PlayerData) txtDiamond->text(std::to_string(root->PlayerData->diamond));
    if (tabBattlePass && tabBattlePass->RDS_img)
        tabBattlePass->RDS_img->SetActive(GoblinsExtManager::Instance()->CheckBPReward());
}
