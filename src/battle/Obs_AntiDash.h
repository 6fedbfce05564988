// A wall against charges: a charging mounted unit of either side that enters stops its charge;
// with continuious its charge deals no damage until it leaves.
#pragma once

#include "engine/core/MonoBehaviour.h"

class BaseSoldier;
class IDashHelper;

class Obs_AntiDash : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Obs_AntiDash";

    bool isOpen = true;
    bool continuious = false;
    bool isForce = true;  ///< also stops the player's units that the cards exempt

    void OnTriggerEnter(engine::Collider* other) override { Contact(other, true); }
    void OnTriggerStay(engine::Collider* other) override { Contact(other, true); }
    void OnTriggerExit(engine::Collider* other) override;

    ENGINE_COMPONENT_FIELDS(Obs_AntiDash, engine::MonoBehaviour, isOpen, continuious, isForce)

private:
    // The charger on the collider that this obstacle acts on; null otherwise.
    IDashHelper* ChargerOf(engine::Collider* other, BaseSoldier*& soldier) const;
    void Contact(engine::Collider* other, bool inside);
};
