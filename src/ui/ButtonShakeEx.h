// A short shake of a widget about z, drawing the eye to something that can be acted on now.
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"

class ButtonShakeEx {
public:
    static constexpr float kSeconds = 0.6f;
    static constexpr float kDegrees = 12;

    static void DoShake(engine::Transform* target) {
        if (!target) return;
        engine::DOKill(target, true);
        engine::DOShakeRotation(target, kSeconds, engine::Vector3(0, 0, kDegrees));
    }
};
