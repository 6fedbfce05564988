#include "battle/SoldierState.h"

#include "battle/BaseSoldier.h"

void SoldierState::Enter(FSMCore& machine) {
    FSMState::Enter(machine);
    soldier = dynamic_cast<BaseSoldier*>(machine.customData());
}
