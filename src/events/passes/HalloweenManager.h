// The Halloween and Christmas pass, as far as the shop's pass purchase asks it so far: the pass
// was bought, so its record turns gold. The pass work adds its screens.
#pragma once

#include "core/Singleton.h"

namespace engine {
class Transform;
}

class HalloweenManager : public Singleton<HalloweenManager> {
public:
    void OnBattlePassBought();
    // A daily-mission chest was claimed (index 0 to 4): while the pass is open it adds its score.
    // The pass work fills it; until then no pass is open to score.
    void AddBattlePassScoreInDailyTreasure(engine::Transform* chest, int index);
};
