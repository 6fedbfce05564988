// The beast boss with two attacks in turn: a slam of its melee weapon that shakes the camera, and a
// beam swept across an arc in front of it. It chases the nearest ground hostile and idles at the
// battle's end; it has no skill.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/FrozenAnimaState.h"
#include "battle/SoldierProperty.h"
#include "units/ground/Beast.h"
#include "units/ground/LaserSweep.h"
#include "units/ground/MeleeLine.h"

class GorillaProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "GorillaProperty";

    ENGINE_COMPONENT(GorillaProperty, SoldierProperty)
};

class Gorilla : public Beast {
public:
    static constexpr const char* kTypeName = "Gorilla";

    // The beam: every hostile it sweeps over takes the gorilla's Attack as Explosion damage.
    class LaserAttack : public LaserSweep {
    public:
        LaserAttack(BattleCamp camp, HostWeapon* weapon, Gorilla* gorilla);
        Gorilla* gorilla;
        void OnWeaponEnter(HostWeapon* weapon, engine::Collider* other) override;
    };

    engine::Ref<HostWeapon> laserWeapon;
    std::unique_ptr<LaserAttack> laserAttack;  ///< made at creation
    std::string LaserEffect;                   ///< the beam's hit effect, by name
    float LaserEffectDuration = 0.5f;
    std::vector<std::string> LaserSounds;  ///< kept from the template; nothing plays them

    void CustomAwake() override;
    // The unit's frame, then the beam's sweep, in battle or not.
    void Update() override;
    std::unique_ptr<BaseAI> GetAI() override;
    // Also the beam put away and the count of attacks back to 0: the slam comes first.
    void Reset() override;
    // The slam: Near damage whatever nearDamageType says.
    void OnWeaponEnter(HostWeapon* dmgWeapon, engine::Collider* other) override;

    void ShootLaser(float s, float e, float time);

    ENGINE_COMPONENT_FIELDS(Gorilla, Beast, laserWeapon, LaserEffect, LaserEffectDuration, LaserSounds)
};

class GorillaAI : public BaseAI {
public:
    using Unit = Gorilla;
    // The slam.
    static constexpr int kSwingFrames = 22;
    static constexpr int kWeaponOnFrame = 19;
    static constexpr int kWeaponOffFrame = 22;
    static constexpr bool kSwingScaled = true;
    static constexpr bool kAnimaAtRate = true;
    static constexpr bool kCoolDownIdle = true;
    // The beam: 32 fixed frames and the sweep's time ÷ the rate; the sweep from the 10th frame.
    static constexpr int kBeamFrames = 32;
    static constexpr int kBeamStartFrame = 10;
    static constexpr float kBeamFrom = -23;
    static constexpr float kBeamTo = 25;

    static void SwingStart(Gorilla* self);
    static void WeaponOn(Gorilla* self) { self->RestartAttackEffect(); }
    static void WeaponOff(Gorilla* self);
    // The beam after an odd count of attacks, else the slam.
    static void StartAttack(BaseSoldier* self);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<GorillaAI> {};
    class ChaseState : public MeleeLine::ChaseState<GorillaAI> {};
    class Attack_1_State : public MeleeLine::AttackState<GorillaAI> {};
    class Attack_2_State : public FrozenAnimaState {
    public:
        class CustomSequence : public MeleeLine::MeleeSequence {
        public:
            float shootTime = 1;  ///< the sweep's seconds
            void InitSequence() override;
        };
        std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
        void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
        void OnSequenceend() override;
    };
    class AttackCDState : public MeleeLine::AttackCDState<GorillaAI> {};
    class DeadState : public MeleeLine::DeadState {};
    class TargetState : public MeleeLine::TargetState<GorillaAI> {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, ChaseState, Attack_1_State, Attack_2_State, AttackCDState, DeadState,
                  TargetState>(cFSM);
    }
};
