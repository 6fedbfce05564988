/*
 * Keeps one price text in step with the subsidy record. The static entry points find the component
 * on the text's object or add it there, and each NotifySubsidy event then repeats the rewrite
 * until Remove clears the flag that allows it. A text that no longer shows the normal price ends
 * the updates by itself.
 */
#include "shop/SubsidyItem.h"

#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "shop/Purchaser.h"
#include "shop/SubsidyManager.h"

void SubsidyItem::AddOrRefreshComp(engine::Text* text, const std::string& productId) {
    if (!text || !SubsidyManager::Instance()->enabled()) return;
    SubsidyItem* item = text->gameObject()->GetComponent<SubsidyItem>();
    if (!item) item = text->gameObject()->AddComponent<SubsidyItem>();
    item->AddOrRefresh(productId);
}

void SubsidyItem::RemoveComp(engine::Text* text, const std::string& productId) {
    if (!text || !SubsidyManager::Instance()->enabled()) return;
    if (SubsidyItem* item = text->gameObject()->GetComponent<SubsidyItem>()) item->Remove(productId);
}

void SubsidyItem::Awake() {
    _textPrice = gameObject()->GetComponent<engine::Text>();
    // The object's own text wins; a child's is taken only when there is none.
    if (!_textPrice) _textPrice = gameObject()->GetComponentInChildren<engine::Text>(true);
    engine::Ref<SubsidyItem> self(this);
    notifyHandle_ = Fennick::EventManager::Instance()->RegisterEvent("NotifySubsidy", [self] {
        if (self) self->OnNotifySubsidy();
    });
}

void SubsidyItem::OnDestroy() {
    Fennick::EventManager::Instance()->RemoveEvent(notifyHandle_);
}

void SubsidyItem::AddOrRefresh(const std::string& productId) {
    _productId = productId;
    _canUpdatePrice = true;
    OnNotifySubsidy();
}

void SubsidyItem::Remove(const std::string& /*productId*/) {
    // The event stays registered: the cleared flag alone makes later refreshes return early, and
    // AddOrRefresh can set it again.
    _canUpdatePrice = false;
    SubsidyManager::Instance()->RemoveDelLine(_textPrice.get());
}

void SubsidyItem::OnNotifySubsidy() {
    if (!_canUpdatePrice || !_textPrice) return;
    const std::string text = _textPrice->text();
    const std::string normal = Purchaser::getProductPrice(_productId);
    // An empty normal price is excluded because find would match it in any text. The rewritten
    // text meets this same test at the next refresh, so it has to keep the normal price in it:
    // with a normal price of 6, "4.5(6)" passes and "4.5" does not.
    if (text.empty() || (!normal.empty() && text.find(normal) != std::string::npos)) {
        _textPrice->text(Purchaser::getProductSubsidyPrice(_productId, false));
        SubsidyManager::Instance()->AddOrRefreshDelLine(_textPrice.get(), _productId);
        return;
    }
    Remove(_productId);
    Fennick::LogMgr::LogError("OnNotifySubsidy: _productId:", _productId,
                              "_textPrice:", _textPrice->gameObject()->name());
}
