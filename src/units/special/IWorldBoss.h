// What the battle asks of a world boss: its health steps, the damage it took and its settings.
#pragma once

#include "core/BigNumber.h"

struct WorldBossConfig;

class IWorldBoss {
public:
    virtual ~IWorldBoss() = default;
    // Health of that step from its hp_bm, filled; past the last step the boss takes no more damage.
    virtual void SetStepProperty(int stepIndex) = 0;
    // All damage the boss took in the battle.
    virtual BigNumber DamageSumUp() = 0;
    virtual const WorldBossConfig* bossConfig() = 0;
};
