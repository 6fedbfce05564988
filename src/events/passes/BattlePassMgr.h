// The server-driven battle pass, as far as the shop's gold-pass purchase asks it so far: its
// upgrade to gold. The pass work keeps the pass record and its server calls.
#pragma once

#include "core/Singleton.h"

class BattlePassMgr : public Singleton<BattlePassMgr> {
public:
    // The pass became gold; counted until the pass work keeps its record.
    void Upgrade() { ++upgrades; }

    int upgrades = 0;  ///< gold upgrades so far
};
