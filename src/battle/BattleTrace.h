// What the units of a battle do, told to one listener as it happens: state switches, damage
// taken, projectiles and effects handed out, sounds asked for, animator triggers and camera shakes. Tests'
// recorders listen; with no listener each call site costs one test of a pointer.
#pragma once

#include <string>
#include <typeinfo>

#include "battle/DamageType.h"
#include "battle/SoldierGroupType.h"

namespace engine {
class GameObject;
}
class BaseSoldier;
class BaseWeapon;
class BigNumber;

class BattleTrace {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // A switch the soldier accepted (a dead soldier's refusals are not told).
        virtual void OnSwitch(BaseSoldier* /*soldier*/, const std::type_info& /*state*/) {}
        // Damage that reached the health of a living soldier in battle.
        virtual void OnDamage(BaseSoldier* /*victim*/, const BigNumber& /*amount*/, DamageType /*type*/) {}
        virtual void OnWeapon(const std::string& /*name*/, BaseWeapon* /*weapon*/) {}
        virtual void OnEffect(const std::string& /*name*/, engine::GameObject* /*effect*/) {}
        // A sound asked for on a group's track, or on the single track (group None).
        virtual void OnSound(const std::string& /*name*/, SoldierGroupType /*track*/) {}
        virtual void OnTrigger(BaseSoldier* /*soldier*/, const std::string& /*trigger*/, float /*speed*/) {}
        // A shake of the battle camera asked for.
        virtual void OnShake() {}
    };

    // The one listener, or none.
    static Listener* listener() { return listener_; }
    static void Listen(Listener* l) { listener_ = l; }
    static void ResetForTests() { listener_ = nullptr; }

private:
    static inline Listener* listener_ = nullptr;
};
