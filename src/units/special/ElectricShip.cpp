/*
 * Runs a warship's beam attack from battle start to cooldown. BeamState's sequence turns the ship,
 * then switches on the weapon's collider and the drawn beam; its end calls BeamOff and enters
 * AttackCDState, which picks the next state. The normal attack and the volley share that sequence
 * and differ only in what the ship turns to. FullBeam decides both the reach and the beam length,
 * so the two shrink together.
 */
#include "units/special/ElectricShip.h"

#include "battle/BattleHelper.h"
#include "battle/SoldierSkill/Volley.h"
#include "core/Utils.h"
#include "ui/LayserFX.h"

std::unique_ptr<BaseAI> ElectricShip::GetAI() {
    return std::make_unique<ElectricShipAI>();
}

void ElectricShip::onBattleBegin() {
    NearSoldier::onBattleBegin();
    SwitchState(StateKey("MarchState"));
    // Computed from rawAttackDistance, not from the current reach, so a second battle does not
    // halve it again: raw 20 gives 10 each time.
    if (SoldierProperty* stats = soldierProperty.get())
        stats->AttackDistance = FullBeam() ? rawAttackDistance : rawAttackDistance * 0.5f;
}

void ElectricShip::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    if (switchDead) SwitchState(StateKey("DeadState"));
}

std::shared_ptr<BaseSkill> ElectricShip::GetSkill() {
    return std::make_shared<SoldierSkill::Volley>();
}

void ElectricShip::Reset() {
    NearSoldier::Reset();
    if (HostWeapon* w = weapon.get()) {
        w->Reset();
        w->ResetDamageCount();
    }
    if (engine::Transform* gun = GunObject.get()) gun->localRotation(engine::Quaternion::identity());
    if (LayserFX* fx = attackEffect.get()) fx->Hide();
}

bool ElectricShip::FullBeam() const {
    return BattleHelper::IgnoreObs_AntiLaser(soldierCamp, soldierGroupType);
}

void ElectricShip::Shoot(engine::Vector3) {
    const float length = FullBeam() ? 20.0f : 10.0f;
    if (LayserFX* fx = attackEffect.get()) fx->Show(length);
    if (HostWeapon* w = weapon.get()) {
        // Scaling stretches the collider to both sides of its centre, so it is moved forward by
        // half the length: a beam of 10 is centred at z 5 and starts at the gun, not behind it.
        w->transform()->localPosition({0, 0, length * 0.5f});
        w->transform()->localScale({1, 1, length});
    }
}

void ElectricShip::BeamOff() {
    InactiveWeapon();
    if (LayserFX* fx = attackEffect.get()) fx->Hide();
}

template <bool kVolley>
void ElectricShipAI::BeamState<kVolley>::CustomSequence::InitSequence() {
    SoldierSequence::InitSequence();
    const float rate = BowLine::Rate(soldier);
    // The length and the frame 13 event use the same rate, so the beam keeps its place in the
    // sequence at any attack speed.
    totalTime = Utils::Frame2Second(44, rate);
    AddEvent(0, [](engine::Object* data) {
        auto* self = static_cast<ElectricShip*>(data);
        if constexpr (kVolley)
            self->LookAt(self->skillTargetPos - self->transform()->position());
        else if (BaseSoldier* target = self->curTarget.get())
            self->LookAt(target->transform());
        self->TriggerAnima("any2attack", BowLine::Rate(self));
    });
    AddEvent(Utils::Frame2Second(13, rate), [](engine::Object* data) {
        auto* self = static_cast<ElectricShip*>(data);
        // The count is cleared before the collider goes on, so the first contact already meets the
        // fresh count.
        if (HostWeapon* w = self->weapon.get()) w->ResetDamageCount();
        self->ActiveWeapon();
        self->Shoot(self->skillTargetPos);
    });
}

template <bool kVolley>
void ElectricShipAI::BeamState<kVolley>::OnSequenceend() {
    static_cast<ElectricShip*>(soldier)->BeamOff();
    soldier->template SwitchState<AttackCDState>();
}

// The member bodies are in this source file, so both variants are instantiated here for other
// sources that include the header to link against.
template class ElectricShipAI::BeamState<false>;
template class ElectricShipAI::BeamState<true>;

void ElectricShipAI::AttackCDState::Stay(FSMCore&, float timeHeap) {
    const SoldierProperty* stats = soldier->soldierProperty.get();
    if (!stats || soldier->isDead()) return;
    cd_timer += timeHeap;
    // AttackCD 3 at a speed rate of 1.5 waits 2 s.
    if (cd_timer < stats->AttackCD / stats->AttackSpeedRate()) return;
    BaseSoldier* target = soldier->curTarget.get();
    if (!target || target->isDead())
        soldier->SwitchState<TargetState>();
    else if (BattleHelper::isSoldiersInRange(stats->AttackDistance, soldier, target, false))
        soldier->SwitchState<AttackState>();
    else
        soldier->SwitchState<ChaseState>();
}

void ElectricShipAI::DeadState::Enter(FSMCore& machine) {
    BowLine::DeadState::Enter(machine);
    // A death can come in mid-beam, so collider and effect go off here without relying on
    // OnSequenceend.
    if (soldier) static_cast<ElectricShip*>(soldier)->BeamOff();
}
