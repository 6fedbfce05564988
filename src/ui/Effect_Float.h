// Floats its object up and down along its own up axis within heightDifference of where it
// was created, on game time.
#pragma once

#include "engine/core/MonoBehaviour.h"

class Effect_Float : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Effect_Float";
    float speed = 0.03f;
    float heightDifference = 2;
    float initY = 0;
    int moveDir = 1;  ///< 1 up, 2 down

    void Awake() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(Effect_Float, engine::MonoBehaviour, speed, heightDifference)
};
