/*
 * Start resolves the references, then RefreshAD asks GameManager for the ad state and the answer's
 * callback leads to SetState. Every "NotifyAdState" event repeats that query, so the button keeps
 * no ad state of its own.
 */
#include "platform/ADBtn.h"

#include "IRP.h"
#include "boot/AssetsLoaderMgr.h"
#include "core/EventManager.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// The first component of the kind below the object, not on it.
template <class T>
T* ADBtnFirstInChildren(const engine::GameObject* go) {
    // The search begins at the children because the object itself may carry the background image,
    // which must not be taken for the icon.
    const engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (T* found = t->GetChild(i)->gameObject()->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace

void ADBtn::Start() {
    if (!imgAD) imgAD = ADBtnFirstInChildren<engine::Image>(gameObject());
    if (!textAD) textAD = ADBtnFirstInChildren<engine::Text>(gameObject());
    if (!imgBg) imgBg = GetComponent<engine::Image>();
    if (imgBg) _orginBgSprite = imgBg->sprite();
    _toBgSprite = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::Sprite>(
        IRP::Sprites_button_ui_micro_payment_btn_png);
    RefreshAD();
    Fennick::EventManager::Instance()->RegisterEvent<&ADBtn::OnNotifyAdState>("NotifyAdState", this);
    listening_ = true;
}

void ADBtn::OnDestroy() {
    if (listening_)
        Fennick::EventManager::Instance()->RemoveEvent<&ADBtn::OnNotifyAdState>("NotifyAdState", this);
    listening_ = false;
}

void ADBtn::RefreshAD() {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    // The callback holds a Ref and tests it, so an answer that finds the button gone changes
    // nothing.
    engine::Ref<ADBtn> self(this);
    root->GetAdState(
        [self](bool state, const std::string& source) {
            if (self) self->SetState(state, source);
        },
        videoADName);
}

void ADBtn::SetState(bool state, const std::string& msg) {
    if (imgAD)
        imgAD->sprite(AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::Sprite>(
            state ? IRP::Sprites_Shopping_noAD_icon_png : IRP::Sprites_Main_ad_img_png));
    if (!imgBg) return;
    // The pay sprite is never remembered as the normal one; otherwise a second "3" in a row would
    // leave the button with no way back.
    if (!_toBgSprite || imgBg->sprite() != _toBgSprite) _orginBgSprite = imgBg->sprite();
    imgBg->sprite(msg == "3" ? _toBgSprite : _orginBgSprite);
}

void ADBtn::OnNotifyAdState() {
    RefreshAD();
}
