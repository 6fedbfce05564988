/*
 * Prepares the rest on entry; it neither advances cd_timer nor unfreezes the soldier.
 */
#include "battle/CoolDownState.h"

#include "battle/BaseSoldier.h"

void CoolDownState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    soldier->FreezeMove(true);
    cd_timer = 0;
    if (const char* clip = EnterClip()) soldier->TriggerAnima(clip, 1);
}
