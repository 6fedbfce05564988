/*
 * Registers for "NotifyNewNoAD" in Awake and drops the registration in OnDestroy; while it stands,
 * a notification asks AdFreeManager for the card status and passes the answer to the caller's
 * callback.
 */
#include "shop/UI_NewNoADPop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "shop/AdFreeManager.h"

void UI_NewNoADPop::Awake() {
    engine::Transform* close = transform()->Find("BtnClose");
    if (engine::Button* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr) {
        engine::Ref<UI_NewNoADPop> self(this);
        button->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
    }
    engine::Ref<UI_NewNoADPop> self(this);
    noAdHandle_ = Fennick::EventManager::Instance()->RegisterEvent("NotifyNewNoAD", [self] {
        if (self) self->OnRefreshNewNoAD();
    });
}

void UI_NewNoADPop::OnDestroy() {
    Fennick::EventManager::Instance()->RemoveEvent(noAdHandle_);
    UIBase::OnDestroy();
}

void UI_NewNoADPop::OnRefreshNewNoAD() {
    engine::Ref<UI_NewNoADPop> self(this);
    // The screen and its optional callback are tested when the answer comes, since either can be
    // gone by then.
    AdFreeManager::Instance()->GetNoAdCardStatus([self](bool held) {
        if (self && self->OnNoADBuyVerify) self->OnNoADBuyVerify(held);
    });
}
