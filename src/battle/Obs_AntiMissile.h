// A shield against homing missiles: a missile that touches it dies, with a chance of antiRate
// percent.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collision.h"

class Obs_AntiMissile : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Obs_AntiMissile";

    bool isOpen = true;
    float antiRate = 100;

    void OnTriggerEnter(engine::Collider* other) override { Block(other); }
    void OnCollisionEnter(const engine::Collision& collision) override { Block(collision.collider); }

    ENGINE_COMPONENT_FIELDS(Obs_AntiMissile, engine::MonoBehaviour, isOpen, antiRate)

private:
    void Block(engine::Collider* other);
};
