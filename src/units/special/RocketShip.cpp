/*
 * Runs a warship's attack through a magazine of missiles that is filled and emptied within one
 * attack. The attack sequence turns the ship, calls ApplyWeapon to fill curBullet, and then calls
 * Shoot twice, each call taking the front missile. ReleaseBullet scraps what remains when the
 * attack state exits. Loading has to come before the shots, because a shot from an empty magazine
 * launches nothing and only plays the sound.
 */
#include "units/special/RocketShip.h"

#include "battle/BattleManager.h"
#include "battle/SoldierGroup.h"
#include "battle/SoldierSkill/Volley.h"
#include "boot/AssetsManager.h"
#include "core/EnumExtension.h"
#include "core/Utils.h"
#include "engine/base/Debug.h"
#include "engine/core/ParticleSystem.h"
#include "ui/SoundMgr.h"
#include "units/special/SeaLine.h"

std::unique_ptr<BaseAI> RocketShip::GetAI() {
    return std::make_unique<RocketShipAI>();
}

void RocketShip::onBattleBegin() {
    RemoteSoldier::onBattleBegin();
    SwitchState(StateKey("MarchState"));
}

bool RocketShip::onAlert() {
    // Fliers still raise the alert here, because only hidden units are filtered out, while
    // onSelectTarget passes over them. An alert therefore does not promise a target.
    return SeaLine::Alert(this, true);
}

BaseSoldier* RocketShip::onSelectTarget() {
    return SeaLine::Nearest(this, true);
}

void RocketShip::onDead(bool switchDead) {
    // Calls BaseSoldier's version directly, so RemoteSoldier's own handling, if it has one, does
    // not run. The state switch comes last so that DeadState replaces whatever state the base call
    // chose.
    BaseSoldier::onDead(switchDead);
    SwitchState(StateKey("DeadState"));
}

std::shared_ptr<BaseSkill> RocketShip::GetSkill() {
    return std::make_shared<SoldierSkill::Volley>();
}

void RocketShip::Reset() {
    RemoteSoldier::Reset();
    // A launch switches the effect object on and nothing in the attack switches it off again, so a
    // reset unit has to hide it here.
    if (engine::ParticleSystem* effect = FireEffect.get()) effect->gameObject()->SetActive(false);
}

// Missiles enter the magazine in the order of FirePostion, which is also the firing order. With
// four launch points, the first two missiles are fired and the last two are left for
// ReleaseBullet.
void RocketShip::ApplyWeapon() {
    engine::Transform* parent = transform()->parent();
    SoldierGroup* group = parent ? parent->GetComponent<SoldierGroup>() : nullptr;
    const SoldierProperty* stats = soldierProperty.get();
    for (const engine::Ref<engine::Transform>& point : FirePostion) {
        auto* missile = dynamic_cast<TrackingMissile*>(
            AssetsManager::Instance()->ApplyNewSoldier(soldierAssetType, EnumExtension::GetName(WeaponType)));
        if (!missile) {
            // Nothing is placed at that point: the type names no missile template.
            if (!noMissileLogged)
                engine::Debug::LogError("RocketShip " + gameObject()->name() + ": no missile template for " +
                                        EnumExtension::GetName(WeaponType));
            noMissileLogged = true;
            continue;
        }
        if (group) group->SetSoldierParent(missile);
        missile->soldierCamp = soldierCamp;
        engine::Transform* t = missile->transform();
        // An unset launch point falls back to the ship's own position. The rotation is taken from
        // the ship in either case.
        const engine::Transform* at = point.get() ? point.get() : transform();
        t->position(at->position());
        t->rotation(transform()->rotation());
        missile->SetPitch(missile->InitXAngle);
        if (SoldierProperty* own = missile->soldierProperty.get(); own && stats) {
            // The ship's attack as it stands, with no rate of the missile's type on top.
            own->BaseAttack = stats->Attack;
            own->Attack = stats->Attack;
        }
        BattleManager::Instance()->RegisterLivingWeapon(missile);
        curBullet.emplace_back(missile);
    }
}

// Touches only missiles still in the magazine; a launched one has already been popped and flies on
// after the attack ends. Each gets Real damage equal to its own Health, and one without a property
// record is just switched off.
void RocketShip::ReleaseBullet() {
    for (const engine::Ref<TrackingMissile>& m : curBullet) {
        TrackingMissile* missile = m.get();
        if (!missile) continue;
        if (SoldierProperty* stats = missile->soldierProperty.get())
            missile->onGetDamage(stats->Health, DamageType::Real);
        missile->gameObject()->SetActive(false);
    }
    curBullet.clear();
}

// The front entry is popped before it is checked, so a lost missile still uses up its shot. With
// A, B and C loaded and A shot down, the first shot launches nothing, the second launches B, and C
// stays in the magazine.
TrackingMissile* RocketShip::NextMissile() {
    if (curBullet.empty()) return nullptr;
    TrackingMissile* missile = curBullet.front().get();
    curBullet.pop_front();
    // One shot down on its launch point is lost with its shot.
    return missile && missile->gameObject()->activeSelf() ? missile : nullptr;
}

namespace {

void RocketShipLaunched(RocketShip* self, bool fired) {
    if (fired)
        if (engine::ParticleSystem* effect = self->FireEffect.get()) {
            // The object must be active before Play, as a particle system on an inactive object
            // does not play.
            effect->gameObject()->SetActive(true);
            effect->Play();
        }
    if (!self->ShootSound.empty()) SoundMgr::Instance()->PlayRandomSoundSingleTrack(self->ShootSound);
}

}  // namespace

void RocketShip::Shoot(BaseSoldier* target) {
    TrackingMissile* missile = NextMissile();
    if (missile) missile->Fire(target);
    RocketShipLaunched(this, missile != nullptr);
}

void RocketShip::Shoot(engine::Vector3 point) {
    TrackingMissile* missile = NextMissile();
    if (missile) {
        // Detached before firing so that the missile no longer moves with the group's transform.
        missile->transform()->SetParent(nullptr);
        missile->Fire(point);
    }
    RocketShipLaunched(this, missile != nullptr);
}

template <bool kVolley>
void RocketShipAI::Salvo<kVolley>::CustomSequence::InitSequence() {
    SoldierSequence::InitSequence();
    totalTime = Utils::Frame2Second(RocketShip::kAttackFrames, 1);
    if constexpr (kVolley) {
        engine::Debug::Log("enter VolleyState");
        // The volley's point is copied once, so the turn and both shots share it even if the
        // skill's shootPos changes during the attack. Without the skill, targetPos is left as it
        // was.
        if (auto* ship = static_cast<RocketShip*>(soldier))
            if (auto* volley = ship->GetSkill<SoldierSkill::Volley>()) targetPos = volley->shootPos;
    }
    // The event data must be the ship itself, since each handler casts it without a check. The
    // target is read when the event fires; if it is gone, the ship does not turn but the clip
    // still plays.
    AddEvent(0, [this](engine::Object* data) {
        auto* self = static_cast<RocketShip*>(data);
        if constexpr (kVolley)
            self->LookAt(targetPos - self->transform()->position());
        else if (BaseSoldier* target = self->curTarget.get())
            self->LookAt(target->transform());
        self->TriggerAnima("any2attack", 1);
    });
    AddEvent(Utils::Frame2Second(RocketShip::kLoadFrame, 1),
             [](engine::Object* data) { static_cast<RocketShip*>(data)->ApplyWeapon(); });
    for (float frame : {RocketShip::kFirstShotFrame, RocketShip::kSecondShotFrame})
        AddEvent(Utils::Frame2Second(frame, 1), [this](engine::Object* data) {
            auto* self = static_cast<RocketShip*>(data);
            // A volley fires at its point regardless of targets. A normal attack whose target is
            // gone skips the shot altogether, with no sound, and the missile stays loaded until
            // the state exits.
            if constexpr (kVolley)
                self->Shoot(targetPos);
            else if (BaseSoldier* target = self->curTarget.get())
                self->Shoot(target);
        });
}

// InitSequence is defined in this source file, so both variants are instantiated here for other
// translation units to link against.
template class RocketShipAI::Salvo<false>;
template class RocketShipAI::Salvo<true>;
