// The subsidy shop, as far as the game root's per-second block asks it so far: its refresh,
// which the shop work fills in.
#pragma once

#include "core/Singleton.h"

class SubsidyManager : public Singleton<SubsidyManager> {
public:
    void AutoRefresh() {}
};
