#include "battle/SoldierAnimaState.h"

#include "battle/BaseSoldier.h"

void SoldierAnimaState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    InitSequence(soldier);
    animaSequence->PlaySequence();
}

void SoldierAnimaState::Stay(FSMCore& machine, float timeHeap) {
    SoldierState::Stay(machine, timeHeap);
    if (!animaSequence) return;
    // Not held for the end hook, so a switch from it back into this state keeps the timeline.
    if (animaSequence->isEnd()) {
        OnSequenceend();
        return;
    }
    // Held here: an event that switches back into this state replaces the timeline mid-tick.
    std::shared_ptr<SoldierSequence> sequence = animaSequence;
    sequence->Tick(timeHeap);
}

void SoldierAnimaState::InitSequence(BaseSoldier* soldier) {
    animaSequence = GetSequence();
    if (!animaSequence) animaSequence = std::make_shared<SoldierSequence>();
    animaSequence->SetCustomData(soldier);
    animaSequence->InitSequence();
}
