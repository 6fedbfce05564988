// A unit's timeline of timed actions (an attack swing), knowing its soldier through the
// timeline's custom data. Subclasses register their events and total time in InitSequence.
#pragma once

#include "core/Sequence.h"

class BaseSoldier;

class SoldierSequence : public Sequence {
public:
    BaseSoldier* soldier = nullptr;  ///< null when the custom data is no soldier

    void InitSequence() override;
};
