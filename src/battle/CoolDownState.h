// A rest between attacks in which the unit stands still: on every entry it is frozen, its timer
// starts at 0 and its entry clip is triggered; unit states decide in Stay when the rest is over.
#pragma once

#include "battle/SoldierState.h"

class CoolDownState : public SoldierState {
public:
    float cd_timer = 0;  ///< seconds of game time since the state was entered

    void Enter(FSMCore& machine) override;
    // The clip triggered at speed 1 on entry; none when null.
    virtual const char* EnterClip() const { return "any2idle"; }
};
