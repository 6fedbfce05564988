/*
 * Fires bursts in two attack states, the normal one and the skill's, which both begin with
 * StartBurst and hide the flash on exit. The gun loop is left running on exit, so it carries
 * through the cool-down into the next burst; entering a Quiet state, the end of the skill or Reset
 * stops it. loopOn_ and shootSoundSource track the loop together, because its voice is delivered
 * by a callback.
 */
#include "units/ground/MachineGunner.h"

#include "battle/SoldierSkill/AreaShoot.h"
#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "ui/SoundMgr.h"
#include "units/ground/GunLine.h"
#include "units/ground/MeleeLine.h"

std::unique_ptr<BaseAI> MachineGunner::GetAI() {
    return std::make_unique<MachineGunnerAI>();
}

std::shared_ptr<BaseSkill> MachineGunner::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::AreaShoot>(skillEffect.get());
}

void MachineGunner::Reset() {
    BowLine::BowUnit<RemoteSoldier>::Reset();
    ShowFlash(false);
    // This also clears loopOn_; left set, it would make the next PlayShootSound return without
    // asking for a voice.
    StopShootSound();
}

float MachineGunner::ShootSpeed() const {
    const auto* stats = GetProperty<MachineGunnerProperty>();
    return stats ? stats->shootSpeed : 0;
}

void MachineGunner::Shoot(engine::Vector3 targetPostion, float flyTime, bool) {
    const engine::Transform* muzzle = FirePosition.get();
    const engine::Vector3 from = muzzle ? muzzle->position() : transform()->position();
    // The spread is worked out at speed × time, which is the distance flown: 20 units at speed 10
    // take 2 s, and 10 × 2 gives 20 again.
    const engine::Vector3 aim =
        GunLine::SpreadAim(from, targetPostion, DeviateRate, ShootRangeAngle, ShootSpeed() * flyTime);
    // The caller's sound flag is dropped and false passed on, since the loop is the gun's sound.
    RemoteSoldier::Shoot(from, aim, flyTime, false);
    Fennick::LogMgr::LogNormal("fly time = " + engine::NetFormat::Format("{0}", flyTime));
}

void MachineGunner::PlayShootSound() {
    if (ShootSound.empty() || loopOn_) return;
    // Set before the request, so a second burst begun while the voice is still loading does not
    // ask for another.
    loopOn_ = true;
    engine::Ref<MachineGunner> self(this);
    SoundMgr::Instance()->PlayLoopSoundSingleTrack(ShootSound.front(), [self](engine::AudioSource* voice) {
        MachineGunner* unit = self.get();
        // A stop and a new start during one load leave two requests open; the first voice to come
        // is kept and the other is stopped here.
        if (!unit || !unit->loopOn_ || unit->shootSoundSource) {
            SoundMgr::Instance()->StopLoopSoundSingleTrack(voice);  // stopped while it loaded
            return;
        }
        unit->shootSoundSource = voice;
    });
}

void MachineGunner::StopShootSound() {
    loopOn_ = false;
    SoundMgr::Instance()->StopLoopSoundSingleTrack(shootSoundSource.get());
    shootSoundSource = nullptr;
}

void MachineGunner::StartBurst() {
    ShowFlash(true);
    PlayShootSound();
}

void MachineGunner::ShowFlash(bool shown) {
    if (engine::ParticleSystem* flash = ShootEffect.get()) {
        flash->gameObject()->SetActive(shown);
        if (shown) flash->Play();
    }
}

void MachineGunnerAI::AttackShot(MachineGunner* self, BaseSoldier* target) {
    const engine::Vector3 at = target->transform()->position();
    if (auto t = BowLine::FlightTime(self, BowLine::CentreDistance(self, at), self->ShootSpeed(),
                                     self->shotRefusedLogged))
        self->Shoot(at, *t, true);
}

void MachineGunnerAI::AttackState::InitSequence(BaseSoldier* self) {
    BowLine::AttackState<MachineGunnerAI>::InitSequence(self);
    static_cast<MachineGunner*>(self)->StartBurst();
}

void MachineGunnerAI::AttackState::Exit(FSMCore& machine) {
    BowLine::AttackState<MachineGunnerAI>::Exit(machine);
    if (soldier) static_cast<MachineGunner*>(soldier)->ShowFlash(false);
}

void MachineGunnerAI::AreaShootState::CustomSequence::InitSequence() {
    SoldierSequence::InitSequence();
    const float rate = BowLine::Rate(soldier);
    // At 30 frames a second, 44 frames last about 1.47 s at rate 1 and half that at rate 2; the
    // shot at frame 13 moves with them.
    totalTime = Utils::Frame2Second(44, rate);
    // The aim follows the facing AreaShootState::InitSequence has set: an AttackDistance of 6 puts
    // it 60 units ahead.
    if (const RemoteSoldierProperty* stats = BowLine::Stats(soldier))
        shootTarget =
            soldier->transform()->position() + soldier->transform()->forward() * (10 * stats->AttackDistance);
    AddEvent(0, [](engine::Object* data) {
        auto* self = static_cast<MachineGunner*>(data);
        self->TriggerAnima("any2attack", BowLine::Rate(self));
    });
    const engine::Vector3 at = shootTarget;
    AddEvent(Utils::Frame2Second(13, rate), [at](engine::Object* data) {
        auto* self = static_cast<MachineGunner*>(data);
        if (auto t = BowLine::FlightTime(self, BowLine::CentreDistance(self, at), self->ShootSpeed(),
                                         self->shotRefusedLogged))
            self->Shoot(at, *t, true);
    });
}

void MachineGunnerAI::AreaShootState::InitSequence(BaseSoldier* self) {
    self->FreezeMove(true);
    if (const auto* skill = self->GetSkill<SoldierSkill::AreaShoot>()) {
        engine::Vector3 dir = skill->targetPos - self->transform()->position();
        // Height is dropped so the unit turns without tilting; a point straight above or below
        // gives no direction, and the old facing stays.
        dir.y = 0;
        if (dir.sqrMagnitude() > 1e-10f) self->transform()->rotation(engine::Quaternion::LookRotation(dir));
    }
    SoldierAnimaState::InitSequence(self);
    static_cast<MachineGunner*>(self)->StartBurst();
}

void MachineGunnerAI::AreaShootState::OnSequenceend() {
    soldier->SwitchState<AreaShootCDState>();
}

void MachineGunnerAI::AreaShootState::Exit(FSMCore& machine) {
    SoldierAnimaState::Exit(machine);
    if (soldier) static_cast<MachineGunner*>(soldier)->ShowFlash(false);
}

void MachineGunnerAI::AreaShootCDState::Stay(FSMCore&, float timeHeap) {
    const SoldierProperty* stats = soldier->soldierProperty.get();
    if (!stats || soldier->isDead()) return;
    cd_timer += timeHeap;
    if (cd_timer < stats->AttackCD / BowLine::Rate(soldier)) return;
    const auto* skill = soldier->GetSkill<SoldierSkill::AreaShoot>();
    // While the skill lasts the loop is not stopped, so the next StartBurst finds loopOn_ set and
    // the sound goes on unbroken.
    if (skill && skill->inSkill) {
        soldier->SwitchState<AreaShootState>();
    } else {
        static_cast<MachineGunner*>(soldier)->StopShootSound();
        soldier->SwitchState<TargetState>();
    }
}
