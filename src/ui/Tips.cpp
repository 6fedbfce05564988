/*
 * Fills in the toast's texts and icon, starts its slide and sets the timer that destroys it.
 */
#include "ui/Tips.h"

#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIMgr.h"

void Tips::Show(const Notification& info) {
    // Short toasts spend a third of their life sliding: 0.9 s gives 0.3 s.
    if (info.duration <= 1) animDuration = info.duration / 3;
    // A canvas 1334 high with the default offset gives 667 - 180 = 487.
    float top = UIMgr::Instance()->canvasHeight * 0.5f - tweenAnimaOffset;
    // On real time, like the removal, so toasts move while game time is stopped.
    engine::DOLocalMoveY(transform(), top, animDuration)->SetUpdate(true);
    if (title) title->text(info.title);
    if (message) message->text(info.message);
    if (info.Icon && Icon) Icon->sprite(info.Icon);
    // The toast may be gone before the timer fires, so the callback checks a Ref.
    engine::Ref<engine::GameObject> self(gameObject());
    TimerManager::Instance()->ApplyTimer(
        info.duration,
        [self] {
            if (self) engine::Object::Destroy(self.get());
        },
        true);
}
