// Binds the weapon on its object to the SectorCollider there, so every collider inside the cone
// reaches the weapon as a contact.
#pragma once

#include "engine/core/MonoBehaviour.h"

class SettorWeaponAttach : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SettorWeaponAttach";

    void Awake() override;

    ENGINE_COMPONENT(SettorWeaponAttach, engine::MonoBehaviour)
};
