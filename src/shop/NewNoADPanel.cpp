/*
 * Binds the panel's widgets by child path, then fills in the uses held, the price and the state of
 * the buy button. Awake wires the click and the NotifyNewNoAD event, Start draws the panel for the
 * first time, and each later event draws it again through RefreshUI. Whether buying is allowed
 * comes through a callback, so the button and its texts switch only with that answer.
 */
#include "shop/NewNoADPanel.h"

#include <string>

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shop/AdFreeManager.h"
#include "shop/Purchaser.h"
#include "shop/SubsidyItem.h"
#include "ui/ButtonClick.h"

namespace {

// Gives an empty reference when the path or the component is missing, which is why the widgets are
// tested before use.
template <class T>
engine::Ref<T> NewNoADPart(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return engine::Ref<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

void ShowNewNoADText(engine::Text* text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

void NewNoADPanel::Awake() {
    _textRemainFreeCount = NewNoADPart<engine::Text>(transform(), "Active/Text");
    _btnBuy = NewNoADPart<engine::Button>(transform(), "Bottom/btnBuy");
    _textBuyMoney = NewNoADPart<engine::Text>(transform(), "Bottom/btnBuy/Text");
    _textBuyFreeCount = NewNoADPart<engine::Text>(transform(), "Bottom/btnBuy/Text (2)");
    _textNotBuy = NewNoADPart<engine::Text>(transform(), "Bottom/btnBuy/Text (1)");
    engine::Ref<NewNoADPanel> self(this);
    ReplaceClick(_btnBuy.get(), [self] {
        if (self) self->OnBtnBuy();
    });
    noAdHandle_ = Fennick::EventManager::Instance()->RegisterEvent("NotifyNewNoAD", [self] {
        if (self) self->RefreshUI();
    });
}

void NewNoADPanel::Start() {
    RefreshUI();
}

void NewNoADPanel::OnDestroy() {
    Fennick::EventManager::Instance()->RemoveEvent(noAdHandle_);
}

void NewNoADPanel::RefreshUI() {
    AdFreeManager* manager = AdFreeManager::Instance();
    const AdFreeCfg* row = manager->GetCurCfgLevelCfg();
    GameManager* root = GameManager::Instance();
    // Shows 0 while there is no player data.
    const int held = root && root->PlayerData ? root->PlayerData->cardAdFreeCount : 0;
    if (_textRemainFreeCount) _textRemainFreeCount->text(engine::NetFormat::Format("免广告次数:{0}次", held));
    if (row && _textBuyMoney) {
        _textBuyMoney->text(Purchaser::getProductPrice(row->ProductID));
        SubsidyItem::AddOrRefreshComp(_textBuyMoney.get(), row->ProductID);
    }
    if (row && _textBuyFreeCount)
        _textBuyFreeCount->text(engine::NetFormat::Format("免广告{0}次", row->AdFreeCount));
    // The answer may come after the panel is gone, so the callback tests self before touching the
    // widgets.
    engine::Ref<NewNoADPanel> self(this);
    manager->GetCanBuyAdCard([self](bool canBuy) {
        if (!self) return;
        if (self->_btnBuy) self->_btnBuy->interactable(canBuy);
        ShowNewNoADText(self->_textBuyMoney.get(), canBuy);
        ShowNewNoADText(self->_textBuyFreeCount.get(), canBuy);
        ShowNewNoADText(self->_textNotBuy.get(), !canBuy);
    });
}

void NewNoADPanel::OnBtnBuy() {
    // The row is read again at the click, so the order follows the step current now, not the one
    // last drawn.
    if (const AdFreeCfg* row = AdFreeManager::Instance()->GetCurCfgLevelCfg())
        Purchaser::OnPurchaseClick(row->ProductID);
}
