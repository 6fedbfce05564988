// A soldier's stats: health and attack as big numbers, speeds and ranges, and the death flag.
// Every hit of a battle ends in Damage, and every death starts there.
#pragma once

#include "battle/DamageType.h"
#include "core/BigNumber.h"
#include "engine/core/MonoBehaviour.h"

class BaseSoldier;

class SoldierProperty : public engine::MonoBehaviour {
public:
    engine::Ref<BaseSoldier> hostSoldier;  ///< set by the soldier at creation
    BigNumber BaseHealth;                  ///< given by the spawner, before card multipliers
    BigNumber Health;                      ///< maximum health in this battle
    BigNumber BaseAttack;                  ///< given by the spawner, before card multipliers
    BigNumber Attack;                      ///< what the unit's hits and projectiles deal
    float Speed = 0;                       ///< base move speed, world units per second
    float AttackCD = 0;                    ///< base seconds between two attacks
    float RawAttackSpeedRate = 1;          ///< the template's attack-speed rate
    float BaseAttackSpeedRate = 1;         ///< the current rate before modifiers; skills multiply it
    float AtkSpdModRate = 1;               ///< modifier from the army record and the cards
    float AttackDistance = 0;              ///< stops chasing and attacks within it
    float AlertDistance = 0;               ///< notices and picks hostiles within it
    bool isDead = false;

    // Skills and obstacles change it; the ground mover moves at Speed × MoveSpeedRate.
    float MoveSpeedRate() const { return moveSpeedRate_; }
    void MoveSpeedRate(float rate) { moveSpeedRate_ = rate; }
    const BigNumber& CurHealth() const { return curHealth_; }
    // Stored unchanged (the expedition restores wounded survivors this way).
    void CurHealth(const BigNumber& health) { curHealth_ = health; }
    void SetCurHealth(const BigNumber& health) { curHealth_ = health; }

    float AttackSpeedRate() const { return BaseAttackSpeedRate * AtkSpdModRate; }
    // CurHealth / Health for the health bars; 0 while Health is 0.
    float normalizedHealth() const;

    // Current health less max(0, dmg), never below 0; the hit that empties it kills. Ignored for
    // the dead, outside a battle, and for damage that is not above 0. Explosion and Through
    // kills report switchDead false: their weapons pick the death state.
    void Damage(DamageType damageType, const BigNumber& dmg);
    // Marks the death, then tells the owner; an error in the owner's handling is logged and
    // the property stays dead.
    void onDead(bool switchDead);
    void ResetHealth();
    // Only while alive: current health grows by `health`, up to Health.
    void RecoverHealth(const BigNumber& health);
    // Back to the template's rates with full health; attack and health themselves stay (the
    // spawner sets them after every reset).
    virtual void Reset();

    void Awake() override { ResetHealth(); }

    ENGINE_FIELDS_BASE(engine::MonoBehaviour, hostSoldier, BaseHealth, Health, BaseAttack, Attack, Speed,
                       AttackCD, RawAttackSpeedRate, BaseAttackSpeedRate, AtkSpdModRate, AttackDistance,
                       AlertDistance, isDead)
    // Out of line: copying the owner reference needs the whole soldier class, which includes this
    // one. Subclasses include battle/BaseSoldier.h and use ENGINE_COMPONENT_FIELDS.
    std::unique_ptr<engine::Component> NewSameType() const override;
    void CopyFieldsFrom(const engine::Component& src, engine::CloneMap& map) override;

private:
    float moveSpeedRate_ = 1;
    BigNumber curHealth_;
};
