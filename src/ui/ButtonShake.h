// An attention pulse for a button: while open, its scale swings to 1.05 and back every 0.5 s of
// game time; closing leaves the scale where the pulse was.
#pragma once

#include "engine/core/MonoBehaviour.h"

class ButtonShake : public engine::MonoBehaviour {
public:
    static constexpr float kScale = 1.05f;
    static constexpr float kSeconds = 0.5f;

    bool shakeState = false;

    void DoShake(bool open);

    ENGINE_COMPONENT_FIELDS(ButtonShake, engine::MonoBehaviour, shakeState)
};
