// The features where the player may pay a small sum instead of watching a video.
#pragma once

enum class MicroPaymentId {
    DoubleBenefit = 1,
    SuperRevolution = 2,
    WarFoodPopups = 3,
    DoubleOfflineReward = 4,
    ResetRevolution = 5,
    SingleCardDraw = 6,
    BattleWinSkill = 7,
    DoubleDMTreasureCliam = 8,
};
