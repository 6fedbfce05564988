/*
 * Pointer clicks and submits share one guarded press, which invokes onClick only while the button
 * is active and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

}  // namespace engine
