// The Halloween and Christmas pass, as far as the shop's pass purchase asks it so far: the pass
// was bought, so its record turns gold. The pass work adds its screens.
#pragma once

#include "core/Singleton.h"

class HalloweenManager : public Singleton<HalloweenManager> {
public:
    void OnBattlePassBought();
};
