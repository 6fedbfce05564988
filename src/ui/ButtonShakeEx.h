// Starts or stops the attention pulse of any object, giving it a ButtonShake when it has none.
#pragma once

#include "engine/core/GameObject.h"
#include "ui/ButtonShake.h"

class ButtonShakeEx {
public:
    static void DoShake(engine::GameObject* target, bool open) {
        if (!target) return;
        ButtonShake* shake = target->GetComponent<ButtonShake>();
        if (!shake) shake = target->AddComponent<ButtonShake>();
        shake->DoShake(open);
    }
};
