// A unit state that knows its soldier: the machine's custom data, taken on every entry.
#pragma once

#include "core/FSMCore.h"

class BaseSoldier;

class SoldierState : public FSMState {
public:
    BaseSoldier* soldier = nullptr;  ///< the machine's soldier; null when its custom data is none

    // Unit states call this first in their own Enter.
    void Enter(FSMCore& machine) override;
};
