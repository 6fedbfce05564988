// One record of the upgrade-condition table: while a soldier type stands at a level, its next
// upgrade needs another type at a level or higher.
#pragma once

struct SoldierUpgradeConfig_CSV {
    int curSoldierType = 0;
    int curSoldierLevel = 0;
    int targetSoldierType = 0;
    int targetSoldierLevel = 0;
};
