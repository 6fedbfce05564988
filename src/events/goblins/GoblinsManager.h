// The Goblins event's manager, as far as the game root asks it so far: the reset of the event's
// running total income when its record starts anew. The event's work fills it in.
#pragma once

#include "core/Singleton.h"

class GoblinsManager : public Singleton<GoblinsManager> {
public:
    void ClearTotalBenefits() {}
};
