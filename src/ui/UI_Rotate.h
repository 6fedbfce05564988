// Turns its object clockwise on screen at rotateSpeed degrees a second of game time.
#pragma once

#include "engine/core/MonoBehaviour.h"

class UI_Rotate : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Rotate";
    float rotateSpeed = 150;

    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_Rotate, engine::MonoBehaviour, rotateSpeed)
};
