/*
 * Binds to the manager in Awake, reads the current result in Start, and unbinds in OnDestroy; both
 * the first read and later callbacks end in Refresh.
 */
#include "ui/RedDot/Item_RedDot.h"

#include "engine/core/GameObject.h"
#include "ui/RedDot/RedDotManager.h"
#include "ui/RedDot/RedDotUtilities.h"

namespace RedDotSystem {

void Item_RedDot::Awake() {
    BindChangeAllRedDotNames(true);
}

void Item_RedDot::Start() {
    RefreshRedDotView();
}

void Item_RedDot::OnDestroy() {
    BindChangeAllRedDotNames(false);
}

void Item_RedDot::BindChangeAllRedDotNames(bool bind) {
    // The callback is built anew for unbinding and matched by equality. _redDotName must stay the
    // same from Awake to OnDestroy, or the unbind searches another name's list.
    auto callback = RedDotRefreshCallback::Member<&Item_RedDot::OnRedDotRefresh>(this);
    if (bind)
        RedDotManager::Singleton().BindRedDotName(_redDotName, std::move(callback));
    else
        RedDotManager::Singleton().UnbindRedDotName(_redDotName, callback);
}

void Item_RedDot::RefreshRedDotView() {
    auto [result, type] = RedDotManager::Singleton().GetRedDotNameResult(_redDotName);
    OnRedDotRefresh(_redDotName, result, type);
}

void Item_RedDot::OnRedDotRefresh(const std::string& name, int32_t result, RedDotType type) {
    if (name != _redDotName) return;
    Refresh(result > 0, RedDotUtilities::GetRedDotResultText(result, type));
}

// Dot and label are independent: an empty text hides only the label, and either reference may be
// unset.
void Item_RedDot::Refresh(bool show, const std::string& text) {
    if (engine::Image* dot = _imageRedDot.get()) dot->gameObject()->SetActive(show);
    if (engine::Text* label = _textRedDot.get()) {
        label->gameObject()->SetActive(!text.empty());
        label->text(text);
    }
}

}  // namespace RedDotSystem
