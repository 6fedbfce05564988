// The crossover hero's states, written once as templates over its AI: the land hero's AI and the
// sea hero's nest one class per state deriving from these. An AI names its unit class (`Unit`)
// and kRunEffect (the run effect shown in the march and the chase).
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "battle/BaseAI.h"
#include "battle/BattleHelper.h"
#include "battle/CoolDownState.h"
#include "battle/SoldierAnimaState.h"
#include "battle/SoldierSequence.h"
#include "battle/SoldierState.h"
#include "boot/AssetsManager.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "ui/SoundMgr.h"
#include "units/ground/BowLine.h"
#include "units/ground/MeleeLine.h"
#include "units/special/H_VizoreRod.h"

namespace VizoreRodLine {

// A timeline whose events the state that builds it supplies.
class HeroSequence : public SoldierSequence {};

// The march of the ground line, with the run effect from 0.25 s on.
template <class AI>
class MarchState : public BowLine::MarchState<AI> {
public:
    // MarchTimer is read before the base Stay runs, so this tick's time is added by hand: 0.24
    // held plus a tick of 0.02 makes 0.26, and the effect shows. The base call comes last; should
    // it leave the march, Exit runs after the effect was switched on and can still hide it.
    void Stay(FSMCore& machine, float timeHeap) override {
        if constexpr (AI::kRunEffect)
            if (this->MarchTimer + timeHeap >= 0.25f)
                if (engine::GameObject* run = Hero()->RunEffect.get()) run->SetActive(true);
        BowLine::MarchState<AI>::Stay(machine, timeHeap);
    }
    void Exit(FSMCore&) override {
        if constexpr (AI::kRunEffect) H_VizoreRod::Hide(Hero()->RunEffect.get());
    }

private:
    // The cast is unchecked, so these states may only run on an H_VizoreRod or a class derived
    // from it.
    H_VizoreRod* Hero() { return static_cast<H_VizoreRod*>(this->soldier); }
};

// The run starts on the second tick; reach is tested with heights ignored.
template <class AI>
class ChaseState : public SoldierState {
public:
    // 0 until the first tick has passed, then 1; it goes no higher and only holds the run back by
    // one tick.
    int enter_frame = 0;
    float timer = 0;  ///< seconds in the chase
    // True once the run clip was triggered and movement released; it stops a second trigger and
    // also gates the run effect.
    bool running = false;

    // All three values start afresh on each entry. With `running` left true from an earlier chase,
    // the hero would neither play the run clip nor be unfrozen.
    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        enter_frame = 0;
        timer = 0;
        running = false;
    }
    // The effect test stands above the step that sets `running`, so the effect comes at the
    // earliest one tick after the run starts. With ticks of 0.1 s the run starts on tick 2 and the
    // effect shows on tick 3, at 0.3 s.
    void Stay(FSMCore&, float timeHeap) override {
        auto* hero = static_cast<H_VizoreRod*>(soldier);
        timer += timeHeap;
        if constexpr (AI::kRunEffect)
            if (timer >= 0.2f && running)
                if (engine::GameObject* run = hero->RunEffect.get()) run->SetActive(true);
        if (enter_frame == 0) {
            enter_frame = 1;
        } else if (!running) {
            hero->TriggerAnima("any2run", 1);
            hero->FreezeMove(false);
            running = true;
        }
        BaseSoldier* target = hero->curTarget.get();
        const SoldierProperty* stats = hero->soldierProperty.get();
        // Without a target or stats the hero stays in this state and tries again next tick; only a
        // dead target sends it back to TargetState.
        if (!target || !stats) return;
        if (target->isDead()) {
            hero->template SwitchState<typename AI::TargetState>();
            return;
        }
        // The goal is set anew every tick from the target's present position, so the chase follows
        // a target that moves.
        hero->MoveTo(target->transform()->position());
        if (BattleHelper::isSoldiersInRange(stats->AttackDistance, hero, target, true))
            hero->template SwitchState<typename AI::DecideState>();
    }
    void Exit(FSMCore&) override {
        if constexpr (AI::kRunEffect)
            if (soldier) H_VizoreRod::Hide(static_cast<H_VizoreRod*>(soldier)->RunEffect.get());
    }
};

// One tick: with skill 2 every third decision smashes; else the next of the three strikes.
template <class AI>
class DecideState : public SoldierState {
public:
    // It is not reset on entry, so the cycle of strikes goes on where it stopped; a smash does not
    // advance it.
    int attackFactor = 0;  ///< strikes chosen over the unit's life

    void Stay(FSMCore&, float) override {
        auto* hero = static_cast<H_VizoreRod*>(soldier);
        // The counter sits on the hero and moves only while skill 2 is owned. Counting from 0, the
        // decisions run strike 0, strike 1, smash, strike 2, strike 0, smash, strike 1, strike 2,
        // smash.
        if (hero->Owns(2) && ++hero->attackCounter % 3 == 0) {
            hero->template SwitchState<typename AI::SkillState2>();
            return;
        }
        // The state is found by a key put together from text, so the suffix must match
        // AttackState0 to AttackState2. The remainder keeps it in that range: a factor of 4 gives
        // AttackState1.
        hero->SwitchState(hero->StateKey("AttackState") + std::to_string(attackFactor % 3));
        ++attackFactor;
    }
};

// The strikes' frames: length, weapon on, effect restarted, weapon off (all ÷ the rate).
struct StrikeFrames {
    // All four count from the start of the strike, and each row keeps on ≤ effect ≤ off ≤ length,
    // so the weapon is off again before the sequence ends.
    int length, on, effect, off;
};
// The row number is the N of StrikeState. In the last row the effect and the weapon's end share
// frame 16.
inline constexpr StrikeFrames kStrikes[] = {{50, 13, 17, 19}, {33, 17, 18, 22}, {30, 13, 16, 16}};

// Strike N: "any2attackN" at the rate; a flier as target is struck directly as the weapon goes
// on, since the swing cannot reach it.
template <class AI, int N>
class StrikeState : public SoldierAnimaState {
public:
    class CustomSequence : public HeroSequence {
    public:
        // The rate is read here for the event times and again in event 0 for the clip's speed. The
        // times stay as built, so a rate that changes between the two readings alters the clip but
        // not the events.
        void InitSequence() override {
            SoldierSequence::InitSequence();
            const float rate = BowLine::Rate(soldier);
            constexpr StrikeFrames f = kStrikes[N];
            totalTime = Utils::Frame2Second(f.length, rate);
            AddEvent(0, [](engine::Object* data) {
                auto* hero = static_cast<H_VizoreRod*>(data);
                hero->FreezeMove(true);
                if (BaseSoldier* target = hero->curTarget.get()) hero->LookAt(target->transform());
                hero->TriggerAnima("any2attack" + std::to_string(N), BowLine::Rate(hero));
            });
            // The weapon goes on before the direct hit, and the hit takes the same OnWeaponEnter
            // path as a touch. The target is looked up when the event fires, not when the strike
            // began, so it may have gone or changed by then.
            AddEvent(Utils::Frame2Second(f.on, rate), [](engine::Object* data) {
                auto* hero = static_cast<H_VizoreRod*>(data);
                hero->ActiveWeapon();
                BaseSoldier* target = hero->curTarget.get();
                if (target && target->inAir && target->modelCollider)
                    hero->OnWeaponEnter(hero->weapon.get(), target->modelCollider.get());
            });
            // N also picks the effect, so a further strike needs an entry in this array as well as
            // a row in kStrikes.
            AddEvent(Utils::Frame2Second(f.effect, rate), [](engine::Object* data) {
                auto* hero = static_cast<H_VizoreRod*>(data);
                engine::GameObject* effects[] = {hero->AttackEffect1.get(), hero->AttackEffect2.get(),
                                                 hero->AttackEffect3.get()};
                H_VizoreRod::Restart(effects[N]);
            });
            AddEvent(Utils::Frame2Second(f.off, rate),
                     [](engine::Object* data) { static_cast<H_VizoreRod*>(data)->InactiveWeapon(); });
        }
    };
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
    // The weapon's damage count is cleared after each strike, so none of it carries over into the
    // next one.
    void OnSequenceend() override {
        if (HostWeapon* w = static_cast<H_VizoreRod*>(soldier)->weapon.get()) w->ResetDamageCount();
        soldier->template SwitchState<typename AI::AttackCDState>();
    }
};

// AttackCD ÷ the rate; then a decision on a living target in reach (heights counted), else a
// new choice.
template <class AI>
class AttackCDState : public CoolDownState {
public:
    // The limit is worked out anew each tick, so a change of rate counts at once, even in the
    // middle of the wait. An AttackCD of 1.2 at rate 1.5 waits 0.8 s. A dead unit, or one without
    // stats, gathers no time and does not leave.
    void Stay(FSMCore&, float timeHeap) override {
        const SoldierProperty* stats = soldier->soldierProperty.get();
        if (!stats || soldier->isDead()) return;
        cd_timer += timeHeap;
        if (cd_timer < stats->AttackCD / BowLine::Rate(soldier)) return;
        BaseSoldier* target = soldier->curTarget.get();
        if (target && !target->isDead() && BowLine::Within(soldier, target, stats->AttackDistance))
            soldier->template SwitchState<typename AI::DecideState>();
        else
            soldier->template SwitchState<typename AI::TargetState>();
    }
};

// What the dash state of either AI is, for the hit rule.
class DashStateBase : public SoldierState {};

// The dash: straight over the ground plane at parameter 1 of skill 1 toward the chosen point for
// at most skillDuration, the position set directly; then its end.
template <class AI>
class SkillState1 : public DashStateBase {
public:
    float dashSpeed = 0;
    engine::Vector3 dashDir;
    // dashTime is the planned length, fixed on entry; dashTimer is the time spent so far.
    float dashTime = 0, dashTimer = 0;
    // Set in Enter and used unchecked in Stay; Exit tests it because it stays null until the state
    // was entered once.
    H_VizoreRod* mSun = nullptr;
    bool enterLoop = false;

    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        mSun = static_cast<H_VizoreRod*>(soldier);
        mSun->FreezeMove(true);
        if (engine::Animator* a = mSun->modelAnimator.get()) a->CrossFade("Skill1_1", 0, 0, 0);
        dashTimer = 0;
        // A missing parameter gives speed 0 and so a dashTime of 0: the first tick of any length
        // then ends the dash without a move.
        dashSpeed = mSun->SkillParam(1, 1).value_or(0);
        const engine::Vector3 from = BattleHelper::PointInArea(mSun->transform()->position());
        const engine::Vector3 to = BattleHelper::PointInArea(mSun->skillTargetPos);
        const float d = (to - from).magnitude();
        // The lower of travel time and skill duration wins. 12 units at speed 20 need 0.6 s; with
        // a duration of 0.5 s the dash stops after 0.5 s, short of the point. The test on the
        // speed avoids a division by zero.
        dashTime = std::min(dashSpeed > 0 ? d / dashSpeed : 0.0f, mSun->SkillDuration(1));
        // When the start and the goal coincide there is no direction to normalise, so the vector
        // stays zero instead of dividing by almost nothing.
        dashDir = d <= 0.00001f ? engine::Vector3() : (to - from) / d;
        mSun->LookAt(dashDir);
        if (HostWeapon* w = mSun->S1_Weapon.get()) w->ActiveWeapon();
        if (engine::GameObject* e = mSun->S1_Effect.get()) e->SetActive(true);
        enterLoop = false;
    }
    void Stay(FSMCore&, float timeHeap) override {
        dashTimer += timeHeap;
        // The flag lets the clip change happen once. A dash that ends before 16 frames have passed
        // never reaches Skill1_3.
        if (!enterLoop && dashTimer >= Utils::Frame2Second(16, 1)) {
            enterLoop = true;
            if (engine::Animator* a = mSun->modelAnimator.get()) a->CrossFade("Skill1_3", 0, 0, 0);
        }
        // The timer was already advanced, so the tick that passes dashTime moves nothing and only
        // switches. With a dashTime of 0.5 and ticks of 0.2, the hero moves at 0.2 and 0.4 and
        // leaves at 0.6.
        if (dashTime >= dashTimer) {
            mSun->LookAt(dashDir);
            engine::Transform* t = mSun->transform();
            t->position(t->position() + dashDir * (dashSpeed * timeHeap));
        } else {
            mSun->template SwitchState<typename AI::SkillState1_End>();
        }
    }
    // Undoes what Enter switched on, however the dash is left, so that neither the weapon nor the
    // effect outlives it. The landing state freezes the hero again in its own first event.
    void Exit(FSMCore&) override {
        if (!mSun) return;
        mSun->FreezeMove(false);
        if (HostWeapon* w = mSun->S1_Weapon.get()) w->InactiveWeapon();
        H_VizoreRod::Hide(mSun->S1_Effect.get());
    }
};

// An anima state of fixed frames at a clip speed, ending in the AI's state `Next`.
template <class AI, class Self>
class HeroAnimaState : public SoldierAnimaState {
public:
    class CustomSequence : public HeroSequence {
    public:
        // Self is the concrete state, so Build is bound at compile time without a virtual call. It
        // has to be static and public, since this nested class is no friend of Self.
        void InitSequence() override {
            SoldierSequence::InitSequence();
            Self::Build(*this, static_cast<H_VizoreRod*>(soldier));
        }
    };
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
};

// 33 frames at speed 3: the dash's landing.
template <class AI>
class SkillState1_End : public HeroAnimaState<AI, SkillState1_End<AI>> {
public:
    // The hero parameter is unused: the landing has a fixed speed and ignores the attack rate.
    static void Build(SoldierSequence& s, H_VizoreRod*) {
        s.totalTime = Utils::Frame2Second(33, 3);
        s.AddEvent(0, [](engine::Object* data) {
            auto* hero = static_cast<H_VizoreRod*>(data);
            hero->FreezeMove(true);
            hero->TriggerAnima("any2skill1_2", 1);
        });
    }
    // `this->` is needed because the base depends on the template parameters; a bare `soldier`
    // would not be looked up there.
    void OnSequenceend() override { this->soldier->template SwitchState<typename AI::TargetState>(); }
};

// The smash: 55 frames ÷ the rate, its weapon from 21 to 26, then a new choice at once.
template <class AI>
class SkillState2 : public HeroAnimaState<AI, SkillState2<AI>> {
public:
    // As in the strikes, the event times keep the rate found at build time while the clip reads it
    // again at the start.
    static void Build(SoldierSequence& s, H_VizoreRod* hero) {
        const float rate = BowLine::Rate(hero);
        s.totalTime = Utils::Frame2Second(55, rate);
        s.AddEvent(0, [](engine::Object* data) {
            auto* h = static_cast<H_VizoreRod*>(data);
            h->FreezeMove(true);
            if (BaseSoldier* target = h->curTarget.get()) h->LookAt(target->transform());
            h->TriggerAnima("any2skill2", BowLine::Rate(h));
        });
        s.AddEvent(Utils::Frame2Second(21, rate),
                   [](engine::Object* data) { Smash(static_cast<H_VizoreRod*>(data)); });
        // The camera shakes even when the hero has no smash weapon.
        s.AddEvent(Utils::Frame2Second(26, rate), [](engine::Object* data) {
            if (HostWeapon* w = static_cast<H_VizoreRod*>(data)->S2_Weapon.get()) w->InactiveWeapon();
            BattleHelper::ShakeCamera();
        });
    }
    static void Smash(H_VizoreRod* hero);
    void OnSequenceend() override { this->soldier->template SwitchState<typename AI::TargetState>(); }
};

// The opening pose: 34 fixed frames, the aura from 31; then the march.
template <class AI>
class SkillState3 : public HeroAnimaState<AI, SkillState3<AI>> {
public:
    static void Build(SoldierSequence& s, H_VizoreRod*) {
        s.totalTime = Utils::Frame2Second(34, 1);
        s.AddEvent(0, [](engine::Object* data) {
            auto* hero = static_cast<H_VizoreRod*>(data);
            hero->FreezeMove(true);
            hero->TriggerAnima("any2skill3", 1);
        });
        // The aura is left on when the pose ends; the switch to the march does not hide it.
        s.AddEvent(Utils::Frame2Second(31, 1), [](engine::Object* data) {
            if (engine::GameObject* aura = static_cast<H_VizoreRod*>(data)->S3_Effect.get())
                aura->SetActive(true);
        });
    }
    void OnSequenceend() override { this->soldier->template SwitchState<typename AI::MarchState>(); }
};

// The beam: 28 frames at speed 0.45 and the sweep's time, nothing ÷ the rate; the sweep from
// `angle` to 2 − `angle` from the 13th frame.
template <class AI>
class SkillState4 : public SoldierAnimaState {
public:
    class CustomSequence : public HeroSequence {
    public:
        // Both values are fallbacks: a parameter the skill lacks leaves the value already held, at
        // first 1 s and 25.
        float shootTime = 1;
        float angle = 25;
        H_VizoreRod* mSun = nullptr;

        // The sweep's time is added to the fixed frames, not scaled by them. With a sweep of 2 s,
        // the beam starts after 13 frames, the end clip comes 2 s later, and the remaining 15
        // frames are left for that clip.
        void InitSequence() override {
            SoldierSequence::InitSequence();
            mSun = static_cast<H_VizoreRod*>(soldier);
            angle = mSun->SkillParam(4, 1).value_or(angle);
            shootTime = mSun->SkillParam(4, 2).value_or(shootTime);
            const float start = Utils::Frame2Second(13, 0.45f);
            totalTime = Utils::Frame2Second(28, 0.45f) + shootTime;
            AddEvent(0, [](engine::Object* data) {
                auto* hero = static_cast<H_VizoreRod*>(data);
                hero->FreezeMove(true);
                hero->LookAt(hero->skillTargetPos - hero->transform()->position());
                hero->TriggerAnima("any2skill4_1", 1);
            });
            // This event captures the sequence itself to reach angle and shootTime, so the
            // sequence must live until the event has fired; the others need only the hero passed
            // as data.
            AddEvent(start, [this](engine::Object*) {
                mSun->ShootLaser(angle, 2 - angle, shootTime);
                SoundMgr::Instance()->PlaySoundSingleTrack("laser");
            });
            AddEvent(start + shootTime, [](engine::Object* data) {
                static_cast<H_VizoreRod*>(data)->TriggerAnima("any2skill4_2", 1);
            });
        }
    };
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
    void OnSequenceend() override { soldier->template SwitchState<typename AI::TargetState>(); }
};

template <class AI>
void SkillState2<AI>::Smash(H_VizoreRod* hero) {
    // Without a smash weapon the effect still appears, at the hero's own position.
    HostWeapon* w = hero->S2_Weapon.get();
    if (w) w->ActiveWeapon();
    if (engine::GameObject* effect = AssetsManager::Instance()->ApplyEffect(hero->S2_Effect, 1)) {
        engine::Vector3 at = w ? w->transform()->position() : hero->transform()->position();
        // The effect takes the weapon's place over the ground but the hero's height, so a raised
        // weapon does not lift it into the air.
        at.y = hero->transform()->position().y;
        effect->transform()->position(at);
        effect->SetActive(true);
    }
    // The upper bound is excluded, so the sounds are EXPLODE1 to EXPLODE3.
    SoundMgr::Instance()->PlaySoundSingleTrack("EXPLODE" + std::to_string(engine::Random::Range(1, 4)));
}

// The hero's AIs: the fifteen states in their order.
template <class AI>
class HeroLineAI : public BaseAI {
public:
    // The names are looked up in AI only when this body is instantiated. By then the AI class is
    // complete, though it was not yet when it named this template as its base.
    void InitAI(CFSM& cFSM) override {
        AddStates<typename AI::IdleState, typename AI::MarchState, typename AI::TargetState,
                  typename AI::ChaseState, typename AI::DecideState, typename AI::AttackState0,
                  typename AI::AttackState1, typename AI::AttackState2, typename AI::AttackCDState,
                  typename AI::DeadState, typename AI::SkillState1, typename AI::SkillState1_End,
                  typename AI::SkillState2, typename AI::SkillState3, typename AI::SkillState4>(cFSM);
    }
};

}  // namespace VizoreRodLine

// The land hero's states.
class H_VizoreRodAI : public VizoreRodLine::HeroLineAI<H_VizoreRodAI> {
public:
    using Unit = H_VizoreRod;
    // Read by `if constexpr`, so it must be a compile-time constant; with false the run effect's
    // code is not instantiated at all.
    static constexpr bool kRunEffect = true;

    // Each state is a class of its own, not an alias, so the two AIs' IdleStates remain distinct
    // types although both derive from BowLine::IdleState.
    class IdleState : public BowLine::IdleState {};
    class MarchState : public VizoreRodLine::MarchState<H_VizoreRodAI> {};
    class TargetState : public MeleeLine::TargetState<H_VizoreRodAI> {};
    class ChaseState : public VizoreRodLine::ChaseState<H_VizoreRodAI> {};
    class DecideState : public VizoreRodLine::DecideState<H_VizoreRodAI> {};
    class AttackState0 : public VizoreRodLine::StrikeState<H_VizoreRodAI, 0> {};
    class AttackState1 : public VizoreRodLine::StrikeState<H_VizoreRodAI, 1> {};
    class AttackState2 : public VizoreRodLine::StrikeState<H_VizoreRodAI, 2> {};
    class AttackCDState : public VizoreRodLine::AttackCDState<H_VizoreRodAI> {};
    class DeadState : public BowLine::DeadState {};
    class SkillState1 : public VizoreRodLine::SkillState1<H_VizoreRodAI> {};
    class SkillState1_End : public VizoreRodLine::SkillState1_End<H_VizoreRodAI> {};
    class SkillState2 : public VizoreRodLine::SkillState2<H_VizoreRodAI> {};
    class SkillState3 : public VizoreRodLine::SkillState3<H_VizoreRodAI> {};
    class SkillState4 : public VizoreRodLine::SkillState4<H_VizoreRodAI> {};
};

// The sea hero's: the same, under its own name, without the run effect.
class H_VizoreRod_SeaAI : public VizoreRodLine::HeroLineAI<H_VizoreRod_SeaAI> {
public:
    using Unit = H_VizoreRod_Sea;
    static constexpr bool kRunEffect = false;

    class IdleState : public BowLine::IdleState {};
    class MarchState : public VizoreRodLine::MarchState<H_VizoreRod_SeaAI> {};
    class TargetState : public MeleeLine::TargetState<H_VizoreRod_SeaAI> {};
    class ChaseState : public VizoreRodLine::ChaseState<H_VizoreRod_SeaAI> {};
    class DecideState : public VizoreRodLine::DecideState<H_VizoreRod_SeaAI> {};
    class AttackState0 : public VizoreRodLine::StrikeState<H_VizoreRod_SeaAI, 0> {};
    class AttackState1 : public VizoreRodLine::StrikeState<H_VizoreRod_SeaAI, 1> {};
    class AttackState2 : public VizoreRodLine::StrikeState<H_VizoreRod_SeaAI, 2> {};
    class AttackCDState : public VizoreRodLine::AttackCDState<H_VizoreRod_SeaAI> {};
    class DeadState : public BowLine::DeadState {};
    class SkillState1 : public VizoreRodLine::SkillState1<H_VizoreRod_SeaAI> {};
    class SkillState1_End : public VizoreRodLine::SkillState1_End<H_VizoreRod_SeaAI> {};
    class SkillState2 : public VizoreRodLine::SkillState2<H_VizoreRod_SeaAI> {};
    class SkillState3 : public VizoreRodLine::SkillState3<H_VizoreRod_SeaAI> {};
    class SkillState4 : public VizoreRodLine::SkillState4<H_VizoreRod_SeaAI> {};
};
