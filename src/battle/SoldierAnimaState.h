// A unit state that plays a timeline: a fresh one from GetSequence on every entry, ticked by the
// machine's delta; once it has ended, OnSequenceend runs every frame until the state switches.
#pragma once

#include <memory>

#include "battle/SoldierSequence.h"
#include "battle/SoldierState.h"

class SoldierAnimaState : public SoldierState {
public:
    std::shared_ptr<SoldierSequence> animaSequence;

    void Enter(FSMCore& machine) override;
    void Stay(FSMCore& machine, float timeHeap) override;

    // A new timeline from GetSequence, with the soldier as its custom data, initialised.
    virtual void InitSequence(BaseSoldier* soldier);
    // The base timeline has no events; unit states return their own.
    virtual std::shared_ptr<SoldierSequence> GetSequence() { return std::make_shared<SoldierSequence>(); }
    // Unit states switch to their next state here.
    virtual void OnSequenceend() {}
};
