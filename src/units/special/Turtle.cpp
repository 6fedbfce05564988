/*
 * Drives a boss with four skills: falling fireballs, a sweeping laser, summoned stone men and a
 * shield that explodes unless it is shot away in time. Each skill is a state whose GetSequence
 * sets a length and timed events; the events or the sequence's end call the boss's own methods,
 * which take their numbers from the boss record through SkillNumber and StepNumber. A missing
 * number makes the skill do nothing, not fall back to a guess. currentShieldCount is the shared
 * state: it decides whether damage gets through, whether the shield is drawn, whether the laser
 * may be chosen and whether the explosion comes.
 */
#include "units/special/Turtle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/BaseWeapon.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/FallDownWeapon.h"
#include "battle/StateKeyRegistry.h"
#include "battle/UI_Battle.h"
#include "boot/AssetsManager.h"
#include "core/IRP_Utils.h"
#include "core/TimerManager.h"
#include "data/WorldBossConfig.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/SoundMgr.h"
#include "ui/UI_BeginWhite.h"

namespace {

// Used both for the clips' playing speed and for turning frames into seconds, so events stay on
// their clip frames when it changes.
constexpr float kTurtleSkillSpeed = 0.5f;

float TurtleFrames(float frames) {
    return Utils::Frame2Second(frames, kTurtleSkillSpeed);
}

// The signed angle about up from `from` to `to`; 0 when the lengths' product is below 1e-15.
float TurtleSignedAngle(engine::Vector3 from, engine::Vector3 to) {
    // With a vector of no length there is no angle to measure; 0 then means straight ahead to the
    // caller.
    if (from.magnitude() * to.magnitude() < 1e-15f) return 0;
    return engine::Vector3::SignedAngle(from, to, engine::Vector3::up());
}

}  // namespace

// The plain turtle pointer is valid because the boss owns this object and passes itself in.
Turtle::LaserAttack::LaserAttack(BattleCamp camp_, HostWeapon* weapon_, Turtle* turtle_)
    : LaserSweep(camp_, weapon_, turtle_), turtle(turtle_) {}

// Damage is the record's rate times the boss's attack: 0.5 with an attack of 200 takes 100. The
// weapon's damage count is updated only for a hit on a hostile, so contacts with friends or
// scenery do not use it up.
void Turtle::LaserAttack::OnWeaponEnter(HostWeapon* dmgWeapon, engine::Collider* other) {
    if (!dmgWeapon || !dmgWeapon->canDamage()) return;
    BaseSoldier* unit = BaseWeapon::SoldierOf(other);
    if (!unit || unit->soldierCamp == turtle->soldierCamp) return;
    const std::optional<double> rate = turtle->SkillNumber("SkillState2", 3);
    if (!rate) return;
    const BigNumber attack = turtle->soldierProperty ? turtle->soldierProperty->Attack : BigNumber();
    unit->onGetDamage(BigNumber(*rate) * attack, DamageType::Near);
    dmgWeapon->UpdateDamageCount();
    if (!turtle->LaserEffect.empty())
        if (engine::GameObject* effect =
                AssetsManager::Instance()->ApplyEffect(turtle->LaserEffect, turtle->LaserEffectDuration)) {
            // The point of the struck collider nearest to the weapon puts the effect on the unit's
            // surface and not at its centre.
            effect->transform()->position(other->ClosestPoint(dmgWeapon->transform()->position()));
            effect->SetActive(true);
        }
    if (!unit->isDead()) return;
    const std::string floatDead = unit->StateKey("FloatDead");
    if (engine::Random::Range(0, 100) > turtle->hitFloatRate && StateKeyRegistry::Find(floatDead))
        unit->SwitchState(floatDead);
}

void Turtle::CustomAwake() {
    WorldBossFrame::CustomAwake();
    laserAttack = std::make_unique<LaserAttack>(soldierCamp, laserWeapon.get(), this);
}

void Turtle::Update() {
    WorldBossFrame::Update();
    const float heap = engine::Time::deltaTime();
    // The shield's look follows the count every frame, so code that changes the count need not
    // touch the effect. The comparison avoids setting the same active state again.
    if (engine::GameObject* shield = ShieldEffect.get())
        if (shield->activeSelf() != (currentShieldCount > 0)) shield->SetActive(currentShieldCount > 0);
    if (laserAttack) laserAttack->Tick(heap);
    TickShield(heap);
}

std::unique_ptr<BaseAI> Turtle::GetAI() {
    return std::make_unique<TurtleAI>();
}

// While the shield holds, no hit reaches the health. A Remote hit removes one count whatever its
// damage, and other types remove none: from a count of 2, Remote, Near, Remote leaves 0, and the
// next hit hurts. When canGetDamage is false the count is not touched either.
void Turtle::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    if (!canGetDamage) return;
    if (currentShieldCount < 1) {
        WorldBossFrame::onGetDamage(atk_dmg, damageType);
        return;
    }
    if (damageType == DamageType::Remote) currentShieldCount -= 1;
}

void Turtle::Reset() {
    WorldBossFrame::Reset();
    // Clearing the flag together with the count drops a running shield without its explosion.
    inTickShield = false;
    currentShieldCount = 0;
    if (engine::GameObject* shield = ShieldEffect.get()) shield->SetActive(false);
    if (laserAttack) laserAttack->EndLayser();
    if (engine::ParticleSystem* summon = SummonEffect.get()) summon->gameObject()->SetActive(false);
}

bool Turtle::FitSkillCondition(const std::string& skillState) {
    // The laser is not available while the shield is up.
    if (skillState == "SkillState2") return currentShieldCount < 1;
    if (skillState == "SkillState3") return CheckSummonersDead(kStoneMan, true);
    return true;
}

WorldBossRecordNeeds Turtle::RecordNeeds() {
    WorldBossRecordNeeds needs;
    needs.skills = {"SkillState1", "SkillState2", "SkillState3", "SkillState4"};
    needs.summonSkills = {{"SkillState3", kStoneMan}};
    needs.stepNumbers = 2;  // the shield's hits and the explosion's damage
    // Each count is one more than the highest index read with SkillNumber: SkillState1 uses 0 to 4
    // and SkillState2 uses 0 to 3. The text at index 5 of SkillState1 is optional and so not
    // counted. Raise these when a skill starts reading another number.
    needs.skillNumbers = {{"SkillState1", 5}, {"SkillState2", 4}, {"SkillState3", 1}, {"SkillState4", 1}};
    return needs;
}

// An absent skill, a short list and text that does not parse all give no value, and callers must
// then leave the skill undone. The log key joins skill and index, so each missing number is
// reported separately even though several methods may ask for it.
std::optional<double> Turtle::SkillNumber(const std::string& skillState, size_t index) {
    const WorldBossConfig* config = bossConfig();
    const SkillInfo* info = config ? config->FindSkillInfo(skillState) : nullptr;
    double value = 0;
    if (!info || index >= info->customDatas.size() ||
        !engine::NetFormat::TryParseDouble(info->customDatas[index].parameter, value)) {
        LogRecordOnce(
            skillState + " " + std::to_string(index),
            "world boss skill " + skillState + " has no number at custom data " + std::to_string(index));
        return std::nullopt;
    }
    return value;
}

void Turtle::ShootLaser(float s_angle, float e_angle, float time) {
    if (laserAttack) laserAttack->StartLaser(s_angle, e_angle, time);
}

// Both numbers are read before anything is set, so a missing one leaves the boss without a shield
// and not with one that has no timer. With no current property the count is kLastStepShield.
void Turtle::RaiseShield() {
    int count = kLastStepShield;
    if (currentProperty()) {
        const std::optional<BigNumber> hits = StepNumber(0);
        if (!hits) return;
        // Clamped as a double before the cast, because a very large number would not fit an int.
        // The cast drops the fraction, so 2.9 hits become 2.
        count = static_cast<int>(std::clamp(hits->ToDouble(), 0.0, static_cast<double>(kLastStepShield)));
    }
    const std::optional<double> time = SkillNumber("SkillState4", 0);
    if (!time) return;
    currentShieldCount = count;
    BeinTickShield(static_cast<float>(*time));
}

void Turtle::BeinTickShield(float time) {
    inTickShield = true;
    stayTimer = 0;
    stayTime = time;
}

void Turtle::TickShield(float heap) {
    if (!inTickShield) return;
    // Tested before the timer, so a shield broken on the very last frame still prevents the
    // explosion. A shield raised with 0 hits ends here too.
    if (currentShieldCount == 0) {
        inTickShield = false;
        return;
    }
    stayTimer += heap;
    if (stayTimer < stayTime) return;
    // The count goes first, so the boss can be hurt again from the moment it explodes.
    currentShieldCount = 0;
    inTickShield = false;
    Bomb();
}

void Turtle::Bomb() {
    SoundMgr::Instance()->PlaySoundSingleTrack("BOMB1");
    if (UI_Battle* hud = BattleManager::Instance()->battleUI.get())
        if (UI_BeginWhite* white = hud->WhiteEffect.get()) white->Begin(0.3f);
    // The damage comes 0.2 s later, when the boss may already be gone; the reference is then empty
    // and the timer does nothing.
    engine::Ref<Turtle> self(this);
    TimerManager::Instance()->ApplyTimer(
        0.2f,
        [self] {
            if (Turtle* turtle = self.get()) turtle->DamageAll();
        },
        true);
}

void Turtle::DamageAll() {
    BattleManager* mgr = BattleManager::Instance();
    // The battle can end during the delay, and then nobody is hurt.
    if (!mgr->InBattle()) return;
    BigNumber damage(kLastStepValue);
    if (currentProperty()) {
        const std::optional<BigNumber> step = StepNumber(1);
        if (!step) return;
        damage = *step;
    }
    // Kills take units off the register: the living are collected first.
    std::vector<engine::Ref<BaseSoldier>> victims;
    mgr->GetHostilitySoldiers(soldierCamp).ForEach([&](BaseSoldier* s) {
        if (s && !s->isDead()) victims.emplace_back(s);
    });
    for (const engine::Ref<BaseSoldier>& ref : victims) {
        BaseSoldier* s = ref.get();
        // Checked again because an earlier kill in this loop may have removed or killed a unit
        // collected above.
        if (!s || s->isDead()) continue;
        s->onGetDamage(damage, DamageType::Explosion);
        if (s->isDead()) BaseWeapon::SwitchToDeadState(s);
    }
}

// The five numbers are ball count, smallest and largest radius, and shortest and longest flight
// time. All must be present or no ball is thrown.
void Turtle::FireFall() {
    const auto n = SkillNumber("SkillState1", 0);
    const auto rmin = SkillNumber("SkillState1", 1), rmax = SkillNumber("SkillState1", 2);
    const auto tmin = SkillNumber("SkillState1", 3), tmax = SkillNumber("SkillState1", 4);
    if (!n || !rmin || !rmax || !tmin || !tmax) return;
    const WorldBossConfig* config = bossConfig();
    const SkillInfo* info = config ? config->FindSkillInfo("SkillState1") : nullptr;
    bool randomBearing = false;
    if (info && info->customDatas.size() > 5) {
        std::string text = info->customDatas[5].parameter;
        // Lower-cased so that "True" and "TRUE" count as well. The unsigned char parameter
        // matters, since tolower is undefined for negative char values.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        randomBearing = text == "true";
    }
    const int count = static_cast<int>(*n);
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 forward = transform()->forward();
    const engine::Vector3 right = transform()->right();
    // A count of 0 or less skips the loop, so the division by count below never meets 0.
    for (int i = 0; i < count; ++i) {
        auto* ball = AssetsManager::Instance()->ApplyWeapon<FallDownWeapon>("FireFall");
        if (!ball) continue;
        ball->weaponCamp = soldierCamp;
        ball->weaponAttack = soldierProperty ? soldierProperty->Attack : BigNumber();
        ball->gameObject()->SetActive(false);
        // Evenly spread, 6 balls get bearings 0, 60, 120 and so on up to 300; with the random
        // setting each gets a bearing of its own and they may bunch up.
        const float bearing =
            randomBearing ? static_cast<float>(engine::Random::Range(0, 360)) : 360.0f / count * i;
        const engine::Vector3 v = engine::Quaternion::AngleAxis(bearing, engine::Vector3::up()) * forward;
        const float r1 = engine::Random::Range(static_cast<float>(*rmin), static_cast<float>(*rmax));
        const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        const float r2 = engine::Random::Range(static_cast<float>(*rmin), static_cast<float>(*rmax));
        const float t = engine::Random::Range(static_cast<float>(*tmin), static_cast<float>(*tmax));
        // Start and landing share a bearing but draw separate radii. The start is also moved 15 to
        // the boss's left or right and 10 up, so the ball comes in at a slant. With r2 at 4 it
        // lands 4 from the boss, at the boss's own height.
        engine::Vector3 from = at + v * r1 - right * (side * 15);
        from.y = at.y + 10;
        engine::Vector3 to = at + v * r2;
        to.y = at.y;
        // Camp and attack are set while the ball is inactive; it is switched on just before Fire
        // so that it flies as an active object.
        ball->gameObject()->SetActive(true);
        ball->Fire(soldierGroupType, from, to, t);
    }
}

void Turtle::AimLaser() {
    const auto from = SkillNumber("SkillState2", 0), to = SkillNumber("SkillState2", 1);
    const auto time = SkillNumber("SkillState2", 2);
    if (!from || !to || !time) return;
    engine::Vector3 aim = BattleHelper::NearPCAveragePnint(soldierCamp, SoldierGroupType::Mount, false);
    // The helper reports "nobody found" as a special point. Aiming one unit ahead instead makes
    // the angle below 0, so the sweep is centred on the boss's facing.
    if ((aim - BattleHelper::INVALID_POINT).sqrMagnitude() <= 1e-10f)
        aim = transform()->position() + transform()->forward();
    const float d = TurtleSignedAngle(transform()->forward(), aim - transform()->position());
    // The record's angles are offsets from the target's bearing: with the target at 30 and offsets
    // of -45 and 45 the beam goes from -15 to 75.
    ShootLaser(d + static_cast<float>(*from), d + static_cast<float>(*to), static_cast<float>(*time));
}

const std::vector<WorldBossLine::SwingVariant>& TurtleAI::Swings() {
    static const std::vector<WorldBossLine::SwingVariant> swings = {{1, "any2attack", 27, 9, 17}};
    return swings;
}

// Movement is frozen and the animation triggers are reset before the base starts the sequence, so
// the skill's own trigger at time 0 is not cleared by this reset.
void TurtleAI::SkillState::InitSequence(BaseSoldier* self) {
    self->FreezeMove(true);
    self->ResetAnimaTrigger();
    SoldierAnimaState::InitSequence(self);
}

// The common way out. Overrides do their own work first and call this last, because it leaves the
// state.
void TurtleAI::SkillState::OnSequenceend() {
    soldier->SwitchState<DecideState>();
}

std::shared_ptr<SoldierSequence> TurtleAI::SkillState1::GetSequence() {
    auto sequence = ReuseSequence<SoldierSequence>();
    sequence->totalTime = TurtleFrames(45);
    sequence->AddEvent(0, [](engine::Object* data) {
        static_cast<Turtle*>(data)->TriggerAnima("any2skill1", kTurtleSkillSpeed);
    });
    // The ground effect comes four frames before the balls, at the boss's position.
    sequence->AddEvent(TurtleFrames(29), [](engine::Object* data) {
        auto* self = static_cast<Turtle*>(data);
        const std::string name =
            IRP_Utils::Except("Effect/WorldBoss2/Skill1_1", AssetsManager::EffectRootPath);
        if (engine::GameObject* effect = AssetsManager::Instance()->ApplyEffect(name, 1)) {
            effect->transform()->position(self->transform()->position());
            effect->SetActive(true);
        }
    });
    sequence->AddEvent(TurtleFrames(33),
                       [](engine::Object* data) { static_cast<Turtle*>(data)->FireFall(); });
    return sequence;
}

std::shared_ptr<SoldierSequence> TurtleAI::SkillState2::GetSequence() {
    auto sequence = ReuseSequence<SoldierSequence>();
    const std::optional<double> sweep = static_cast<Turtle*>(soldier)->SkillNumber("SkillState2", 2);
    // Without its sweep time the skill does nothing and the boss decides again.
    if (!sweep) return sequence;
    // The laser starts at frame 20 and sweeps for this same number of seconds, so the boss stays
    // in the skill for 12 frames and 0.2 s after the sweep ends.
    sequence->totalTime = static_cast<float>(*sweep) + TurtleFrames(32) + 0.2f;
    sequence->AddEvent(0, [](engine::Object* data) {
        static_cast<Turtle*>(data)->TriggerAnima("any2skill2_1", kTurtleSkillSpeed);
    });
    sequence->AddEvent(TurtleFrames(20),
                       [](engine::Object* data) { static_cast<Turtle*>(data)->AimLaser(); });
    // This time is fixed: a different sweep time in the record moves the skill's end but not this
    // clip.
    sequence->AddEvent(TurtleFrames(15) + 3, [](engine::Object* data) {
        static_cast<Turtle*>(data)->TriggerAnima("any2skill2_2", kTurtleSkillSpeed);
    });
    return sequence;
}

std::shared_ptr<SoldierSequence> TurtleAI::SkillState3::GetSequence() {
    auto sequence = ReuseSequence<SoldierSequence>();
    const std::optional<double> extra = static_cast<Turtle*>(soldier)->SkillNumber("SkillState3", 0);
    if (!extra) return sequence;
    // The stone men appear at frame 20 and wait for the last 10 frames plus the record's extra
    // seconds before they fight.
    sequence->totalTime = static_cast<float>(*extra) + TurtleFrames(30);
    sequence->AddEvent(0, [](engine::Object* data) {
        auto* self = static_cast<Turtle*>(data);
        const SoldierProperty* stats = self->soldierProperty.get();
        self->TriggerAnima("any2skill3", stats ? stats->AttackSpeedRate() : 1);
    });
    sequence->AddEvent(TurtleFrames(16), [](engine::Object* data) {
        if (engine::ParticleSystem* effect = static_cast<Turtle*>(data)->SummonEffect.get()) {
            effect->gameObject()->SetActive(true);
            effect->Play();
        }
    });
    sequence->AddEvent(TurtleFrames(20),
                       [](engine::Object* data) { static_cast<Turtle*>(data)->Summon(Turtle::kStoneMan); });
    return sequence;
}

// Partner of the Summon event: without this call the stone men would not be sent into battle. It
// runs before the switch to DecideState.
void TurtleAI::SkillState3::OnSequenceend() {
    static_cast<Turtle*>(soldier)->SummonerBeginBattle(Turtle::kStoneMan);
    SkillState::OnSequenceend();
}

std::shared_ptr<SoldierSequence> TurtleAI::SkillState4::GetSequence() {
    auto sequence = ReuseSequence<SoldierSequence>();
    sequence->totalTime = TurtleFrames(30);
    sequence->AddEvent(0, [](engine::Object* data) {
        static_cast<Turtle*>(data)->TriggerAnima("any2skill4", kTurtleSkillSpeed);
    });
    return sequence;
}

// The shield goes up only when the clip has ended, so the clip itself gives no protection and the
// shield's timer starts here.
void TurtleAI::SkillState4::OnSequenceend() {
    static_cast<Turtle*>(soldier)->RaiseShield();
    SkillState::OnSequenceend();
}
