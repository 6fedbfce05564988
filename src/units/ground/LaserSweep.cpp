/*
 * Swings a weapon object between two angles measured from the owner's facing. StartLaser sets the
 * arc and shows the weapon, Tick moves it each frame, and EndLayser hides it, called by Tick once
 * the time has passed or from outside to cut the sweep short.
 */
#include "units/ground/LaserSweep.h"

#include <algorithm>
#include <limits>

#include "battle/BaseSoldier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

LaserSweep::LaserSweep(BattleCamp camp_, HostWeapon* weapon_, BaseSoldier* owner_)
    : weapon(weapon_), owner(owner_), camp(camp_) {
    if (!weapon_) return;
    weapon_->damageCount = std::numeric_limits<int>::max();
    // The weapon's hits now go to this object, so it must live as long as the weapon can hit.
    weapon_->SetHost(this);
}

void LaserSweep::Point(float degrees) {
    HostWeapon* w = weapon.get();
    if (!w || !owner) return;
    w->transform()->rotation(engine::Quaternion::AngleAxis(degrees, engine::Vector3::up()) *
                             owner->transform()->rotation());
}

void LaserSweep::StartLaser(float s, float e, float sweepTime) {
    s_angle = s;
    e_angle = e;
    time = sweepTime;
    timer = 0;
    // Turned before it is shown, so it does not appear at its old angle.
    Point(s);
    if (HostWeapon* w = weapon.get()) w->gameObject()->SetActive(true);
    playing = true;
}

void LaserSweep::Tick(float frameTime) {
    if (!playing) return;
    timer += frameTime;
    if (timer <= time) {
        // A time of 0 or less has no way to go: the sweep stands at its start until it ends.
        const float share = time > 0 ? std::clamp(timer / time, 0.0f, 1.0f) : 0.0f;
        // From -23 to 25 over 1 s, 0.5 s in gives -23 + 48 * 0.5 = 1 degree.
        Point(s_angle + (e_angle - s_angle) * share);
    } else {
        EndLayser();
    }
}

void LaserSweep::EndLayser() {
    Point(e_angle);
    if (HostWeapon* w = weapon.get()) w->gameObject()->SetActive(false);
    playing = false;
}
