/*
 * Fires the crossbowman's bolts. The attack and volley states call AttackShot and VolleyShot,
 * which read the property record, check the bolt speed and hand Shoot a direction. Shoot then sets
 * up a bolt from AssetsManager and launches it; without a CrossbowmanProperty neither shot is
 * fired.
 */
#include "units/ground/Crossbowman.h"

#include "battle/FiredWeapon.h"
#include "boot/AssetsManager.h"
#include "ui/SoundMgr.h"

std::unique_ptr<BaseAI> Crossbowman::GetAI() {
    return std::make_unique<CrossbowmanAI>();
}

float Crossbowman::NearAtkRate() const {
    const auto* stats = GetProperty<CrossbowmanProperty>();
    return stats ? stats->nearAtkRate : 0.5f;
}

FiredWeapon* Crossbowman::Shoot(engine::Vector3 dir, float flySpeed, float flyTime, bool playSound) {
    auto* bolt = AssetsManager::Instance()->ApplyWeapon<FiredWeapon>(weapon);
    if (!bolt) return nullptr;
    bolt->transform()->position(transform()->position());
    bolt->weaponCamp = soldierCamp;
    bolt->weaponAttack = soldierProperty ? soldierProperty->Attack : BigNumber();
    // Flattened before normalizing, so height takes nothing from the ground speed: an offset of
    // (3, 4, 4) gives (0.6, 0, 0.8).
    dir.y = 0;
    bolt->Fire(soldierGroupType, dir.normalized(), flySpeed, flyTime);
    bolt->gameObject()->SetActive(true);
    if (playSound) SoundMgr::Instance()->PlayRandomTrackSound(soldierGroupType, ShootSound);
    return bolt;
}

namespace {

// The bolt's speed, or none (logged once) when it is not above 0: a bolt at no speed would sit.
std::optional<float> CrossbowmanSpeed(Crossbowman* self, const CrossbowmanProperty& stats) {
    // Distance 0 gives a flight time of 0 s, which still counts as a value; only a refused speed
    // yields none.
    if (!BowLine::FlightTime(self, 0, stats.shootSpeed, self->shotRefusedLogged)) return std::nullopt;
    return stats.shootSpeed;
}

}  // namespace

void CrossbowmanAI::AttackShot(Crossbowman* self, BaseSoldier* target) {
    const auto* stats = self->GetProperty<CrossbowmanProperty>();
    if (!stats) return;
    if (auto speed = CrossbowmanSpeed(self, *stats))
        self->Shoot(target->transform()->position() - self->transform()->position(), *speed,
                    stats->arrowFlyTime, true);
}

void CrossbowmanAI::VolleyShot(Crossbowman* self) {
    const auto* stats = self->GetProperty<CrossbowmanProperty>();
    if (!stats) return;
    auto speed = CrossbowmanSpeed(self, *stats);
    if (!speed) return;
    // At the default arrowFlyTime of 10 a volley bolt flies 100 s.
    self->Shoot(self->skillTargetPos - self->transform()->position(), *speed, stats->arrowFlyTime * 10,
                false);
    SoundMgr::Instance()->PlayRandomSoundSingleTrack(self->ShootSound);
}
