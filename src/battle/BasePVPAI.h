// The commander of the enemy side of a battle scene, made from its template when the mode's
// scene step installs it and started when the battle begins. The enemy commander work builds
// the commanders on it.
#pragma once

#include "engine/core/MonoBehaviour.h"

class BasePVPAI : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "BasePVPAI";

    // Starts the commander; the battle manager calls it when the battle begins.
    virtual void InitAI() {}

    ENGINE_COMPONENT(BasePVPAI, engine::MonoBehaviour)
};
