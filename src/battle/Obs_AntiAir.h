// An anti-air net: flying soldiers inside it move at speedRate and at full rate once they leave.
#pragma once

#include "engine/core/MonoBehaviour.h"

class BaseSoldier;

class Obs_AntiAir : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Obs_AntiAir";

    bool isOpen = true;
    float speedRate = 0.3f;

    void OnTriggerEnter(engine::Collider* other) override { Slow(other, speedRate); }
    void OnTriggerStay(engine::Collider* other) override { Slow(other, speedRate); }
    void OnTriggerExit(engine::Collider* other) override { Slow(other, 1); }

    ENGINE_COMPONENT_FIELDS(Obs_AntiAir, engine::MonoBehaviour, isOpen, speedRate)

private:
    void Slow(engine::Collider* other, float rate) const;
};
