// An on/off control: a click flips it (unless its group keeps it on), its checkmark graphic
// fades in and out, and onValueChanged tells the new state.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// Clicks and submits do nothing while the toggle is inactive or not interactable; the setters work
// on it even then.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static constexpr const char* kTypeName = "engine.UI.Toggle";
    enum class ToggleTransition { None = 0, Fade = 1 };

    bool isOn() const { return isOn_; }
    // Setting the value it already has does nothing, so no callback runs.
    void isOn(bool v) { Set(v, true); }
    // Silences the toggles its group switches off as well as its own callback.
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    ToggleGroup* group() const { return group_.get(); }
    void group(ToggleGroup* g);
    Graphic* graphic() const { return graphic_.get(); }
    // Snaps the new graphic to the present state, with no fade.
    void graphic(Graphic* g) {
        graphic_ = g;
        PlayEffect(true);
    }
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void toggleTransition(ToggleTransition t) { toggleTransition_ = t; }
    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { PlayEffect(true); }

    ENGINE_UI_FIELDS(Toggle, Selectable, isOn, group, graphic, toggleTransition)

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* newGroup, bool setMember);
    void InternalToggle();
    void PlayEffect(bool instant);

    bool isOn_ = false;
    // Remembered while the toggle is disabled, though the group then no longer lists it.
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    // None makes the checkmark jump to its new alpha when the state changes; Fade takes 0.1.
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Event<bool> onValueChanged_;
};

}  // namespace engine
