// A chain member's trip to its place in the formation, in the chain holder's space.
#pragma once

#include "engine/core/Math.h"
#include "ui/UIBase.h"

class EDEntityPlayer : public UIBase {
public:
    static constexpr const char* kTypeName = "EDEntityPlayer";

    engine::Vector3 underlinePos;

    void Update() override;

    ENGINE_COMPONENT_FIELDS(EDEntityPlayer, UIBase)
};
