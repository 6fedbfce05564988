/*
 * Takes the soldier from the machine's custom data once the base entry has run.
 */
#include "battle/SoldierState.h"

#include "battle/BaseSoldier.h"

void SoldierState::Enter(FSMCore& machine) {
    FSMState::Enter(machine);
    soldier = engine::CachedCast<BaseSoldier>(machine.customData());
}
