// An enemy's wandering: a random direction for 2.3 to 3.7 s at a time, at half the chain's pace.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "ui/UIBase.h"

class EDEntityEnemy : public UIBase {
public:
    static constexpr const char* kTypeName = "EDEntityEnemy";

    engine::Vector2 moveDirection;  ///< unit vector

    // On (true) restarts the wandering; off (false) stops it.
    void SetDisable(bool flag);
    void Update() override;

    ENGINE_COMPONENT_FIELDS(EDEntityEnemy, UIBase)

private:
    engine::Routine Wander();
};
