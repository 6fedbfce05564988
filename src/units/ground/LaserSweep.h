// The beam sweep: a weapon turned about the up axis from a start to an end angle (degrees from
// its owner's facing of each frame) over a time, then put away. Each unit with a beam nests its
// LaserAttack on it and keeps its own hit rule (OnWeaponEnter); the owner ticks it every frame,
// whatever its state, so a sweep goes on into whatever follows the attack.
#pragma once

#include "battle/BattleCamp.h"
#include "battle/HostWeapon.h"
#include "battle/IHostWeaponSoldier.h"
#include "engine/core/Object.h"

class BaseSoldier;

class LaserSweep : public IHostWeaponSoldier {
public:
    // Takes the weapon: no hit limit, this sweep its host.
    LaserSweep(BattleCamp camp, HostWeapon* weapon, BaseSoldier* owner);

    engine::Ref<HostWeapon> weapon;
    BaseSoldier* owner = nullptr;
    BattleCamp camp = BattleCamp::PC;  ///< fixed at creation
    float s_angle = 0;
    float e_angle = 0;
    float time = 0;  ///< seconds from start to end angle
    bool playing = false;
    float timer = 0;  ///< seconds since StartLaser

    // Stores the sweep, points the weapon at the start angle and shows it.
    virtual void StartLaser(float s, float e, float sweepTime);
    // While playing: the angle at timer / time of the way; past the time, EndLayser.
    void Tick(float frameTime);
    // The weapon at the end angle and hidden; not playing.
    virtual void EndLayser();

    BattleCamp GetSoldierCamp() const override { return camp; }
    void OnWeaponStay(HostWeapon* /*weapon*/, engine::Collider* /*other*/) override {}
    void OnWeaponExit(HostWeapon* /*weapon*/, engine::Collider* /*other*/) override {}

private:
    void Point(float degrees);
};
