// One troop of a Cogmarch run, ours or the enemy's: it rides the tape down to the field, picks
// its target, marches along its lane, attacks troops and the opposing base, takes hits, carries
// buffs and dies through its skeleton's animations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/CogmarchTables.h"
#include "minigames/cogmarch/battle/WaveData.h"
#include "minigames/cogmarch/gears/CogmarchGearTape.h"

namespace MiniGame::Cogmarch {

class ItemBase;
class ItemHp;

// IsDie() tests Die together with hp, so a troop can count as dead while it is still in another
// state.
enum class CogmarchTroopStateType { Move = 0, AttackIng = 1, AttackAfter = 2, Die = 3 };

// A plain value with no link to the collider it came from; a default one is a point of radius 0.
struct Circle {
    engine::Vector2 center;
    float radius = 0;
};

// One entry of ItemTroop::addState, tying a buff type to its scene objects.
struct TroopBuff {
    CogmarchTroopBuffStateType type = CogmarchTroopBuffStateType::Freeze;
    engine::Ref<engine::GameObject> node;
    engine::Ref<engine::GameObject> effectObject;
};

// Holds a troop's stats, state and buffs in public fields. Fighting code reads it through the
// getters below, and subclasses change the hit by overriding DoAttack.
class ItemTroop : public engine::MonoBehaviour {
public:
    static constexpr float MIN_Y_POSITION = -5.5f;
    static constexpr float MAX_Y_POSITION_RANDOM_OFFSET = 2.0f;
    static constexpr const char* kHpTemplate = "assets/bundles/newPrefabs/cogmarch/itemHp.json";

    struct AniState {
        static constexpr const char* idle = "idle";
        static constexpr const char* walk = "walk";
        static constexpr const char* die = "die";
        static constexpr const char* atk = "atk";
    };

    // Set in the template.
    engine::Ref<engine::SkeletonAnimation> spAni;
    engine::Ref<engine::Transform> ndHp;
    engine::Ref<engine::CircleCollider2D> ndAtt;
    engine::Ref<engine::CircleCollider2D> ndAtted;
    engine::Ref<engine::SkeletonAnimation> dieSpine;

    CogmarchTroopStateType currentState = CogmarchTroopStateType::Move;
    CogmarchCampType campType = CogmarchCampType::None;
    float moveY = 0;
    // The row is shared and read-only, so values that change for one troop live in the fields
    // below. It can be null, a case GetCfgId in ItemTroopLong handles.
    std::shared_ptr<const SoldierCfg> cfg;
    // Starts above zero because IsDie() treats hp <= 0 as dead; with a default of 0 a troop would
    // count as dead before its stats are set.
    float hp = 1;
    float hpMax = 1;
    float attack = 0;
    float attackConstTime = 0.35f;
    float critical = 0;
    float dodge = 0;
    float keepTime = 0;
    engine::Vector2 transformVec;
    int dropState = 2;  ///< 0 falling onto the tape, 1 riding it, 2 falling to the field
    float backLen = 0;
    float attackTime = 0;
    engine::Ref<ItemHp> hpctrl;
    // Entries are stored by value, so adding one may move the others in memory; a TroopBuff
    // pointer into this vector must not be kept across an insertion.
    std::vector<TroopBuff> addState;
    // A default entry has waveID 0. Numbers within a wave start at 1, so 0 marks a troop that was
    // given no wave entry.
    TroopWaveData waveTroopData;
    engine::Vector3 dri;
    float objectWidth = 1;
    std::string currentAnimation = AniState::idle;
    float bulletSpeed = 0;
    std::string hitSoundName;

    float topY() const { return _topY; }
    void topY(float v) { _topY = v; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void InitData(int troopType, CogmarchCampType camp);
    void SetTransform(const CogmarchGearTape& tape);
    void SetTroopWaveData(const TroopWaveData& data) { waveTroopData = data; }
    void DoTransform(float deltaTime);
    void DoMove(float deltaTime, bool forceUpdate);
    // The hit of an attack; the ranged troop shoots instead.
    virtual void DoAttack();
    void DoAttackAnimation();
    void DoAttackAniEnd();
    void DoAttackAniStop();
    void Attacked(float damage, bool isCritical);
    void OnDie();
    void DoDieAniEnd();
    // Dies at once, as if the death animation had ended already.
    void Die();
    void SetAnimation(const std::string& state, bool loop);

    void AddBuff(CogmarchTroopBuffStateType type, float e);
    TroopBuff* GetBuff(CogmarchTroopBuffStateType type);
    bool HoldsBuff(CogmarchTroopBuffStateType type) const;
    void SetBuff();
    void DelBuff() {}
    void RemoveBuff() {}
    bool HasBuff(CogmarchTroopBuffStateType /*type*/) const { return false; }

    // Either condition is enough: a troop with hp -3 that is still in AttackIng already counts as
    // dead, before its state changes to Die.
    bool IsDie() const { return currentState == CogmarchTroopStateType::Die || hp <= 0; }
    std::string Uuid() const;
    CogmarchCampType CampType() const { return campType; }
    // Gives the same answer as CampType(); both read campType, so a change to one has to be made
    // to the other.
    CogmarchCampType GetCamptype() const { return campType; }
    engine::Vector3 GetWorldPosition() const;
    engine::Vector3 GetHpWorldPos() const;
    engine::Vector3 GetAttackWorldPosition() const;
    engine::Vector3 GetIconWorldPos() const;
    // The circle is returned by value, so it does not follow the troop afterwards; ask again after
    // the troop has moved.
    Circle GetAttCircle() const { return CircleOf(ndAtt.get()); }
    Circle GetAttedCircle() const { return CircleOf(ndAtted.get()); }
    // Static, like the polygon test below: the result depends on the arguments alone, so no troop
    // is needed to call it.
    static bool CheckCircleCollision(const Circle& a, const Circle& b);
    static bool CheckPolygonCircleCollision(const std::vector<engine::Vector2>& points, engine::Vector2 c,
                                            float r);
    int GetDieMuscle(int defaultValue) const;
    int GetDieGold(int defaultValue) const { return defaultValue; }
    int GetDieExp() const { return 10; }
    void FreeNode() {}

    // Names the five refs declared under the template note above; run-time fields such as hp and
    // hpctrl stay out of it.
    ENGINE_COMPONENT_FIELDS(ItemTroop, engine::MonoBehaviour, spAni, ndHp, ndAtt, ndAtted, dieSpine)

protected:
    // The opposing troop and base this troop deals with now (see the lane rule).
    void ChooseTargets(ItemTroop*& next, ItemBase*& base) const;
    // A factor for mirroring along the lane: 0.5 stays 0.5 for our camp and becomes -0.5 for
    // Enemy. None also gives +1, so campType has to be set before the sign means anything.
    float CampSign() const { return campType == CogmarchCampType::Enemy ? -1.0f : 1.0f; }
    float RadiusOf(const engine::CircleCollider2D* c) const;
    // Gives two results, the damage as the return value and the critical flag through the
    // reference, which are the two arguments Attacked() takes.
    float DamageRoll(bool& isCritical) const;
    void PlayAttackSound(const std::string& sound) const;

private:
    static Circle CircleOf(const engine::CircleCollider2D* c);
    void Steer(engine::Vector3 target, bool limitLane, float dt);
    void Wander(float dt);
    void Step(float sx, float sy, bool limitLane, float dt);
    void ShowHp();
    void ResetColor();
    void DelayedDieAnimation();
    void CleanStart();
    void LeaveTape(engine::Vector3 at);
    void OnAnimationComplete(engine::TrackEntry* entry);
    engine::Rigidbody2D* Body() const;
    engine::CircleCollider2D* BodyCollider() const;

    // Held by value, so the troop has a tape object of its own and does not depend on the lifetime
    // of the caller's.
    CogmarchGearTape _tapeData;
    float _topY = -0.5f;
    bool _hpLoading = false;
    bool _registered = false;
    bool _dead = false;
    std::vector<Fennick::EventHandle> _handles;
};

// A troop that shoots: its hit is a bullet unless the target is in its face.
class ItemTroopLong : public ItemTroop {
public:
    engine::Ref<engine::GameObject> ndBullut;

    // Runs in place of ItemTroop::Awake, so the base setup happens only if this body calls it.
    void Awake() override;
    // Reached through the virtual call, so code holding a plain ItemTroop pointer still gets the
    // ranged hit.
    void DoAttack() override;
    // Returns 0 while no config row is set, so 0 cannot be told apart from a row whose id is 0.
    int GetCfgId() const { return cfg ? cfg->id : 0; }

    ENGINE_COMPONENT_FIELDS(ItemTroopLong, ItemTroop, ndBullut)
};

}  // namespace MiniGame::Cogmarch
