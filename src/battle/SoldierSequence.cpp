/*
 * Resolves the soldier once per InitSequence call, after the base class's own setup.
 */
#include "battle/SoldierSequence.h"

#include "battle/BaseSoldier.h"

void SoldierSequence::InitSequence() {
    Sequence::InitSequence();
    soldier = dynamic_cast<BaseSoldier*>(customData());
}
