// A volume that destroys projectiles flying into it, each with a chance of antiRate percent.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collision.h"

class Obs_AntiWeapon : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Obs_AntiWeapon";
    static constexpr float kEffectTime = 0.5f;

    bool isOpen = true;
    std::string DispearEffect;  ///< effect template shown where a projectile vanished
    float antiRate = 100;       ///< percent; 100 always stops, a negative rate never

    // One draw of 0..99 from the seeded random: stopped when it is not above the rate.
    static bool Stops(float antiRate);

    void OnTriggerEnter(engine::Collider* other) override { Block(other); }
    void OnCollisionEnter(const engine::Collision& collision) override { Block(collision.collider); }

    ENGINE_COMPONENT_FIELDS(Obs_AntiWeapon, engine::MonoBehaviour, isOpen, DispearEffect, antiRate)

private:
    void Block(engine::Collider* other);
};
