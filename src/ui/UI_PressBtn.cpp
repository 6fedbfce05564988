/*
 * Taps and drag starts share one press path, which runs the actions and then pops the scale; a
 * drag end uses the skill and shrinks back. The interactable flag gates both. Each scale change
 * first completes the running tween, so two never compete for the transform.
 */
#include "ui/UI_PressBtn.h"

#include <algorithm>

#include "battle/BattleManager.h"

#include "core/TimerManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"

void UI_PressBtn::AddClickListener(Action action) {
    if (std::find(onClick.begin(), onClick.end(), action) == onClick.end())
        onClick.push_back(std::move(action));
}

void UI_PressBtn::Press() {
    if (!interactable) return;
    // The loop runs over a copy because an action may add or clear listeners, which would
    // invalidate iterators into onClick.
    auto actions = onClick;
    for (const auto& a : actions)
        if (a && *a) (*a)();
    PopScale();
}

void UI_PressBtn::OnPointerClick(engine::PointerEventData&) {
    Press();
}
void UI_PressBtn::OnBeginDrag(engine::PointerEventData&) {
    Press();
}

void UI_PressBtn::OnEndDrag(engine::PointerEventData&) {
    if (!interactable) return;
    BattleManager::Instance()->RealUseSkill();
    ReccoverScale();
}

void UI_PressBtn::PopScale() {
    engine::DOKill(transform(), true);
    engine::DOScale(transform(), Scale, animaDuration);
}

void UI_PressBtn::ReccoverScale() {
    engine::DOKill(transform(), true);
    engine::DOScale(transform(), 1.0f, animaDuration);
}

void UI_PressBtn::ResetScale() {
    // The reference lets the delayed callback notice that the button has been destroyed.
    engine::Ref<UI_PressBtn> self(this);
    TimerManager::Instance()->ApplyTimer(
        animaDuration + engine::Time::fixedDeltaTime(),
        [self] {
            if (self) self->ReccoverScale();
        },
        true);
}
