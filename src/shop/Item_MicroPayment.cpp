/*
 * Ties a toggle to one micro-payment offer. InitData stores the offer and the callback, TryShow
 * asks for the ad state and shows or hides the toggle when the answer comes, and CheckRun places
 * the order. The choice is kept per id in MicroPaymentManager: Refresh and OnToggle write it
 * there, and CheckRun reads it back.
 */
#include "shop/Item_MicroPayment.h"

#include <string>

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shop/ShoppingConfig.h"

namespace {

// Yields null for a null root or a path that is not found, so the widgets are tested before use.
template <class T>
T* Part(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void Item_MicroPayment::Start() {
    engine::Transform* toggle = transform()->Find("Toggle");
    _tg = Part<engine::Toggle>(transform(), "Toggle");
    _textCount = Part<engine::Text>(toggle, "layout/textCount");
    _textDesc = Part<engine::Text>(toggle, "layout/textDesc");
    if (_tg) {
        _tg->onValueChanged().RemoveAllListeners();
        engine::Ref<Item_MicroPayment> self(this);
        _tg->onValueChanged().AddListener([self](bool isOn) {
            if (self) self->OnToggle(isOn);
        });
    }
    // An answer that came before Start had no widgets to fill, so its stored result is applied
    // here again.
    gameObject()->SetActive(_tryShowSuc);
    if (_tryShowSuc) Refresh();
}

void Item_MicroPayment::InitData(MicroPaymentId id, std::function<void(bool)> cb) {
    Id = id;
    _cfg = Shop::MicroPaymentManager::Instance()->GetCfgById(id);
    _cb = std::move(cb);
}

void Item_MicroPayment::TryShow() {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    engine::Ref<Item_MicroPayment> self(this);
    root->GetAdState(
        [self](bool exempt, const std::string&) {
            if (!self) return;
            self->_tryShowSuc = Shop::MicroPaymentManager::Instance()->enabled() && !exempt;
            self->gameObject()->SetActive(self->_tryShowSuc);
            if (self->_tryShowSuc) self->Refresh();
        },
        Shop::VideoADName::Common);
}

void Item_MicroPayment::Refresh() {
    if (_cfg) {
        ConfigManager* configs = ConfigManager::Instance();
        const ProductConfig* product = configs && configs->ShoppingConfig
                                           ? configs->ShoppingConfig->getConfigById(_cfg->ProductID)
                                           : nullptr;
        // A price of 6 shows as 60; the cast drops any fraction left after the multiplication.
        if (_textCount && product) _textCount->text(std::to_string(static_cast<int>(product->price * 10)));
    }
    if (_textDesc) _textDesc->text("免广告");
    // Hands over the toggle's present state, so CheckRun has a value even if the player never
    // touches it.
    Shop::MicroPaymentManager::Instance()->SetIsSelect(Id, IsSelect());
}

void Item_MicroPayment::OnToggle(bool isOn) {
    Shop::MicroPaymentManager::Instance()->SetIsSelect(Id, isOn);
}

bool Item_MicroPayment::IsSelect() const {
    return _tg && _tg->isOn();
}

bool Item_MicroPayment::CheckRun() {
    if (!Shop::MicroPaymentManager::Instance()->GetIsSelectById(Id)) return false;
    // The callback is copied so that the purchase result can reach it without going through this
    // component.
    std::function<void(bool)> cb = _cb;
    Shop::MicroPaymentManager::Instance()->OnPurchaseClick(Id, [cb](bool ok) {
        if (cb) cb(ok);
    });
    // True means the order was handed over, not that it succeeded; the outcome comes through the
    // callback.
    return true;
}
