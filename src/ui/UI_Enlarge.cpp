/*
 * Starts a single endless scale tween; out and back takes twice duration, one second by default.
 */
#include "ui/UI_Enlarge.h"

#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"

void UI_Enlarge::Start() {
    engine::DOScale(transform(), targetScale, duration)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        ->SetUpdate(true);
}
