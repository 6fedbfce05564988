// The Goblins pass's free and gold rewards by level.
// Asset "REFU/GoblinsBattlePassConfig".
#pragma once

#include "data/PassRewardTable.h"

class GoblinsBattlePassConfig : public PassRewardTable<GoblinsBattlePassConfig> {
public:
    static constexpr const char* AssetPath = "REFU/GoblinsBattlePassConfig";
};
