/*
 * Keeps a beast's attack effect hidden from waking and from each reset until a strike restarts it,
 * and clears its pending animation triggers.
 */
#include "units/ground/Beast.h"

#include "engine/anim/Animator.h"

void Beast::CustomAwake() {
    Unit::CustomAwake();
    HideAttackEffect();
}

void Beast::ResetAnimaTrigger() {
    engine::Animator* animator = modelAnimator.get();
    if (!animator) return;
    for (const char* trigger : {"any2attack0", "any2attack1", "any2run", "any2idle", "any2die"})
        animator->ResetTrigger(trigger);
}

void Beast::Reset() {
    Unit::Reset();
    HideAttackEffect();
}

void Beast::RestartAttackEffect() {
    if (engine::GameObject* effect = attackEffect.get()) {
        // Switching it off first makes the effect start over when a strike comes while it is still
        // showing.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void Beast::HideAttackEffect() {
    if (engine::GameObject* effect = attackEffect.get()) effect->SetActive(false);
}
