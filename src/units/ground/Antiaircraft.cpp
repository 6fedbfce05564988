/*
 * Runs the anti-aircraft gun: its turret follows the current target each physics step while the
 * attack sequence times the shots. Shoot only chooses the barrel, by setting the gunner's
 * FirePosition and shootEffect, and leaves the firing to Gunner::Shoot. The attack goes over to
 * the cool-down when its sequence ends, and leaving it for whatever reason hides the last flash.
 */
#include "units/ground/Antiaircraft.h"

#include <algorithm>

#include "battle/BattleHelper.h"
#include "battle/SoldierSkill/Powerful.h"
#include "boot/AssetsManager.h"
#include "engine/core/Transform.h"
#include "ui/SoundMgr.h"
#include "units/ground/MeleeLine.h"
#include "units/ground/UnitArmour.h"

std::unique_ptr<BaseAI> Antiaircraft::GetAI() {
    return std::make_unique<AntiaircraftAI>();
}

void Antiaircraft::FixedUpdate() {
    Gunner::FixedUpdate();
    BaseSoldier* target = curTarget.get();
    // With no living target the turret keeps its last direction.
    if (target && !target->isDead()) GunLookAt(target);
}

BaseSoldier* Antiaircraft::onSelectTarget() {
    return BowLine::SelectTargetWithFliers(this);
}

void Antiaircraft::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    // The gunner's rule receives what the armour lets through, not the raw damage.
    Gunner::onGetDamage(UnitArmour::Block(atk_dmg, damageType, BlockRate, blockEffect.get(), blockSound),
                        damageType);
}

void Antiaircraft::onDead(bool) {
    Gunner::onDead(true);
}

void Antiaircraft::onBattleEnd() {
    // A unit that died before the end of the battle must not be pulled out of its death state.
    if (!isDead()) SwitchState<AntiaircraftAI::IdleState>();
}

std::shared_ptr<BaseSkill> Antiaircraft::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::Powerful>(skillEffect.get());
}

void Antiaircraft::Reset() {
    // A reused unit starts again from the first barrel, with turret and gun back in their rest
    // pose and no flash showing.
    fireIndex = 0;
    Gunner::Reset();
    if (engine::Transform* gun = GunObject.get()) gun->localRotation(engine::Quaternion::identity());
    if (engine::Transform* base = BaseGunObject.get()) base->localRotation(engine::Quaternion::identity());
    for (const auto& flash : fireEffect)
        if (engine::ParticleSystem* f = flash.get()) f->gameObject()->SetActive(false);
}

void Antiaircraft::Shoot(engine::Vector3 targetPostion, float flyTime, bool playSound) {
    // The barrels present, at most two, in turn; without any the gunner's muzzle and flash.
    const int barrels = static_cast<int>(std::min<size_t>(firePosition.size(), 2));
    if (barrels > 0) {
        // Wrapping before use keeps the index in range even if it was left at the count: with two
        // barrels it goes 0, 1, then 2 wraps to 0.
        fireIndex %= barrels;
        FirePosition = firePosition[fireIndex];
        // A barrel without its own flash gets an empty one, otherwise the previous barrel's flash
        // would play for this shot.
        shootEffect = static_cast<size_t>(fireIndex) < fireEffect.size()
                          ? fireEffect[fireIndex]
                          : engine::Ref<engine::ParticleSystem>();
        ++fireIndex;
    }
    Gunner::Shoot(targetPostion, flyTime, playSound);
}

void Antiaircraft::GunLookAt(BaseSoldier* target) {
    if (isDead() || !target) return;
    const engine::Vector3 aim = target->transform()->position();
    if (engine::Transform* base = BaseGunObject.get()) {
        const engine::Vector3 dir =
            BattleHelper::PointInArea(aim) - BattleHelper::PointInArea(base->position());
        // The angle is measured from the body's forward about the up axis, so a target straight
        // ahead gives 0 and the turret stays aligned with the body.
        const float a = engine::Vector3::SignedAngle(transform()->forward(), dir, engine::Vector3::up());
        base->localEulerAngles({0, 0, a});
    }
    if (engine::Transform* gun = GunObject.get()) {
        const engine::Vector3 look = aim - gun->position();
        // A direction of almost no length has no usable rotation, so the last pitch is kept. Only
        // the x angle is taken, as turning sideways is the base's part.
        if (look.sqrMagnitude() > 1e-10f)
            gun->localEulerAngles({engine::Quaternion::LookRotation(look).eulerAngles().x, 0, 0});
    }
}

void Antiaircraft::HideFlash() {
    if (engine::ParticleSystem* flash = shootEffect.get()) flash->gameObject()->SetActive(false);
}

void AntiaircraftAI::AttackState::CustomSequence::InitSequence() {
    SoldierSequence::InitSequence();
    const float rate = BowLine::Rate(soldier);
    // The whole length and the shot's moment are scaled by the same rate, so the shot stays at
    // 13/44 of the attack at any speed.
    totalTime = Utils::Frame2Second(44, rate);
    AddEvent(0, [](engine::Object* data) {
        auto* self = static_cast<Antiaircraft*>(data);
        self->ShowNearWeapon(false);
        self->GunLookAt(self->curTarget.get());
    });
    AddEvent(Utils::Frame2Second(13, rate), [](engine::Object* data) {
        auto* self = static_cast<Antiaircraft*>(data);
        BaseSoldier* target = self->curTarget.get();
        // The target is read again here because it may have gone since the sequence began; the
        // shot is then dropped.
        if (!target || !self->soldierProperty) return;
        const engine::GameObject* model = target->soliderModel.get();
        // The projectile flies to the model when there is one, while the flight time below is
        // worked out from the target's own position.
        const engine::Vector3 at = model ? model->transform()->position() : target->transform()->position();
        const auto t =
            BowLine::FlightTime(self, BowLine::CentreDistance(self, target->transform()->position()),
                                self->ShootSpeed(), self->shotRefusedLogged);
        // Without a flight time there is neither a projectile nor damage.
        if (!t) return;
        self->Shoot(at, *t, true);
        target->onGetDamage(self->soldierProperty->Attack, DamageType::Remote);
    });
}

void AntiaircraftAI::AttackState::OnSequenceend() {
    soldier->SwitchState<AttackCDState>();
}

void AntiaircraftAI::AttackState::Exit(FSMCore& machine) {
    // This also runs when the attack is cut short, so the flash cannot stay on into the next
    // state.
    FrozenAnimaState::Exit(machine);
    if (soldier) static_cast<Antiaircraft*>(soldier)->HideFlash();
}

void AntiaircraftAI::DeadState::Enter(FSMCore& machine) {
    BowLine::DeadState::Enter(machine);
    auto* self = static_cast<Antiaircraft*>(soldier);
    // Without a wreck effect the disappear time is left as it was.
    if (!self || self->deadEffect.empty()) return;
    self->deadDispearTime = 0.5f;
    // If no effect object is obtained, the body still goes after the shorter time, just without a
    // wreck.
    if (engine::GameObject* wreck = AssetsManager::Instance()->ApplyEffect(self->deadEffect, 1)) {
        const engine::GameObject* model = self->soliderModel.get();
        wreck->transform()->position(model ? model->transform()->position() : self->transform()->position());
        wreck->SetActive(true);
    }
}
