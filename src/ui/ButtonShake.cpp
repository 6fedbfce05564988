/*
 * Acts only when the state changes, so a repeated call neither restarts the running pulse nor
 * stacks a second one.
 */
#include "ui/ButtonShake.h"

#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tween.h"

void ButtonShake::DoShake(bool open) {
    if (open == shakeState) return;
    shakeState = open;
    engine::DOKill(transform());
    if (open)
        engine::DOScale(transform(), engine::Vector3(kScale, kScale, 0), kSeconds)
            ->SetLoops(-1, engine::LoopType::Yoyo);
}
