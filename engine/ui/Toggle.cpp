/*
 * Carries a change of state from a click, submit or setter to the toggle's group, checkmark and
 * listeners, and holds the group's side of that exchange too. Changes go through Toggle::Set,
 * which consults the group and has it turn the other toggles off; those come back through Set in
 * turn. A toggle counts for its group only while registered, which enabling and disabling see to.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::group(ToggleGroup* g) {
    SetToggleGroup(g, true);
    PlayEffect(true);
}

// With setMember false, group_ stays as it is and only the registration changes: disabling passes
// null to leave the group's list, and enabling registers with the remembered group again.
void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMember) {
    if (group_) group_->UnregisterToggle(this);
    if (setMember) group_ = newGroup;
    if (newGroup && IsActive()) newGroup->RegisterToggle(this);
    if (newGroup && isOn_ && IsActive()) newGroup->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool send) {
    if (isOn_ == value) return;
    // Stored before the group is told: each toggle that NotifyToggleOn switches off asks
    // AnyTogglesOn in its own Set and has to find this one on, or it would switch itself back on.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, send);
        }
    }
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (send) onValueChanged_.Invoke(isOn_);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    isOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(group_.get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool send) {
    // Goes over a copy, because callbacks run by isOn(false) may register or unregister toggles
    // and change toggles_ under the loop.
    for (auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || t == toggle) continue;
        if (send)
            t->isOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& r : toggles_)
        if (r.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& r) { return !r || r.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& r : toggles_)
        if (r && r->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool send) {
    bool old = allowSwitchOff_;
    // Lifted for the loop, otherwise the last toggle to go off would find none on and switch
    // itself back.
    allowSwitchOff_ = true;
    for (auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        if (!r) continue;
        if (send)
            r->isOn(false);
        else
            r->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->isOn(true);
        NotifyToggleOn(toggles_.front().get());
    }
    // With A, B and C registered in that order and B and C on, B stays on.
    auto on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* t : on)
            if (t != first) t->isOn(false);
    }
}

}  // namespace engine
