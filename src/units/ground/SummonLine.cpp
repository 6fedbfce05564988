/*
 * Runs the clock and the stab effect behind the bosses' summons. Update adds frame time to the
 * value ReadyToSummon compares with sumCD; Reset zeroes it, so a full sumCD passes before the
 * first summon.
 */
#include "units/ground/SummonLine.h"

#include "battle/SoldierProperty.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Time.h"

void SummonBoss::Update() {
    Unit::Update();
    sumBombCDTimer += engine::Time::deltaTime();
}

void SummonBoss::SetSoldierAtk(const BigNumber& atk) {
    if (SoldierProperty* stats = soldierProperty.get()) stats->BaseAttack = stats->Attack = atk;
}

void SummonBoss::SetSoldierHp(const BigNumber& hp) {
    if (SoldierProperty* stats = soldierProperty.get()) stats->BaseHealth = stats->Health = hp;
}

void SummonBoss::Reset() {
    Unit::Reset();
    InactiveStabEffect();
    sumBombCDTimer = 0;
}

void SummonBoss::ActiveStabEffect() {
    engine::ParticleSystem* effect = stabEffect.get();
    if (!effect) return;
    // Activated before Play because InactiveStabEffect switches off the whole object.
    effect->gameObject()->SetActive(true);
    effect->Play();
}

void SummonBoss::InactiveStabEffect() {
    if (engine::ParticleSystem* effect = stabEffect.get()) effect->gameObject()->SetActive(false);
}
