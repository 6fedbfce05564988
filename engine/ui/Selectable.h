// Base of the controls (buttons, toggles, sliders, input fields, dropdowns): interactable or
// not (also through canvas groups), selected by a press, and showing its state (normal,
// highlighted, pressed, selected, disabled) by tinting or swapping its target graphic.
#pragma once

#include <memory>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Image;

// The tints for Transition::ColorTint, one for each selection state. DoStateTransition picks one,
// scales it by colorMultiplier and cross-fades the target graphic to it.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    // Used for changes caused by events; an instant transition, as on enabling or in the style
    // setters, passes 0 instead.
    float fadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
    ENGINE_FIELDS(normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier,
                  fadeDuration)
};

// The override sprites for Transition::SpriteSwap. There is no entry for the normal state, because
// that state removes the override.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    ENGINE_FIELDS(highlightedSprite, pressedSprite, selectedSprite, disabledSprite)
};

// Derived controls extend the event handlers and should still call the base versions: those keep
// the state flags current and trigger the restyling.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    static constexpr const char* kTypeName = "engine.UI.Selectable";
    // DoStateTransition acts on ColorTint and SpriteSwap only; with None or Animation it leaves
    // the graphic as it is.
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    // OnPointerDown tests only for None, with which a press shows as pressed but does not select
    // the control.
    enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    // The order here is not the priority; currentSelectionState decides which state wins when
    // several apply.
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    // Turning this off also gives up the event system's selection if this object holds it. Setting
    // the present value again does nothing.
    void interactable(bool v);
    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    // The style setters evaluate instantly, so a new look appears at once instead of fading in
    // from the old one.
    void transition(Transition t) {
        transition_ = t;
        Evaluate(true);
    }
    const ColorBlock& colors() const { return colors_; }
    void colors(const ColorBlock& c) {
        colors_ = c;
        Evaluate(true);
    }
    const SpriteState& spriteState() const { return spriteState_; }
    void spriteState(const SpriteState& s) {
        spriteState_ = s;
        Evaluate(true);
    }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    // Does not restyle by itself; the new graphic takes on the state at the next Evaluate. If none
    // is set by Awake, the Graphic on the same object is used.
    void targetGraphic(Graphic* g) { targetGraphic_ = g; }
    Image* image() const;
    NavigationMode navigation() const { return navigation_; }
    void navigation(NavigationMode m) { navigation_ = m; }
    SelectionState currentSelectionState() const;

    // Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() override { Evaluate(true); }

    ENGINE_UI_FIELDS(Selectable, UIBehaviour, interactable, transition, colors, spriteState, targetGraphic,
                     navigation)

protected:
    // Does nothing while the component is inactive or disabled; OnEnable catches up by evaluating
    // instantly.
    void Evaluate(bool instant);
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Independent of each other, so several can be true at once. OnDisable clears all three.
    bool isPointerInside_ = false, isPointerDown_ = false, hasSelection_ = false;

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Ref<Graphic> targetGraphic_;
    NavigationMode navigation_ = NavigationMode::Automatic;
};

}  // namespace engine
