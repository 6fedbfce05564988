/*
 * Takes hits off a soldier's current health and turns the one that empties it into a death. Damage
 * subtracts, stops at zero and calls onDead, which sets the flag and then tells the owner;
 * ResetHealth and Reset refill the health and clear the flag.
 */
#include "battle/SoldierProperty.h"

#include <exception>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/BattleTrace.h"
#include "engine/base/Debug.h"

std::unique_ptr<engine::Component> SoldierProperty::NewSameType() const {
    return std::make_unique<SoldierProperty>();
}

void SoldierProperty::CopyFieldsFrom(const engine::Component& src, engine::CloneMap& map) {
    engine::detail::CopyFields(*this, static_cast<const SoldierProperty&>(src), map);
}

float SoldierProperty::normalizedHealth() const {
    if (Health == BigNumber::Zero()) return 0.0f;
    return static_cast<float>((curHealth_ / Health).ToDouble());
}

void SoldierProperty::Damage(DamageType damageType, const BigNumber& dmg) {
    if (isDead || !BattleManager::Instance()->InBattle()) return;
    if (dmg <= BigNumber::Zero()) return;
    // The listener hears the full amount before it is taken off: a hit of 50 on a soldier with 30
    // left is reported as 50.
    if (BattleTrace::Listener* trace = BattleTrace::listener())
        trace->OnDamage(hostSoldier.get(), dmg, damageType);
    curHealth_ = curHealth_ - dmg;
    if (curHealth_ > BigNumber::Zero()) return;
    curHealth_ = BigNumber::Zero();
    onDead(damageType != DamageType::Explosion && damageType != DamageType::Through);
}

void SoldierProperty::onDead(bool switchDead) {
    // Set before the owner is told, so further damage dealt during its handling returns at once
    // and cannot kill twice.
    isDead = true;
    BaseSoldier* host = hostSoldier.get();
    if (!host) return;
    try {
        host->onDead(switchDead);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

void SoldierProperty::ResetHealth() {
    curHealth_ = Health;
    isDead = false;
}

void SoldierProperty::RecoverHealth(const BigNumber& health) {
    if (isDead) return;
    curHealth_ = BigNumber::Min(curHealth_ + health, Health);
}

void SoldierProperty::Reset() {
    isDead = false;
    AtkSpdModRate = 1;
    curHealth_ = Health;
    BaseAttackSpeedRate = RawAttackSpeedRate;
    MoveSpeedRate(1);
}
