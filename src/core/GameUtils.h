// The framework's game-wide helpers: the product configuration text that start-up downloads,
// the diamond fly effect and the shop switch.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/core/Math.h"

namespace Fennick {

class GameUtils : public Fennick::Singleton<GameUtils> {
public:
    std::string strProductConfig;  ///< the product configuration JSON stored by the loading sequence

    // Plays "Coin" and flies ten diamonds from `pos` to the main screen's diamond icon.
    void ShowDiamondEffect(engine::Vector3 pos);
    // Whether the shop is open here: isEnableShopping, and on iOS payCfg.iosShow too. A closed
    // shop shows the toast "敬请期待!" for 2.5 s when isShowTips.
    bool CheckOpenShopping(bool isShowTips);
};

}  // namespace Fennick
