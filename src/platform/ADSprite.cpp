/*
 * Start finds the image, queries GameManager and subscribes to "NotifyAdState"; each notice
 * repeats the query, and its callback ends in SetState.
 */
#include "platform/ADSprite.h"

#include "IRP.h"
#include "boot/AssetsLoaderMgr.h"
#include "core/EventManager.h"
#include "economy/GameManager.h"

void ADSprite::Start() {
    if (!imgAD) imgAD = GetComponent<engine::Image>();
    RefreshAD();
    Fennick::EventManager::Instance()->RegisterEvent<&ADSprite::OnNotifyAdState>("NotifyAdState", this);
    listening_ = true;
}

void ADSprite::OnDestroy() {
    // Nothing was registered if the object goes away before Start has run.
    if (listening_)
        Fennick::EventManager::Instance()->RemoveEvent<&ADSprite::OnNotifyAdState>("NotifyAdState", this);
    listening_ = false;
}

void ADSprite::RefreshAD() {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    // Tested in the callback, so a late answer does not touch a lost icon.
    engine::Ref<ADSprite> self(this);
    root->GetAdState(
        [self](bool state, const std::string&) {
            if (self) self->SetState(state);
        },
        Shop::VideoADName::Common);
}

void ADSprite::SetState(bool state) {
    // Recorded even when there is no image to change.
    _state = state;
    if (imgAD)
        imgAD->sprite(AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::Sprite>(
            state ? IRP::Sprites_Shopping_noAD_icon_png : IRP::Sprites_Main_ad_img_png));
}

void ADSprite::OnNotifyAdState() {
    RefreshAD();
}
