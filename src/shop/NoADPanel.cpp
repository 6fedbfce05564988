/*
 * Asks whether videos are already skipped and sets the button and the ad icon from the answer.
 * Awake picks the source by mode, the new one or the card state, and both feed
 * HandelUIByIsNoAdState. A click opens the offer, whose result returns to NoADVerifyCallback and
 * can end in the same HideNoAdButton.
 */
#include "shop/NoADPanel.h"

#include "IRP.h"
#include "boot/AssetsLoaderMgr.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "shop/AdFreeManager.h"
#include "shop/Purchaser.h"
#include "ui/ButtonClick.h"

void NoADPanel::Awake() {
    // Hidden first, so the button does not show while the answer is awaited.
    if (noADButton) noADButton->gameObject()->SetActive(false);
    engine::Ref<NoADPanel> self(this);
    auto answer = [self](bool noAd) {
        if (self) self->HandelUIByIsNoAdState(noAd);
    };
    if (AdFreeManager::Instance()->IsNewModeEnabled)
        AdFreeManager::Instance()->GetNoAdCardStatus(answer);
    else
        Purchaser::QueryCardState(ShopCard::免广告卡, answer);
}

void NoADPanel::HandelUIByIsNoAdState(bool noAd) {
    if (noAd) {
        HideNoAdButton();
        return;
    }
    if (!noADButton) return;
    // Even a player who still sees videos gets no button while the shop is closed to them.
    const bool open = Fennick::GameUtils::Instance()->CheckOpenShopping(false);
    noADButton->gameObject()->SetActive(open);
    if (!open) return;
    engine::Ref<NoADPanel> self(this);
    ReplaceClick(noADButton.get(), [self] {
        if (self) self->OnNoADButtonClick();
    });
}

void NoADPanel::HideNoAdButton() {
    if (noADButton) noADButton->gameObject()->SetActive(false);
    if (adButtonImage)
        adButtonImage->sprite(AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::Sprite>(
            IRP::Sprites_Shopping_noAD_icon_png));
    else
        Fennick::LogMgr::LogNormal("NoADPanel: HideNoAdButton: adButtonImage is null");
    transform()->localScale({1, 1, 1});
}

void NoADPanel::OnNoADButtonClick() {
    engine::Ref<NoADPanel> self(this);
    AdFreeManager::Instance()->OpenNoAdPanel("OnNoADButtonClick", [self](bool bought) {
        if (self) self->NoADVerifyCallback(bought);
    });
}

void NoADPanel::NoADVerifyCallback(bool bought) {
    // A purchase that did not go through leaves the button in place for another try.
    if (bought) HideNoAdButton();
}
