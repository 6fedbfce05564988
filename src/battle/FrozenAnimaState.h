// A timeline state in which the unit stands still: frozen on every entry, before its fresh
// timeline is built.
#pragma once

#include "battle/SoldierAnimaState.h"

class FrozenAnimaState : public SoldierAnimaState {
public:
    void InitSequence(BaseSoldier* soldier) override;
};
