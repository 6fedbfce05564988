// The scene component of every battle unit, and of the living weapons that can be shot down: its
// stats, its own state machine and AI, its skill and hero skills, its mover, and the hooks the
// battle calls ("on..."). Unit types derive from it and override the hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/BattleCamp.h"
#include "battle/CFSM.h"
#include "battle/DamageType.h"
#include "battle/SoldierAssetType.h"
#include "battle/SoldierGroupType.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierType.h"
#include "core/BigNumber.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Renderer.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class Material;
}  // namespace engine

class BaseSkill;
class HeroSkillAgent;
class ISoldierBodySize;
class ISoldierMove;
class TweenAnima;

class BaseSoldier : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "BaseSoldier";
    // Told of the death once: switchDead is false when the killing weapon picks the death state.
    using DeadCallback = std::function<void(bool switchDead, BaseSoldier* soldier)>;

    ~BaseSoldier() override;

    SoldierType soldierType = SoldierType::Invalid;
    SoldierGroupType soldierGroupType = SoldierGroupType::None;
    SoldierAssetType soldierAssetType = SoldierAssetType::Player;  ///< part of the pool key
    engine::Ref<engine::GameObject> soliderModel;  ///< the model child, with the animator and renderers
    bool endBattleSpecial = true;                  ///< counts toward its side's battle-deciding total
    bool inAir = false;                            ///< only anti-air weapons hit it
    bool isInvisable = false;                      ///< can hide at sea
    bool isHero = false;
    bool showHealthbar = false;                      ///< the HUD shows its bar at all times
    engine::Ref<engine::Transform> healthBarAnchor;  ///< the bar follows it; the unit itself when unset
    engine::Ref<engine::Animator> modelAnimator;     ///< the model's
    ISoldierMove* soldierMove = nullptr;  ///< a component of the unit; null for units that never move
    engine::Ref<engine::Rigidbody> rigibody;
    engine::Ref<engine::Collider> modelCollider;  ///< the body collider
    BattleCamp soldierCamp = BattleCamp::PC;
    engine::Ref<SoldierProperty> soldierProperty;
    ISoldierBodySize* soldierBodySize = nullptr;  ///< a component of the unit; null: a point
    CFSM cFSM;
    std::unique_ptr<BaseAI> soliderAI;
    engine::Ref<BaseSoldier> curTarget;                    ///< chosen and cleared by the unit's states
    std::string curStateName;                              ///< the current state's key, refreshed each frame
    std::vector<engine::Ref<engine::Renderer>> renderers;  ///< every renderer under the model
    std::shared_ptr<BaseSkill> soldierSkill;
    engine::Vector3 skillTargetPos;
    engine::Vector3 modelInitPostion;                ///< the model's local position at creation
    bool inactiveOnDead = true;                      ///< hide the body deadDispearTime after death
    bool calCursadeDead = true;                      ///< a death counts as an expedition loss
    float deadDispearTime = 3.5f;                    ///< seconds of real time from death to hiding
    double _lastDeadTime = 0;                        ///< real time since start-up at death
    DeadCallback onDeadCB;                           ///< set by the battle's registration
    std::shared_ptr<HeroSkillAgent> heroSkillAgent;  ///< heroes only
    bool canBePush = true;
    bool inPushPostion = false;  ///< a knock-back is running
    float pushTime = 0;
    float pushTimer = 0;
    engine::Vector3 pushStartPosition;
    engine::Vector3 pushEndPosition;
    engine::Ref<TweenAnima> tweenAnima;  ///< added by the first AnimaShow
    bool isFreezeMove = false;

    int soldierLevel() const { return soldierLevel_; }
    void soldierLevel(int level) { soldierLevel_ = level; }
    // The revealed mark of a hidden unit for the current frame.
    bool invisableStatus() const { return invisableStatus_; }

    // Makes the battle's components creatable by name in templates.
    static void RegisterComponents();

    // Creation: takes its animator, body parts, shape and stats, sets itself as the machine's
    // data, lets its AI add the states, collects the model's renderers (no shadows received),
    // takes its skill and its ground mover and, for a hero, a hero skill set; then CustomAwake.
    void Awake() override;
    // The frame: the body hidden deadDispearTime seconds of real time after death; the states
    // ticked only in battle (the frame's scaled delta); then, in battle or not, the skill, the
    // knock-back and onInvisable.
    void Update() override;

    // Subclasses' last step of creation.
    virtual void CustomAwake() {}
    // A plain AI with no states.
    virtual std::unique_ptr<BaseAI> GetAI();
    // Units switch to their march state here.
    virtual void onBattleBegin() {}
    // A living unit goes to its "+IdleState".
    virtual void onBattleEnd();
    // Whether a hostile is within alert range.
    virtual bool onAlert() { return false; }
    virtual BaseSoldier* onSelectTarget() { return nullptr; }
    // The damage goes to the property unchanged; the unit bases change or drop it first.
    virtual void onGetDamage(const BigNumber& atk_dmg, DamageType damageType);
    // Body kinematic, collider off and root motion on, the time noted, then onDeadCB once (it is
    // cleared before it runs, so a death it leads to cannot report twice). Units override it to
    // switch to their "+DeadState" when switchDead is true.
    virtual void onDead(bool switchDead);
    // Stores the point, then hands it to the skill.
    virtual void onUseSkill(engine::Vector3 targetPos);
    // A skill that does nothing.
    virtual std::shared_ptr<BaseSkill> GetSkill();
    // The hero's logic object of a hero skill id; none here.
    virtual std::shared_ptr<BaseSkill> GetHeroSkill(int /*skill_id*/) { return nullptr; }
    // Revealing units mark hidden hostiles nearby.
    virtual void onAntiInvisable() {}
    // Per frame, for hiding units.
    virtual void onInvisable() {}
    // Resets the triggers "any2attack", "any2run", "any2idle" and "any2die".
    virtual void ResetAnimaTrigger();
    // False, and nothing, while pushed, frozen or without a mover.
    virtual bool MoveTo(engine::Vector3 target);
    virtual void StopMove();
    virtual void EnableMove(bool enabled);
    virtual void SetMaterial(const std::shared_ptr<engine::Material>& material);
    // BaseAttack = atk; Attack the same, times, on the player's side, the military rate for a
    // hero or the card attack rate of the type for any other unit.
    virtual void SetSoldierAtk(const BigNumber& atk);
    // BaseHealth and Health the same way (current health is left to ResetHealth).
    virtual void SetSoldierHp(const BigNumber& hp);
    // Back to the state of a fresh copy, run when taken from the pool and when given back: a
    // continuous skill ended, stats reset, no target, frozen in the idle state with the idle
    // clip from its start, collider and body back, the model in place, no push, no listener,
    // no hero skills.
    virtual void Reset();
    // False for a unit that runs without states (the thrown bomb): nothing asks it for one.
    virtual bool HasStateMachine() const { return true; }

    // The short class name of the AI ("ArcherAI"); empty without one.
    std::string GetAIName() const;
    // The key of this unit's state `state` ("ArcherAI+DeadState"), built in one buffer that keeps
    // its room and is overwritten by the next call: read it before asking for another.
    const std::string& StateKey(std::string_view state) const;
    // By key (AI name, "+", state class name); an unknown key logs "Can't find state = " + key.
    void SwitchState(const std::string& state);
    // A dead unit takes only states whose type name holds "Dead"; other requests are dropped.
    void SwitchState(const std::type_info& stateType);
    template <class T>
    void SwitchState() {
        SwitchState(typeid(T));
    }

    // Inline: target searches ask it of every hostile, every frame.
    bool isDead() const {
        const SoldierProperty* property = soldierProperty.get();
        return property && property->isDead;
    }
    // World forward for the player's side, backward for the enemy's.
    engine::Vector3 battleDir() const {
        return soldierCamp == BattleCamp::PC ? engine::Vector3(0, 0, 1) : engine::Vector3(0, 0, -1);
    }
    // The body's reach toward ref_pos; 0 without a shape.
    float GetBodyDistance(engine::Vector3 ref_pos) const;
    // The most GetBodyDistance answers toward any point; 0 without a shape.
    float MaxBodyDistance() const;
    void SetSoldierLevel(int level) { soldierLevel_ = level; }
    // AtkSpdModRate = addRate, plus on the player's side the card attack-speed bonus of the type.
    void SetSoldierAtkSpdMod(float addRate);
    // The animator at `speed`, then its trigger.
    void TriggerAnima(const std::string& anima, float speed);
    // Faces the direction, or the target, on the ground plane.
    void LookAt(engine::Vector3 dir);
    void LookAt(const engine::Transform* target);
    // Frozen: no mover, the carving obstacle on, the body locked in every axis. Unfrozen: the
    // obstacle off, only the height and the rotations locked, the mover on.
    void FreezeMove(bool isfreeze);
    // The mover's speed until its next frame.
    void SetMoveSpeed(float speed);
    // A knock-back along push_dir on the ground over `time` seconds of game time, moving the
    // transform past the mover; ignored when not allowed or while one runs.
    void PushPosition(engine::Vector3 push_dir, float distance, float time);
    void UpdatePushPosition();
    // The placement pop-in: from 0.01 to 1.7 in 0.1 s, back to 1 in 0.1 s.
    void AnimaShow();
    // Puts the object of every renderer on the render layer.
    void SetLayer(const std::string& layer);
    void SetLayer(int layer);
    void ISeeYou() { invisableStatus_ = true; }
    void ResetInvisableStatus() { invisableStatus_ = false; }

    // The property, the skill or the soldier as that subclass; null when it is another class. A
    // unit that overrides GetSkill() brings this one back with `using BaseSoldier::GetSkill;`.
    template <class T>
    T* GetProperty() const {
        return engine::CachedCast<T>(soldierProperty.get());
    }
    template <class T>
    T* GetSkill() const {
        return engine::CachedCast<T>(soldierSkill.get());
    }
    template <class T>
    T* GetSoldier() {
        return engine::CachedCast<T>(this);
    }

    ENGINE_COMPONENT_FIELDS(BaseSoldier, engine::MonoBehaviour, soldierType, soldierGroupType,
                            soldierAssetType, soliderModel, endBattleSpecial, inAir, isInvisable, isHero,
                            showHealthbar, healthBarAnchor, modelAnimator, rigibody, modelCollider,
                            soldierCamp, soldierProperty, inactiveOnDead, calCursadeDead, deadDispearTime,
                            canBePush)

private:
    // The player's side's multiplier of attack or health: the military rate for a hero, else the
    // type's card rate.
    BigNumber PlayerStatRate(bool attack) const;

    int soldierLevel_ = 0;
    bool invisableStatus_ = false;
    const FSMState* namedState_ = nullptr;  ///< the state and AI curStateName names
    const BaseAI* namedAI_ = nullptr;
};
