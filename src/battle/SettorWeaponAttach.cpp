#include "battle/SettorWeaponAttach.h"

#include "battle/BaseWeapon.h"
#include "battle/HostWeapon.h"
#include "battle/SectorCollider.h"

void SettorWeaponAttach::Awake() {
    auto* sector = GetComponent<SectorCollider>();
    BaseWeapon* found = GetComponent<BaseWeapon>();
    // A carried weapon's contact handlers are its own and stay out of the cone's chains.
    if (!sector || !found || dynamic_cast<HostWeapon*>(found)) return;
    // Detached weapons act on entries only (their standard hit, a blast's contact, a burning
    // area's entry), so a cone feeds them entries alone: what leaves the cone stays counted.
    engine::Ref<BaseWeapon> weapon = found;
    sector->AddTriggerEnter([weapon](engine::Collider* other) {
        if (BaseWeapon* w = weapon.get()) w->OnTriggerEnter(other);
    });
}
