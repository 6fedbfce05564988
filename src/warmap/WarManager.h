// The campaign map's manager, as far as the game root and the battles ask it so far: created in
// the data-prepared step, the food-double multiplier (1 until the map counts its tiles), and the
// map's build, which so far places the level file's enemy groups into the record. The campaign
// map's issue builds the rest of the map.
#pragma once

#include <string>

#include "core/BigNumber.h"
#include "core/Singleton.h"

class WarManager : public Singleton<WarManager> {
public:
    static constexpr const char* kLevelPath = "Config/War/war";

    // Set by the campaign exit; the map's next food refresh clears it instead of growing food.
    static inline bool exitFromBattle = false;

    // 2 to the power of the food-double tiles passed; no tile is counted yet.
    BigNumber GetFoodDoubleNumber() const { return BigNumber::One(); }
    // Builds the level in play: on its first build its enemy tiles go into the record as
    // "group-level-scene[-rate]" by tile key. forceInit rebuilds from the record.
    void Init(bool forceInit);
    // The enemy groups still on the current map.
    int GetRemainEnemyCount() const;
};
