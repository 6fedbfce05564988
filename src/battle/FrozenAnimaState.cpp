/*
 * Freezes the unit's movement before the base state sets up its sequence.
 */
#include "battle/FrozenAnimaState.h"

#include "battle/BaseSoldier.h"

void FrozenAnimaState::InitSequence(BaseSoldier* soldier) {
    soldier->FreezeMove(true);
    SoldierAnimaState::InitSequence(soldier);
}
