/*
 * Turns pointer and selection events into one visual state. The handlers record what happened in
 * three shared flags (pointer inside, pointer down, selected) and call Evaluate, which gets the
 * state from currentSelectionState and hands it to DoStateTransition to restyle the target
 * graphic. Which object is selected is decided by the event system: a press or Select asks it for
 * the selection, and OnSelect and OnDeselect record the outcome.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::interactable(bool v) {
    if (interactable_ == v) return;
    // Stored before the selection is dropped, so a state worked out during the deselection is
    // already Disabled.
    interactable_ = v;
    if (!v) {
        EventSystem* es = EventSystem::current();
        if (es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    }
    Evaluate(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic_.get());
}

// The first match wins, so the order of the tests is the priority. A control that is held,
// selected and under the pointer shows Pressed; once released it shows Selected, not Highlighted,
// although the pointer is still inside.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    EventSystem* es = EventSystem::current();
    if (IsInteractable() && navigation_ != NavigationMode::None && es)
        es->SetSelectedGameObject(gameObject(), &e);
    // Set even when the control is not interactable; currentSelectionState tests Disabled first,
    // so the press does not show.
    isPointerDown_ = true;
    Evaluate(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    Evaluate(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    Evaluate(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The pressed flag is left alone, so a control held while the pointer slides off it still
    // shows Pressed until OnPointerUp.
    isPointerInside_ = false;
    Evaluate(false);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    Evaluate(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    Evaluate(false);
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EventSystem* es = EventSystem::current();
    // OnDisable cleared the flag, so it is read back from the event system, which may still have
    // this object selected.
    hasSelection_ = es && es->currentSelectedGameObject() == gameObject();
    Evaluate(true);
}

void Selectable::OnDisable() {
    isPointerDown_ = isPointerInside_ = hasSelection_ = false;
    // Goes round Evaluate, which returns early unless the component is active and enabled, so the
    // graphic is reset to its normal look in any case.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Evaluate(bool instant) {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    if (transition_ == Transition::ColorTint) {
        Color c = colors_.normalColor;
        switch (state) {
            case SelectionState::Normal:
                c = colors_.normalColor;
                break;
            case SelectionState::Highlighted:
                c = colors_.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors_.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors_.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors_.disabledColor;
                break;
        }
        g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true, true);
    } else if (transition_ == Transition::SpriteSwap) {
        auto* img = dynamic_cast<Image*>(g);
        if (!img) return;
        std::shared_ptr<Sprite> s;
        switch (state) {
            case SelectionState::Highlighted:
                s = spriteState_.highlightedSprite;
                break;
            case SelectionState::Pressed:
                s = spriteState_.pressedSprite;
                break;
            case SelectionState::Selected:
                s = spriteState_.selectedSprite;
                break;
            case SelectionState::Disabled:
                s = spriteState_.disabledSprite;
                break;
            // The sprite stays null, so the image is given no override; a state whose sprite was
            // not set ends the same way.
            case SelectionState::Normal:
                break;
        }
        img->overrideSprite(s);
    }
}

}  // namespace engine
