// The Goblins event's manager, as far as the game root and the shop's packs ask it so far: the
// reset of the event's running total income when its record starts anew, and the bonuses a pack
// buys. The event's work fills it in.
#pragma once

#include "core/Singleton.h"

class GoblinsManager : public Singleton<GoblinsManager> {
public:
    void ClearTotalBenefits() {}
    // The army attack bonus, kept in the event's record; the event's work recomputes the attackers.
    void ChangeArmyAddition(int value);
    // Recomputes the occupied buildings' income; there are none until the event's work.
    void RefreshBuildingsGainHeap() {}
};
