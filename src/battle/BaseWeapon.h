// The weapon base class, as far as the asset pools need it so far: the reset a pooled weapon gets
// when it is handed out. The battle runtime completes it.
#pragma once

#include "engine/core/MonoBehaviour.h"

class BaseWeapon : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "BaseWeapon";

    // Back to the state of a fresh copy.
    virtual void Reset() {}

    ENGINE_COMPONENT(BaseWeapon, engine::MonoBehaviour)
};
